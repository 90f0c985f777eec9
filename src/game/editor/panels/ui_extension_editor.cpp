/*
 * Fills dropdowns with units and turns a chosen option back into a unit's id. Entry 0 is the
 * "none" entry and corresponds to the id -1.
 */
#include "engine/ui/dropdown.h"
#include "game/core/ui_extension.h"
#include "game/core/vornic_expansion.h"
#include "game/editor/commands/unit_commands.h"
#include "game/editor/edit_map.h"
#include "game/editor/screens/edit_ui.h"
#include "game/editor/units/platform_unit.h"

void UiExtension::RecordOriEditUnit(EditUnit& oriEditUnit) {
    OnChangeDetailUICommand::Record(oriEditUnit);
}

void UiExtension::InitUnitList(Dropdown& list, const std::vector<EditUnit*>& units, int chosenId) {
    std::vector options{VornicExpansion::GetTranslationText("地图工坊/无")};
    int chosen = 0;
    for (const EditUnit* unit : units) {
        if (unit->id == chosenId) {
            // The size before the push is the index this unit is about to get. For units 4, 7, 9
            // and chosenId 7 it is 2 here, after "none" and unit 4. An id that is not found leaves
            // 0, the "none" entry.
            chosen = static_cast<int>(options.size());
        }
        options.push_back(unit->displayName);
    }
    list.SetOptions(options);
    list.SetValueWithoutNotify(chosen);
}

int UiExtension::ReturnUnitId(const Dropdown& list, int option) {
    // Option 0 or below skips the lookup, and an index past the end makes at() throw.
    const EditUnit* unit =
        option > 0 ? EditUI::Instance().ReturnEditUnitByName(list.Options().at(option)) : nullptr;
    return unit ? unit->id : -1;
}

void UiExtension::InitAttachedPlatform(Dropdown& attachedPlatform, int targetPlatformId,
                                       const EditUnit* rider) {
    std::vector<EditUnit*> platforms = EditMap::UnitsOf<PlatformUnit>();
    // A platform below the rider in the hierarchy is left out, since riding on it would close a
    // loop. Without a rider, all platforms stay.
    std::erase_if(platforms, [rider](const EditUnit* platform) {
        return rider && platform->transform->IsBelow(*rider->transform);
    });
    InitUnitList(attachedPlatform, platforms, targetPlatformId);
}

int UiExtension::ReturnAttachedPlatformId(const Dropdown& attachedPlatform, int option) {
    const int id = ReturnUnitId(attachedPlatform, option);
    return EditMap::Instance().ReturnEditUnitByTypeAndId<PlatformUnit>(id) ? id : -1;
}
