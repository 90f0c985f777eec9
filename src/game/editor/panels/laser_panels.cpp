/*
 * Binds the laser units' panels to their records and, for RayControlDetailUI, shows the group of
 * settings that belongs to the chosen target. UpdateDetailUI reads the index of rayControlType and
 * hands it to OnChangeSwitchType, which switches the canvasGroups on or off. The targets' order in
 * BindChoice and the order of canvasGroups must therefore agree.
 */
#include "game/editor/panels/laser_panels.h"

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/editor/edit_map.h"
#include "game/editor/units/laser_units.h"
#include "game/editor/units/platform_unit.h"

namespace {

// Shared by the three colour dropdowns below, so a colour added or moved here changes all of them
// alike.
const std::vector colours{RayType::None, RayType::Red, RayType::Green};

}  // namespace

void RayEmissionDetailUI::Describe(Type<RayEmissionDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, rayType, rayTime, notRayTime, attachedPlatform);
}

void RayEmissionDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<RayEmissionUnit>()._rayEmissionData;
    BindChoice(rayType, record.rayType, colours);
    BindNumber(rayTime, record.rayTime, Ranges::seconds);
    BindNumber(notRayTime, record.notRayTime, Ranges::seconds);
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void RayChangeDetailUI::Describe(Type<RayChangeDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, rayType, attachedPlatform);
}

void RayChangeDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<RayChangeUnit>()._rayChangeData;
    BindChoice(rayType, record.rayType, colours);
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void RayControlDetailUI::Describe(Type<RayControlDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, switchType, rayControlType, platform, x, y, rotation, speed, rayTarget, rayCtrlTarget,
            activePlatformTarget, activePlatform, attachedPlatform, canvasGroups, OnChangeSwitchType);
}

void RayControlDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<RayControlUnit>()._rayControlData;
    BindChoice(switchType, record.switchType, {0, 1});
    using enum RayControl::RayControlTarget;
    // The position in this list doubles as the index into canvasGroups: 控制激光 stands at 1, so
    // canvasGroups[1] must hold its settings.
    BindChoice(rayControlType, record.rayControlTarget, {控制平台, 控制激光, 激活平台});
    // From here on the settings of every target are bound, whichever one is chosen; the choice
    // only decides which group is visible.
    BindControlledPlatform(platform, record.platformId);
    BindNumber(x, record.moveOffset.x, Ranges::switchOffset);
    BindNumber(y, record.moveOffset.y, Ranges::switchOffset);
    BindNumber(rotation, record.rotationAngle, Ranges::switchTurn);
    BindNumber(speed, record.speed, Ranges::speed);
    BindUnit(rayTarget, record.rayEmissionId, &EditMap::UnitsOf<RayEmissionUnit>);
    BindChoice(rayCtrlTarget, record.rayChangeType, colours);
    BindUnit(activePlatformTarget, record.activePlatformId, &EditMap::UnitsOf<PlatformUnit>);
    BindToggle(activePlatform, record.activePlatform);
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void RayControlDetailUI::UpdateDetailUI() {
    // The index comes from rayControlType and not from switchType, although the callee's name
    // suggests the latter.
    OnChangeSwitchType(rayControlType->GetValue());
}

void RayControlDetailUI::OnChangeSwitchType(int activeIndex) {
    // The comparison uses index before it is raised. With three groups and activeIndex 1, the
    // tests 0, 1 and 2 give off, on, off. An index that matches no group switches all of them off.
    for (int index = 0; const Ref<CanvasGroup>& group : canvasGroups) {
        // Switched off rather than faded, so that it leaves no gap in the column.
        group->object->SetActive(index++ == activeIndex);
    }
}
