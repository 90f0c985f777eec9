#pragma once

#include "engine/reflection/asset.h"
#include "game/core/prelude.h"
#include "game/editor/edit_unit_type.h"

/// The template of each kind of unit, kept in config/edit_units.json.
struct EditUnitTemplateTable {
    std::map<EditUnitType, Template> UnitsDic;

    static void Describe(Type<EditUnitTemplateTable>& type) { REFLECT(type, UnitsDic); }
};
