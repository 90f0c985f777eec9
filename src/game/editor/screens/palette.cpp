/*
 * Lets the player drag new units out of the palette, and binds palette texts to their
 * translations. A drag creates its unit at once, then follows one finger from frame to frame until
 * no finger is left on the screen or the unit can no longer be placed. The editor's own drag flag
 * is shared by all palette items, so that only one of them drags at a time.
 */
#include "game/editor/screens/palette.h"

#include "engine/input/input.h"
#include "engine/localisation/localization.h"
#include "engine/localisation/localized_text.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/editor/commands/unit_commands.h"
#include "game/editor/edit_map.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"

void EditUnitUI::Describe(Type<EditUnitUI>& type) {
    REFLECT(type, unitTemplate, isDragging);
}

void EditUnitUI::OnBeginDrag(const PointerEvent& event) {
    EditMap& editor = EditMap::Instance();
    // No drag starts outside edit mode, during another drag or while a map is loading.
    if (!editor.isEdit || editor.isDrag || editor.Saver().IsLoading()) {
        return;
    }
    isDragging = true;
    _finger = event.pointerId;
    editor.isDrag = true;
    _draggedUnit = editor.AddEditUnit(unitTemplate);
    // Rebuilding the list names the new unit, so it has its name before the command is recorded.
    EditUI::Instance().UpdateHierarchyUI();
    EditUI::Instance().SwitchButtonUI(false);
    CreatEditUnitCommand::Record(*_draggedUnit);
}

void EditUnitUI::Update() {
    if (!isDragging) {
        return;
    }
    EditMap& editor = EditMap::Instance();
    // Turns false if the unit disappears or edit mode ends in the middle of a drag, which then
    // ends without focusing anything.
    const bool canPlace = _draggedUnit && editor.isEdit;
    const std::span<const Touch> touches = Input::Touches();
    const auto finger = _finger ? std::ranges::find(touches, *_finger, &Touch::id) : touches.end();
    // The finger's last position still counts in the frame in which it lifts, since it is
    // forgotten only further down.
    if (canPlace && finger != touches.end()) {
        _draggedUnit->transform->SetPosition(
            Vec3(Ref(Camera::Main())->ScreenToWorldPoint(finger->position), 0));
    }
    if (canPlace) {
        editor.ShowOrHideHandle(false);
    }
    // A later finger may be given the same number: it does not take the piece up again.
    if (finger != touches.end() && finger->IsOver()) {
        _finger.reset();
    }
    // The piece stays where its finger lifted while any other finger rests on the screen.
    if (std::ranges::all_of(touches, &Touch::IsOver) || !canPlace) {
        // Also reached when no touches are reported at all, as all_of is true for an empty range.
        isDragging = false;
        editor.isDrag = false;
        if (canPlace) {
            editor.FocusEditUnit(*_draggedUnit, false);
        }
        // The bottom panel comes back only if the editor is still in edit mode.
        EditUI::Instance().SwitchButtonUI(editor.isEdit);
    }
}

void ElementDescription::Describe(Type<ElementDescription>& type) {
    REFLECT(type, keyPrefix, AddElement);
}

void ElementDescription::Awake() {
    if (!keyPrefix.empty()) {
        AddElement(keyPrefix);
    }
}

void ElementDescription::AddElement(const std::string& elementName) {
    // Hidden texts are searched too, so an item can be bound before it is shown.
    if (const Text* text = GetComponentInChildren<Text>(Inactive::Include)) {
        // An existing binder is reused, so the text never gets a second one from here.
        auto* binder = text->GetComponent<LocalizedText>();
        // Without a translation the text stays as it is.
        if (const std::string key = elementName + object->name; Localization::HasKey(key)) {
            (binder ? *binder : text->object->AddComponent<LocalizedText>()).SetKey(key);
        }
    }
}
