/*
 * Lends the keyboard to one text field at a time and passes on its typing, its composition and the
 * clipboard. The class holds no state: all of it lives in the InputState service, which Begin and
 * End change through HandOver and the other methods read or write directly.
 */
#include "engine/input/text_input.h"

#include <memory>

#include <SDL_clipboard.h>

#include "engine/core/service.h"
#include "engine/input/input_state.h"

namespace engine {
namespace {

/// What was typed for one field is not for the next.
void HandOver(Handle field) {
    InputState& state = Service<InputState>();
    state.textField = field;
    state.fed.composition.clear();
    state.frame.composition.clear();
}

}  // namespace

void TextInput::Begin(const Trackable& field) {
    // Beginning again with the field that already has the keyboard must not wipe what it is
    // composing.
    if (!IsOwner(field)) {
        HandOver(field.GetHandle());
    }
}

void TextInput::End(const Trackable& field) {
    // A field that ends after another has begun must not take the keyboard from the new owner.
    if (IsOwner(field)) {
        HandOver({});
    }
}

bool TextInput::IsActive() {
    return Service<InputState>().textField.IsAlive();
}

bool TextInput::IsOwner(const Trackable& field) {
    return Service<InputState>().textField == field.GetHandle();
}

void TextInput::SetCaretArea(Rect area) {
    Service<InputState>().caretArea = area;
}

std::span<const Keystroke> TextInput::Keystrokes() {
    return Service<InputState>().frame.keystrokes;
}

const std::string& TextInput::Composition() {
    return Service<InputState>().frame.composition;
}

std::string TextInput::Clipboard() {
    const InputState& state = Service<InputState>();
    if (!state.usesSystemClipboard) {
        return state.clipboard;
    }
    // SDL returns an allocated string that SDL_free must release; the pointer does so once the
    // result has been built from it.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void TextInput::SetClipboard(const std::string& text) {
    InputState& state = Service<InputState>();
    // Stored in both cases, so the last text set here is still at hand when usesSystemClipboard
    // goes back to false.
    state.clipboard = text;
    if (state.usesSystemClipboard) {
        SDL_SetClipboardText(text.c_str());
    }
}

}  // namespace engine
