/*
 * Connects the detail panels of the electric units to the records those units carry. Describe
 * registers a panel's widgets with REFLECT on top of the EditUnitDetailUI base. AddListener runs
 * the base version first, takes the edited unit's record by reference and pairs each widget with
 * one record field through a Bind helper. A new setting therefore needs a line in both methods.
 */
#include "game/editor/panels/electric_panels.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/editor/edit_map.h"
#include "game/editor/units/electric_units.h"
#include "game/editor/units/platform_unit.h"

void ElectricGeneratorDetailUI::Describe(Type<ElectricGeneratorDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, intervalInputField, attachedPlatformId);
}

void ElectricGeneratorDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    // It has to be a reference: a plain auto would hand the binders fields of a local copy that is
    // gone once this method returns.
    auto& record = Edited<ElectricGeneratorUnit>()._electricGeneratorData;
    BindNumber(intervalInputField, record.interval, Ranges::seconds);
    BindPlatform(attachedPlatformId, record.attachedPlatformId);
}

void ElectricMechanismDetailUI::Describe(Type<ElectricMechanismDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, controlPlatformId, xSpeedInputField, ySpeedInputField, rotateSpeedInputField,
            chargeDurationInputField, attachedPlatformId);
}

void ElectricMechanismDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<ElectricMechanismUnit>()._electricMechanismDate;
    // UnitsOf is passed uncalled, so the binder receives a way to list the platforms rather than a
    // list made at this moment.
    BindUnit(controlPlatformId, record.controlPlatformId, &EditMap::UnitsOf<PlatformUnit>);
    BindNumber(xSpeedInputField, record.moveSpeed.x, Ranges::signedSpeed);
    BindNumber(ySpeedInputField, record.moveSpeed.y, Ranges::signedSpeed);
    BindNumber(rotateSpeedInputField, record.rotateSpeed, Ranges::angle);
    BindNumber(chargeDurationInputField, record.chargeDuration, Ranges::seconds);
    BindPlatform(attachedPlatformId, record.attachedPlatformId);
}

void ElectricCountMechanismDetailUI::Describe(Type<ElectricCountMechanismDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, maxNumber, platform, x, y, rotation, attachedPlatform);
}

void ElectricCountMechanismDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<ElectricCountMechanismUnit>().electricCountMechanismData;
    BindInteger(maxNumber, record.maxNumber, Ranges::count);
    // This id and the attachedPlatformId bound below are separate fields, each with its own
    // binder.
    BindControlledPlatform(platform, record.platformId);
    BindNumber(x, record.moveOffset.x, Ranges::switchOffset);
    BindNumber(y, record.moveOffset.y, Ranges::switchOffset);
    BindNumber(rotation, record.rotationAngle, Ranges::switchTurn);
    BindPlatform(attachedPlatform, record.attachedPlatformId);
}

void ElectricAreaDetailUI::Describe(Type<ElectricAreaDetailUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, dropdown);
}

void ElectricAreaDetailUI::AddListener() {
    EditUnitDetailUI::AddListener();
    auto& record = Edited<ElectricAreaUnit>()._electricAreaData;
    // The choices follow the order of ElectricAreaUnit::directions, so reordering that container
    // reorders what this dropdown is given.
    BindChoice(dropdown, record.direct,
               {ElectricAreaUnit::directions.begin(), ElectricAreaUnit::directions.end()});
}
