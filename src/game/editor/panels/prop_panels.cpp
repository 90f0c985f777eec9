/*
 * Binds the panels of the prop units to their records, with the base AddListener run before any
 * field is bound. The records differ in shape: the id of the carrying platform is called
 * attachedPlatformId in some and ParentId in others, and one of them nests it in an inner record.
 */
#include "game/editor/panels/prop_panels.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/editor/units/prop_units.h"

void SwitchMushroomDetailUI::Describe(Type<SwitchMushroomDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, switchType, platform, x, y, rotation, activePlatform, attachedPlatform);
}

void SwitchMushroomDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<SwitchMushroomUnit>().switchMushroomUnitData;
    // The true choice comes first here, so option 0 stands for one touch. The water switch lists
    // false first, so the two lists must not be copied from one another.
    BindChoice(switchType, record.isOneTouch, {true, false});
    BindControlledPlatform(platform, record.platformId);
    BindNumber(x, record.moveOffset.x, Ranges::switchOffset);
    BindNumber(y, record.moveOffset.y, Ranges::switchOffset);
    BindNumber(rotation, record.rotationAngle, Ranges::switchTurn);
    // Holds only the flag; the platform is chosen separately through record.platformId.
    BindToggle(activePlatform, record.activePlatform);
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void ReboundDetailUI::Describe(Type<ReboundDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, force, parent);
}

void ReboundDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<ReboundUnit>().reboundUnitData;
    BindNumber(force, record.force, Ranges::force);
    // The carrier's id lies one level deeper than in the other props, inside
    // attachableBaseUnitData.
    BindPlatform(parent, record.attachableBaseUnitData.ParentId);
}

void BrokenDetailUI::Describe(Type<BrokenDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, force, attachedPlatform);
}

void BrokenDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<BrokenUnit>().brokenUnitData;
    BindNumber(force, record.force, Ranges::force);
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void RubiishDetailUI::Describe(Type<RubiishDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, attachedPlatform);
}

void RubiishDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<RubbishUnit>().rubbishUnitData;
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void ThornDetailUI::Describe(Type<ThornDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, parent);
}

void ThornDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<ThornUnit>().thornData;
    // ParentId sits directly in the thorn's record, unlike the rebound unit's.
    BindPlatform(parent, record.ParentId);
}
