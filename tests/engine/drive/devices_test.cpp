/*
 * Runs driver scripts against a simulated screen and checks what the input state, the picture
 * files and the scene hash say afterwards. A script acts on devices or taps an object by name; the
 * tests then read the same Input calls that a game reads. Taps that no finger could make must fail
 * with a reason.
 */
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using ScriptedDevices = EngineTest;

TEST_F(ScriptedDevices, KeysPadsAndFingersReachTheGame) {
    Drive(R"(key down Left Ctrl
             pad 1 connect
             pad 1 axis LeftX -1
             touch 3 down 100 20
             frames 1)");
    EXPECT_TRUE(Input::IsKeyHeld("Left Ctrl"));
    EXPECT_EQ(Input::ActionValue("Move").x, -1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Scripts count y from the top and Input from the bottom: on a screen 720 high, 20 becomes 720
    // - 20 = 700.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 700));
    EXPECT_THAT(ErrorOf([&] { Drive("type \"a\""); }), HasSubstr("no field"));
}

TEST_F(ScriptedDevices, TapsAndPicturesFindObjectsOfTheWorld) {
    Build(R"({"name": "World", "Camera": {"background": "#0000FF"}, "children": [
        {"name": "Near", "position": [4, 4]}, {"name": "Off", "active": false},
        {"name": "Far", "position": [100, 0], "Spline": {"points": [[-1, -1], [1, -1], [1, 1], [-1, 1]]},
         "SplineRenderer": {"color": "#FF0000"}}]})");
    // The screen centre is 640 360 and a unit is 45 pixels here, so [4, 4] lands at 640 + 180 and,
    // from the top, 360 - 180.
    EXPECT_THAT(Drive("tree\ntap Near"), HasSubstr("\n  Near @ 820 180\n  Far: Spline, SplineRenderer\n"));
    EXPECT_EQ(Input::PointerPosition(), Vec2(820, 540));
    EXPECT_THAT(ErrorOf([&] { Drive("tap Far"); }), HasSubstr("off the screen"));
    EXPECT_THAT(ErrorOf([&] { Drive("tap Off"); }), HasSubstr("hidden"));

    // The count shows that taking the picture leaves no second camera in the scene.
    Drive(fmt::format("overview \"{}\" 100 0 104 2\nexpect Camera.count == 1",
                      Files::Resolve("far.png").native()));
    const Bitmap picture = Bitmap::Decode(Files::Read("far.png"));
    ASSERT_EQ(picture.Size(), Vec2Int(2048, 1024));
    // The picture shows 4 by 2 units at 512 pixels each. The red square ends at x = 101 and y = 1,
    // which is pixel 512 both ways, so this point lies just inside and the next just outside.
    EXPECT_EQ(picture.At(500, 520).ToColor(), Color::Red());
    EXPECT_EQ(picture.At(520, 500).ToColor(), (Color{0, 0, 1}));
}

TEST_F(ScriptedDevices, ATapNeedsAControlThatAFingerCanReach) {
    Build(R"({"Canvas": {}, "children": [
        {"name": "Open", "RectTransform": {"anchor": "Left"}, "Image": {}, "Button": {"onClick": [["Veil:SetActive", true]]}},
        {"name": "Faded", "RectTransform": {}, "Image": {}, "Button": {}, "CanvasGroup": {"blocksPointer": false}},
        {"name": "Veil", "active": false, "Image": {}}]})");
    Frames(1);
    EXPECT_THAT(ErrorOf([&] { Drive("tap Faded"); }), HasSubstr("hidden"));
    // This tap runs onClick, which switches on the Veil, so the same tap fails the second time.
    Drive("tap Open");
    EXPECT_THAT(ErrorOf([&] { Drive("tap Open"); }), HasSubstr("covered by Object/Veil"));
}

TEST_F(ScriptedDevices, OneScriptAlwaysGivesTheSameHash) {
    const auto play = [this](const std::string& action) {
        Restart();
        return Drive("scene demo\nwait 1\ntap " + action + "\nwait 3\nhash");
    };
    const std::string first = play("Push");
    EXPECT_EQ(play("Push"), first);
    // A different tap must change the hash, or equal hashes would prove nothing.
    EXPECT_NE(play("Name"), first);
}

}  // namespace
}  // namespace engine
