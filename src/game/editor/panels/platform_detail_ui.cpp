/*
 * Binds a platform's travel settings, its active flag and its carrier to platformUnitData. The
 * glass and single-direction panels derive from this class and add nothing, so a change to either
 * method here reaches them too.
 */
#include "game/editor/panels/platform_detail_ui.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/editor/units/platform_unit.h"

void PlatformDetailUI::Describe(Type<PlatformDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, attachedPlatformId, activeToggle, endX, endY, speed, pauseTime);
}

void PlatformDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<PlatformUnit>().platformUnitData;
    BindNumber(endX, record.endPoint.x, Ranges::offset);
    BindNumber(endY, record.endPoint.y, Ranges::offset);
    BindNumber(speed, record.speed, Ranges::speed);
    BindNumber(pauseTime, record.pauseTime, Ranges::seconds);
    BindToggle(activeToggle, record.active);
    BindPlatform(attachedPlatformId, record.attachedPlatformId);
}
