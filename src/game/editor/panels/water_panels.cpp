/*
 * Binds the water units' panels and greys out the switch settings that do not apply.
 * UpdateDetailUI depends on the choice order set in AddListener.
 */
#include "game/editor/panels/water_panels.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/editor/edit_map.h"
#include "game/editor/units/water_units.h"

void WaterDetailUI::Describe(Type<WaterDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, sizeX, sizeY);
}

void WaterDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<WaterUnit>()._waterData;
    BindNumber(sizeX, record.size.x, Ranges::waterSide);
    BindNumber(sizeY, record.size.y, Ranges::waterSide);
}

void WaterSwitchDetailUI::Describe(Type<WaterSwitchDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, waterArea, switchType, waterChangeOffset1, waterChangeOffset2, attachedPlatform);
}

void WaterSwitchDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<WaterSwitchUnit>().waterSwitchUnitData;
    BindUnit(waterArea, record.waterUnitId, &EditMap::UnitsOf<WaterUnit>);
    // With false first, option 1 means canRepeat is true. UpdateDetailUI tests for that 1, so the
    // order here and the test there must change together.
    BindChoice(switchType, record.canRepeat, {false, true});
    BindNumber(waterChangeOffset1, record.offset1, Ranges::waterChange);
    BindNumber(waterChangeOffset2, record.offset2, Ranges::waterChange);
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void WaterSwitchDetailUI::UpdateDetailUI() {
    // Any option above 0 counts as a chosen water area.
    const bool hasWater = waterArea->GetValue() > 0;
    switchType->interactable = waterChangeOffset1->interactable = hasWater;
    // The second offset is open only with a water area and a repeating switch; option 0 of
    // switchType locks it.
    waterChangeOffset2->interactable = hasWater && switchType->GetValue() == 1;
}
