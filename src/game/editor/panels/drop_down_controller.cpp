/*
 * Greys out entries of a drop-down list. The entries may not exist while the list is closed, so
 * the disabled indexes are remembered and applied again whenever it opens.
 */
#include "game/editor/panels/drop_down_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "game/core/lists.h"

void DropDownController::Describe(Type<DropDownController>& type) {
    REFLECT(type, indexesToDisable, EnableOption);
}

void DropDownController::Awake() {
    _dropdown = GetComponent<Dropdown>();
    _dropdown->onOpened.AddListener(this, [this] {
        for (const int index : indexesToDisable) {
            ShowEntry(index, false);
        }
    });
}

void DropDownController::EnableOption(int index, bool enable) {
    // Looks the list up afresh, so it also works before Awake has set _dropdown. The index is then
    // just remembered.
    if (index < 1 || index > Ref(GetComponent<Dropdown>())->OptionCount()) {
        Log::Warning("Index out of range -> ignored!");
        return;
    }
    if (enable) {
        std::erase(indexesToDisable, index);
    } else {
        AddOnce(indexesToDisable, index);
    }
    ShowEntry(index, enable);
}

void DropDownController::ShowEntry(int index, bool enable) const {
    if (Button* entry = _dropdown ? _dropdown->Entry(index) : nullptr) {
        entry->interactable = enable;
    }
}
