/*
 * Translates SDL events into InputFeed calls and, after a frame, points SDL's text input at the
 * field that holds the keyboard. Handle sorts events by type and hands those it does not name to
 * the gamepads; mouse and finger positions pass through ToScreen first, so both arrive in the same
 * screen pixels. AfterFrame works the other way: it reads the active field and its caret from the
 * InputState service, and starts, moves or stops the input method to match.
 */
#include "engine/input/sdl_input.h"

#include <utility>

#include <SDL.h>

#include "engine/core/service.h"
#include "engine/input/input_feed.h"
#include "engine/input/input_state.h"
#include "engine/input/sdl_gamepads.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// From a fraction of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    // SDL counts y downwards and the engine upwards: on a screen of 800 by 600, (0.25, 0.25)
    // becomes (200, 450).
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(App().screenSize);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    const bool isTouchpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // SDL can report the mouse as a finger under this id, and it already arrives as mouse events,
    // so it would be fed twice. A touchpad's fingers do not point at places on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || isTouchpad) {
        return;
    }
    const auto feed = event.type == SDL_FINGERDOWN ? InputFeed::TouchDown
                      : event.type == SDL_FINGERUP ? InputFeed::TouchUp
                                                   : InputFeed::TouchMove;
    // SDL's finger id has 64 bits. The mask keeps the lowest 31, so the result is not negative and
    // cannot collide with Touch::mouseId, which is -1.
    feed(static_cast<int>(event.fingerId & SDL_MAX_SINT32), ToScreen({event.x, event.y}));
}

}  // namespace

struct SdlInput::State {
    SDL_Window* window = nullptr;
    SdlGamepads gamepads;
    engine::Handle textField;
    Rect caretArea;

    /// In the window's own units, which are not pixels on a dense display.
    Vec2 WindowSize() const {
        Vec2Int size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        // At least 1 each way, because MousePosition divides by it.
        return glm::max(size, 1);
    }
    Vec2 MousePosition(int x, int y) const { return ToScreen(Vec2(x, y) / WindowSize()); }
    void FollowTextField();
};

SdlInput::SdlInput(SDL_Window& window) : _state(std::make_unique<State>()) {
    _state->window = &window;
    Service<InputState>().usesSystemClipboard = true;
    // Compositions too long for the fixed buffer of SDL_TEXTEDITING then come whole, as
    // SDL_TEXTEDITING_EXT, in place of being cut.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Lets the click that gives the window the focus reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // It is on at first, and an input method would swallow the game's keys.
    SDL_StopTextInput();
}

SdlInput::~SdlInput() {
    Service<InputState>().usesSystemClipboard = false;
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            InputFeed::KeyDown(Key(event.key.keysym.scancode));
            break;
        case SDL_KEYUP:
            InputFeed::KeyUp(Key(event.key.keysym.scancode));
            break;
        case SDL_TEXTINPUT:
            InputFeed::Text(event.text.text);
            break;
        case SDL_TEXTEDITING:
            InputFeed::Compose(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            InputFeed::Compose(event.editExt.text);
            // SDL allocates this string and leaves it to the receiver to free, so it goes after
            // Compose has read it, and the same event must not be handled twice.
            SDL_free(event.editExt.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches; FeedFinger has those fingers already.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                InputFeed::MouseMove(_state->MousePosition(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const auto feed =
                    event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::MouseDown : InputFeed::MouseUp;
                feed(_state->MousePosition(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::Wheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                InputFeed::ReleaseAll();
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                InputFeed::MouseLeave();
            }
            break;
        default:
            _state->gamepads.Handle(event);
    }
}

void SdlInput::AfterFrame() {
    _state->FollowTextField();
    _state->gamepads.DriveMotors();
}

void SdlInput::State::FollowTextField() {
    const InputState& input = Service<InputState>();
    // A field that was destroyed without calling End counts as no field, so the input method is
    // stopped for it too.
    const engine::Handle field = input.textField.IsAlive() ? input.textField : engine::Handle();
    // The exchange stores the new field and yields the old one, so this is true once per change,
    // also for the change to no field.
    const bool isAnother = std::exchange(textField, field) != field;
    if (isAnother) {
        SDL_StopTextInput();
    }
    if (!field.IsSet()) {
        return;
    }
    // The exchange has to stand before the `||`: it stores the new area even when the field has
    // changed too. With the operands swapped it would be skipped then, and the rectangle below
    // would use the old caret.
    if (std::exchange(caretArea, input.caretArea) != input.caretArea || isAnother) {
        const Vec2 screen = glm::max(App().screenSize, 1);
        const Vec2 scale = WindowSize() / screen;
        // The caret area counts from the bottom in screen pixels, SDL's rectangle from the top in
        // window units. With a screen 1200 high, a window 600 high and max.y at 300, the top edge
        // is (1200 - 300) * 0.5 = 450.
        const Vec2Int corner = Vec2(caretArea.min.x, screen.y - caretArea.max.y) * scale;
        const Vec2Int size = caretArea.Size() * scale;
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&area);
    }
    if (isAnother) {
        // Comes after the rectangle is set, so that the input method opens at the caret.
        SDL_StartTextInput();
    }
}

}  // namespace engine
