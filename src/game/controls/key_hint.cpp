/*
 * Keeps a label in step with the device used last. Show picks the text from the action's bindings,
 * and Update calls it again only when the player switches between gamepad and other input.
 */
#include "game/controls/key_hint.h"

#include "engine/input/action.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace {

// Bindings are tried in list order; without one of the wanted kind the text is empty.
std::string FirstName(const std::vector<Control>& controls, bool onPad) {
    for (const Control& control : controls) {
        if (const auto* button = std::get_if<PadButton>(&control.button); button && onPad) {
            return std::string(EnumName(*button));
        } else if (!button && !onPad) {
            return FromValue<std::string>(control.Write());
        }
    }
    return {};
}

}  // namespace

void KeyHint::Describe(Type<KeyHint>& type) {
    REFLECT(type, action, label);
}

void KeyHint::Update() {
    if (_showsPad != (Input::LastUsed() == DeviceKind::Gamepad)) {
        Show();
    }
}

void KeyHint::Show() {
    _showsPad = Input::LastUsed() == DeviceKind::Gamepad;
    const Action& bound = Action::Named(action);
    if (bound.IsButton()) {
        label->text = FirstName(bound.press, _showsPad);
    } else {
        // On a pad the arrows stand for any binding.
        label->text = _showsPad ? "← →" : FirstName(bound.left, false) + " " + FirstName(bound.right, false);
    }
}
