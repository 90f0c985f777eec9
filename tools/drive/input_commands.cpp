/*
 * Turns script commands into input events that reach the engine through InputFeed, as keys,
 * gamepads, fingers, typed text and the wheel would. A handler reads its words, feeds an event
 * and, where the command is a complete gesture, runs frames so that the game can react to it.
 * Commands for a bare down or up run no frame, so a script can combine several of them and then
 * let time pass itself. Points in a script pass through Flipped, while those from TouchPoint are
 * already the engine's.
 */
#include "drive/commands.h"
#include "drive/screen.h"
#include "engine/input/input_feed.h"
#include "engine/input/text_input.h"

namespace drive {

using namespace engine;

namespace {

/// The finger of `tap` and `drag`, well clear of those that scripts number themselves.
constexpr int tappingFinger = 100;

void PressKey(Driver& driver, Words& words) {
    const std::string action = words.Choice({"down", "up", "press"});
    // Rest joins the remaining words, so a name of two words needs no quotes.
    const Key key(words.Rest("a key's name"));
    if (action == "up") {
        InputFeed::KeyUp(key);
        return;
    }
    InputFeed::KeyDown(key);
    if (action == "press") {
        // The key stays down for a whole frame, and the second frame lets the game see it released
        // before the next command.
        driver.Frames(1);
        InputFeed::KeyUp(key);
        driver.Frames(1);
    }
}

void WorkPad(Driver& driver, Words& words) {
    const int pad = words.Int("a gamepad's number");
    const std::string action = words.Choice({"connect", "disconnect", "down", "up", "press", "axis"});
    if (action == "connect") {
        InputFeed::ConnectPad(pad);
    } else if (action == "disconnect") {
        InputFeed::DisconnectPad(pad);
    } else if (action == "axis") {
        const auto axis = FromValue<PadAxis>(words.Text("an axis"));
        InputFeed::PadMove(pad, axis, words.Json("a value").AsFloat());
    } else {
        // Down, up and press share this branch. A press first goes down like a plain down, and is
        // released a frame later.
        const auto button = FromValue<PadButton>(words.Text("a button"));
        (action == "up" ? InputFeed::PadUp : InputFeed::PadDown)(pad, button);
        if (action == "press") {
            driver.Frames(1);
            InputFeed::PadUp(pad, button);
            driver.Frames(1);
        }
    }
}

void MoveFinger(Driver&, Words& words) {
    const int finger = words.Int("a finger's number");
    const std::string action = words.Choice({"down", "move", "up"});
    const auto feed = action == "down" ? InputFeed::TouchDown
                      : action == "up" ? InputFeed::TouchUp
                                       : InputFeed::TouchMove;
    feed(finger, Flipped(words.Point()));
}

void Tap(Driver& driver, Words& words) {
    const Vec2 point = TouchPoint(ObjectNamed(words.Rest("an object")));
    Stroke(driver, point, point, 0);
}

void Drag(Driver& driver, Words& words) {
    constexpr int moves = 10;
    // The object is a single word here, because a point follows it; a name with blanks needs
    // quotes, unlike in tap.
    const Vec2 from = TouchPoint(ObjectNamed(words.Text("an object")));
    Stroke(driver, from, Flipped(words.Point()), moves);
}

void TypeText(Driver& driver, Words& words) {
    if (!TextInput::IsActive()) {
        throw DataError("no field has the keyboard");
    }
    InputFeed::Text(words.Text("a text"));
    driver.Frames(1);
}

void TurnWheel(Driver& driver, Words& words) {
    const float notches = words.Json("notches").AsFloat();
    // The pointer is moved first, so that the wheel turns over the given point.
    InputFeed::MouseMove(Flipped(words.Point()));
    InputFeed::Wheel(notches);
    driver.Frames(1);
}

}  // namespace

// Takes both points in the engine's pixels. A tap passes no moves and lasts 3 frames, while a drag
// of 10 moves lasts 13.
void Stroke(Driver& driver, Vec2 from, Vec2 to, int moves) {
    InputFeed::TouchDown(tappingFinger, from);
    driver.Frames(1);
    for (int move = 1; move <= moves; ++move) {
        // Move 3 of 10 lies at 0.3 of the way, and the last lies exactly on the end.
        InputFeed::TouchMove(tappingFinger, Lerp(from, to, static_cast<float>(move) / moves));
        driver.Frames(1);
    }
    InputFeed::TouchUp(tappingFinger, to);
    driver.Frames(2);
}

void DefineInputCommands(Driver& table) {
    table.Define("key", PressKey);
    table.Define("pad", WorkPad);
    table.Define("touch", MoveFinger);
    table.Define("tap", Tap);
    table.Define("drag", Drag);
    table.Define("type", TypeText);
    table.Define("wheel", TurnWheel);
}

}  // namespace drive
