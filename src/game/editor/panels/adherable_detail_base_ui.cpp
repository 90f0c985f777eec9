/*
 * Adds the choice of a parent platform to the unit panel, after the base class has bound the name,
 * position and angle.
 */
#include "game/editor/panels/adherable_detail_base_ui.h"

#include "engine/ui/dropdown.h"
#include "game/editor/units/attachable_base_unit.h"

void AdherableDetailBaseUI::Describe(Type<AdherableDetailBaseUI>& type) {
    type.Base<EditUnitDetailUI>();
    REFLECT(type, parent);
}

void AdherableDetailBaseUI::AddListener() {
    EditUnitDetailUI::AddListener();
    BindPlatform(parent, Edited<AttachableBaseUnit>().attachableBaseUnitData.ParentId);
}
