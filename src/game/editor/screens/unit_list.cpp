/*
 * Two widgets of a list: a group that folds open and shut, and an entry that focuses its unit on a
 * tap. Toggle events and direct calls both go through OpenSecondMenu, which keeps the toggle, the
 * folding part and the icon in agreement.
 */
#include "game/editor/screens/unit_list.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/editor/edit_map.h"

void EditUnitClassUI::Describe(Type<EditUnitClassUI>& type) {
    REFLECT(type, secondMenu, className, foldIcon, OpenSecondMenu, UpdateLayout);
}

void EditUnitClassUI::Awake() {
    _toggle = GetComponentInChildren<Toggle>();
    _toggle->onValueChanged.AddListener(this, &EditUnitClassUI::OpenSecondMenu);
}

void EditUnitClassUI::OpenSecondMenu(bool canOpen) {
    // Set without notifying, because the toggle's own event calls this method and would call it
    // again.
    _toggle->SetIsOnWithoutNotify(canOpen);
    secondMenu->SetActive(canOpen);
    foldIcon->SetLocalAngle(canOpen ? 0 : 90);
    onFolded.Invoke(canOpen);
    UpdateLayout();
}

void EditUnitClassUI::UpdateLayout() {
    Canvas::LayOut(*object);
}

void EditUnitFocusUI::Describe(Type<EditUnitFocusUI>& type) {
    REFLECT(type, editUnit, button, unitName, focusedSprite, plainSprite, Focus, unFocus);
}

void EditUnitFocusUI::Awake() {
    button->onClick.AddListener(this, [this] {
        // An entry with no unit ignores the tap.
        if (editUnit) {
            EditMap::Instance().FocusEditUnit(*editUnit, true);
        }
    });
}

void EditUnitFocusUI::Show(const Sprite& picture) {
    if (auto* image = GetComponent<Image>()) {
        image->sprite = picture;
    }
}
