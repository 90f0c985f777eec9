/*
 * Passes SDL events to the engine's input and checks touches, actions, devices and rumble. Send
 * hands one event straight to SdlInput, while Pump takes everything from SDL's own queue and then
 * runs whole frames. The mouse test makes its events by hand; the gamepad test attaches a virtual
 * joystick, so its events come through the queue. The fixture owns the window and the SdlInput
 * made from it.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "engine/input/haptic_source.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// A window of half the screen's pixels, as on a dense display.
class SdlInputTest : public EngineTest {
protected:
    void SetUp() override {
        // The dummy driver needs no display, and the override priority beats a driver named in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // SDL drops joystick events while no window has the focus, unless this is set.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("", 0, 0, 640, 360, 0);
        _input.emplace(*_window);
    }
    ~SdlInputTest() override {
        // SdlInput was given the window, so it goes first.
        _input.reset();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Send(const SDL_Event& event) { _input->Handle(event); }
    // Events are handled before the frame that shall see them, and AfterFrame follows every single
    // frame.
    void Pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            for (SDL_Event event; SDL_PollEvent(&event);) {
                Send(event);
            }
            Frames(1);
            _input->AfterFrame();
        }
    }

private:
    SDL_Window* _window = nullptr;
    std::optional<SdlInput> _input;
};

TEST_F(SdlInputTest, TheMouseIsOneFingerAndLosingTheFocusLetsGo) {
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 160;
    click.button.y = 90;
    Send(click);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_D;
    Send(key);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Window points are doubled to pixels and y is turned over: 90 becomes 180 from the top, 540
    // from the bottom.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(320, 540));
    EXPECT_EQ(Input::ActionValue("Move").x, 1);

    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(blur);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // The finger ends as Canceled, not Ended, so that losing the focus does not look like a
    // finished click.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::ActionValue("Move").x, 0);

    // SDL marks with this id the mouse events it makes up from touches. Taking them as well would
    // count one finger twice.
    click.button.which = SDL_TOUCH_MOUSEID;
    Send(click);
    Frames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlInputTest, AGamepadPluggedInLaterSteersAndRumbles) {
    // Clears what SDL queued at the start, so that the device count below is a fair base.
    Pump();
    const size_t devices = Input::Devices().size();
    int motor = 0;
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.userdata = &motor;
    // SDL calls this as a plain C function, so it captures nothing and reaches motor through
    // userdata. Motor must therefore live until the joystick is detached.
    description.Rumble = [](void* speed, Uint16 low, Uint16) {
        *static_cast<int*>(speed) = low;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&description);
    Pump(2);
    ASSERT_EQ(Input::Devices().size(), devices + 1);

    // SDL finds by this id only joysticks that are open, so SdlInput must have opened the pad by
    // now.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    // SDL's y axis points down, so its minimum is up, which Navigate gives as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Pump();
    EXPECT_TRUE(Input::ActionPressed("Ice"));
    EXPECT_EQ(Input::ActionValue("Navigate"), Vec2(0, 1));
    EXPECT_EQ(Input::LastUsed(), DeviceKind::Gamepad);

    auto& haptics = CreateObject("Haptics").AddComponent<HapticSource>();
    haptics.PlayPreset(10043);
    Pump();
    EXPECT_GT(motor, 0);
    Pump(30);
    // The preset has run out within 30 frames and the motor is set back to 0.
    EXPECT_EQ(motor, 0);
    HapticSource::SetHapticsEnabled(false);
    haptics.PlayClip("机关蘑菇");
    Pump();
    EXPECT_EQ(motor, 0);
    // The clip asked for while haptics are off neither rumbles nor replaces lastPlayed.
    EXPECT_EQ(haptics.lastPlayed, "10043");
    // An unknown preset is an error even while haptics are off.
    EXPECT_THROW(haptics.PlayPreset(1), DataError);

    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(Input::Devices().size(), devices);
}

}  // namespace
