/*
 * Feeds raw key, touch, text and pad events and checks what the game gets from them. InputFeed
 * takes events at any moment, and a following Frames call makes them visible in Input, in
 * TextInput and as actions sent to a player's receivers. The tests therefore feed first, run a
 * frame and then look. They cover events that come faster than frames, typing into a field, and
 * players bound to one device.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "engine/input/player_input_manager.h"
#include "engine/input/text_input.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Notes the Move and Jump actions sent to its object, with the x value alone.
class ActionLog : public Component, public IActionReceiver {
public:
    void OnAction(std::string_view action, Vec2 value) override {
        if (action == "Move" || action == "Jump") {
            _heard.push_back(fmt::format("{} {}", action, value.x));
        }
    }
    // Empties the log, so each check sees only what came since the last one.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

class InputTest : public EngineTest {
protected:
    PlayerInput& player = CreateObject("Player").AddComponent<PlayerInput>();
    // Uses player, so it must stay declared after it.
    ActionLog& heard = player.object->AddComponent<ActionLog>();
};

// Both keys go down and up before the first frame. The press must still show for one frame, so the
// release waits for the next. Jump is heard only when pressed, Move also when it returns to 0.
TEST_F(InputTest, APressWithinOneFrameLastsOneFrame) {
    for (const Key key : {"D", "Space"}) {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
    }
    EXPECT_FALSE(Input::IsKeyHeld("D"));
    Frames(1);
    EXPECT_TRUE(Input::WentDown("D") && Input::IsKeyHeld("D"));
    Frames(1);
    EXPECT_TRUE(Input::WentUp("D") && !Input::IsKeyHeld("D"));
    EXPECT_THAT(heard.Take(), ElementsAre("Move 1", "Jump 1", "Move 0"));
}

TEST_F(InputTest, AQuickSwipeShowsEveryPhaseAndHoldsUpNoOtherFinger) {
    InputFeed::TouchDown(7, {10, 10});
    InputFeed::TouchMove(7, {20, 10});
    InputFeed::TouchUp(7, {35, 10});
    InputFeed::MouseDown({500, 500});
    // The swipe's events are spread over three frames, one phase each, and delta is the way since
    // the frame before: 35 - 20 = 15. The mouse finger came after them but is there from the first
    // frame.
    for (auto [phase, x, delta] :
         {std::tuple{TouchPhase::Began, 10, 0}, {TouchPhase::Moved, 20, 10}, {TouchPhase::Ended, 35, 15}}) {
        Frames(1);
        ASSERT_EQ(Input::TouchCount(), 2);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position, Vec2(x, 10));
        EXPECT_EQ(Input::Touches()[0].delta, Vec2(delta, 0));
    }
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, TypingNeverReachesTheGame) {
    InputFeed::KeyDown("D");
    Frames(1);
    SceneObject& field = CreateObject("Field");
    TextInput::Begin(field);
    InputFeed::Compose("shui");
    // This key belongs to the composition, so it shows up neither as a keystroke nor as a jump.
    InputFeed::KeyDown("Space");
    Frames(1);
    EXPECT_EQ(TextInput::Composition(), "shui");
    EXPECT_THAT(TextInput::Keystrokes(), IsEmpty());

    InputFeed::Text("水");
    InputFeed::KeyDown("Backspace");
    InputFeed::KeyDown("Backspace");
    InputFeed::KeyDown("Escape");
    Frames(1);
    // One committed text, two separate Backspaces and Escape, in the order they came.
    ASSERT_EQ(TextInput::Keystrokes().size(), 4u);
    EXPECT_EQ(TextInput::Keystrokes()[0].text, "水");
    EXPECT_EQ(TextInput::Composition(), "");
    TextInput::End(field);
    EXPECT_FALSE(Input::ActionPressed("Pause"));
    Frames(1);
    // D was never let go, so the Move 0 comes from the start of typing.
    EXPECT_THAT(heard.Take(), ElementsAre("Move 1", "Move 0"));

    TextInput::Begin(field);
    // The field goes without a call to End, and typing must end with it.
    Destroy(field);
    // Space is still down from before; without this the next KeyDown would be no new press.
    InputFeed::KeyUp("Space");
    Frames(1);
    InputFeed::KeyDown("Space");
    Frames(1);
    EXPECT_THAT(heard.Take(), ElementsAre("Jump 1"));
}

TEST_F(InputTest, PairedPlayersHearOnlyTheirOwnDevice) {
    InputFeed::ConnectPad(0);
    auto& manager = *Build(R"({"PlayerInputManager": {"playerTemplate": "SecondPlayer"}})")
                         .GetComponent<PlayerInputManager>();
    PlayerInput& second = manager.JoinPlayer(InputDevice::Gamepad(0));
    ActionLog& secondHeard = second.object->AddComponent<ActionLog>();
    EXPECT_THAT(PlayerInput::All(), ElementsAre(&player, &second));
    InputFeed::PadDown(0, PadButton::A);
    // A push of 0.1 is within the stick's dead zone and sends no Move, while 0.95 further down
    // counts as a full 1.
    InputFeed::PadMove(0, PadAxis::LeftX, 0.1f);
    Frames(1);
    // An unpaired player hears every device, even the pad that the second player is paired with.
    EXPECT_THAT(heard.Take(), ElementsAre("Jump 1"));
    EXPECT_THAT(secondHeard.Take(), ElementsAre("Jump 1"));

    player.Pair(InputDevice::Keyboard());
    InputFeed::KeyDown("A");
    InputFeed::PadMove(0, PadAxis::LeftX, 0.95f);
    Frames(2);
    InputFeed::DisconnectPad(0);
    player.SetEnabled(false);
    Frames(1);
    // The pairing outlasts the unplugging, so the second player hears this pad again.
    InputFeed::ConnectPad(0);
    InputFeed::PadDown(0, PadButton::Left);
    Frames(1);
    EXPECT_THAT(heard.Take(), ElementsAre("Move -1", "Move 0"));
    EXPECT_THAT(secondHeard.Take(), ElementsAre("Move 1", "Move 0", "Move -1"));
}

}  // namespace
