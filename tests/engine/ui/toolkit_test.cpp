/*
 * Plays touches, mouse and keys against canvases built from JSON and checks rectangles, hit tests,
 * scrolling, keyboard focus and change events. Screen() builds the canvas and hooks up its
 * buttons, so it has to run before the helpers that look controls up by name. Those helpers turn a
 * name into a screen position, feed the input there and run a frame for each step. Clicks gather
 * in one string in the order they happen, so an unwanted click shows up as surplus text.
 */
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Toolkit : public EngineTest {
protected:
    std::string clicks;  ///< The names of the buttons that were clicked.

    void Screen(const std::string& children) {
        _root = Build(R"({"template": "ScreenCanvas", "children": [)" + children + "]}");
        // Inactive buttons are included so that clicks in a panel that is opened later are
        // recorded too. Buttons created after this call are not heard.
        for (Button* button : FindAll<Button>(Inactive::Include)) {
            button->onClick.AddListener(button, [this, button] { clicks += button->object->name; });
        }
        Frames(2);
    }
    /// A list of ten buttons, named 0 to 9, of which four and a half are in view.
    static std::string List() {
        std::string rows;
        for (int i = 0; i < 10; ++i) {
            // Doubled braces are literal braces to fmt. The first argument puts a comma before
            // each row except the first, as JSON allows no stray one.
            rows += fmt::format(R"({}{{"name": "{}", "template": "Button"}})", i ? "," : "", i);
        }
        return R"({"template": "ScrollList", "overrides": {"Viewport/Content": {"children": [)" + rows +
               "]}}}";
    }
    // Returns the first match in the built canvas, inactive objects included. A name that is not
    // found throws with that name, so the failure tells which control is absent.
    template <class T = RectTransform>
    T& The(std::string_view name) {
        for (T* found : _root->GetComponentsInChildren<T>(Inactive::Include)) {
            if (found->object->name == name) {
                return *found;
            }
        }
        throw std::logic_error(std::string(name));
    }
    Vec2 At(std::string_view name) { return The(name).ScreenRect().Center(); }
    // The phase is one of the InputFeed functions. The frame after it lets the event system handle
    // this phase before the next one arrives.
    void Touch(void (*phase)(int, Vec2), Vec2 position, int finger = 0) {
        phase(finger, position);
        Frames(1);
    }
    // The position is looked up again for the release, so the finger stays on a control that moved
    // in the frame between.
    void Tap(std::string_view name) {
        Touch(InputFeed::TouchDown, At(name));
        Touch(InputFeed::TouchUp, At(name));
    }
    // Down and up are fed in separate frames, so the press and the release are handled one after
    // the other.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        Frames(1);
        InputFeed::KeyUp(key);
        Frames(1);
    }
    static std::string Focus() {
        return EventSystem::Selected() ? EventSystem::Selected()->object->name : "";
    }

private:
    Ref<SceneObject> _root;
};

TEST_F(Toolkit, RectanglesAndTransformsStayInStepAtAnyWindowSize) {
    Screen(
        R"({"name": "Page", "RectTransform": {"anchor": "Stretch", "margins": [10, 20, 30, 40]}, "children": [
        {"name": "Corner", "RectTransform": {"anchor": "TopRight", "anchoredPosition": [-5, -5]}}]})");
    RectTransform& corner = The("Corner");
    // The scale is the smaller of width / 1920 and height / 1080: 960x720 gives 0.5, not 0.67, and
    // 5040x2160 gives 2. No frame runs after the size is set, so rectangles must be worked out
    // when they are asked for. The 1920x1080 case has to stay last, because the numbers after the
    // loop rely on a scale of 1.
    for (auto [screen, scale] :
         {std::pair{Vec2(960, 720), 0.5f}, {Vec2(5040, 2160), 2}, {Vec2(1920, 1080), 1}}) {
        App().screenSize = screen;
        // The page's right and top margins of 30 and 40, plus the corner's own offset of 5, make
        // 35 and 45.
        EXPECT_THAT(corner.ScreenRect().max, IsNear(screen - Vec2(35, 45) * scale, 0.01));
        EXPECT_THAT(The("Page").ScreenRect().min, IsNear(Vec2(10, 20) * scale, 0.01));
    }
    corner.transform->SetPosition(Vec2(1000, 500));
    // Without margins the page's top right corner moves from (1890, 1040) to (1920, 1080). Its
    // child keeps its offset and moves along by (30, 40), to (1030, 540), which is (-890, -540)
    // from the new corner.
    The("Page").SetMargins({});
    EXPECT_THAT(corner.transform->Position(), IsNear(Vec2(1030, 540), 0.01));
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(Vec2(-890, -540), 0.01));
}

// A rectangle that was laid out before is asked first, before anything above it has been read again.
TEST_F(Toolkit, ARectangleFollowsANewParentAndARectangleGivenToOrTakenFromOne) {
    Screen(R"({"name": "Small", "RectTransform": {"size": [200, 100]}, "children": [
            {"name": "Middle", "RectTransform": {"anchor": "Stretch"}, "children": [
              {"name": "Leaf", "RectTransform": {"anchor": "Stretch", "margins": 10}}]}]},
        {"name": "Large", "RectTransform": {"size": [800, 400]}},
        {"name": "Bare", "children": [{"name": "Dot", "RectTransform": {"anchor": "Stretch", "margins": 5}}]})");
    // Asking for the size here makes sure that the leaf has been laid out once, so the later
    // checks would catch a stale result.
    EXPECT_THAT(The("Leaf").Size(), IsNear(Vec2(180, 80), 0.01));
    EXPECT_THAT(The("Dot").Size(), IsNear(Vec2(0), 0.01));

    The("Middle").transform->SetParent(The("Large").transform, Transform::Keep::LocalPose);
    // The margins of 10 now come off 800 by 400 instead of 200 by 100.
    EXPECT_THAT(The("Leaf").Size(), IsNear(Vec2(780, 380), 0.01));
    // Bare was built without a rectangle and gets one here, which covers the canvas. Dot therefore
    // grows to the canvas size less 5 on either side.
    RectTransform& given = RectTransform::Of(*The<Transform>("Bare").object);
    EXPECT_THAT(The("Dot").Size(), IsNear(Vec2(App().screenSize) / Canvas::ScaleFactor() - Vec2(10), 0.01));
    Destroy(given);
    // The removal takes effect with the next frame, so Dot is measured only after it.
    Frames(1);
    EXPECT_THAT(The("Dot").Size(), IsNear(Vec2(0), 0.01));
}

TEST_F(Toolkit, PointersFindWhatIsOnTopAndUnclipped) {
    Screen(R"({"name": "Mask", "RectTransform": {}, "ClipMask": {}, "children": [
            {"name": "Wide", "RectTransform": {"size": [900, 50]}, "Image": {}},
            {"name": "Popup", "RectTransform": {"anchoredPosition": [0, 100]}, "Canvas": {}, "Image": {}}]},
        {"name": "Disc", "RectTransform": {"anchoredPosition": [0, 150], "size": [200, 200]},
         "Image": {"sprite": "ui/circle", "alphaHitThreshold": 0.5}},
        {"name": "Ghost", "Image": {}, "CanvasGroup": {"blocksPointer": false}})");
    // Offsets are in canvas units from the middle of the mask. Wide reaches 450 to the right, but
    // the mask cuts it off before 300. Popup lies outside the mask and is still hit, because it
    // has a canvas of its own. The last point is 95 right of and 95 above the disc's centre, about
    // 134 away: inside its square but beyond its radius of 100, where the sprite is transparent.
    // Ghost covers the middle and lets the pointer through to Wide.
    const std::pair<Vec2, std::string> cases[] = {
        {{0, 0}, "Wide"}, {{300, 0}, ""}, {{0, 100}, "Popup"}, {{0, 220}, "Disc"}, {{95, 245}, ""}};
    for (const auto& [offset, name] : cases) {
        const SceneObject* hit = EventSystem::ObjectAt(At("Mask") + offset * Canvas::ScaleFactor());
        EXPECT_EQ(hit ? hit->name : "", name);
    }
}

TEST_F(Toolkit, FingersWorkSideBySideAndEveryPressIsReleased) {
    Screen(R"({"template": "Joystick", "RectTransform": {"anchor": "Left"}},
              {"name": "Jump", "template": "IconButton", "EventTrigger": {}})");
    int releases = 0;
    The<EventTrigger>("Jump").onPointerUp.AddListener(nullptr, [&] { ++releases; });
    // Finger 1 stays down on the joystick from here on, while finger 0 works the button.
    Touch(InputFeed::TouchDown, At("Joystick"), 1);
    Touch(InputFeed::TouchMove, At("Joystick") + Vec2(300, 0), 1);
    Tap("Jump");
    EXPECT_EQ(clicks, "Jump");
    // The drag goes far beyond the stick's reach, so the value stops at 1.
    EXPECT_FLOAT_EQ(The<Joystick>("Joystick").Horizontal(), 1);

    Touch(InputFeed::TouchDown, At("Jump"));
    // The button vanishes under the finger. It still has to hear of the release, or it would stay
    // pressed, but this does not count as a click.
    The("Jump").object->SetActive(false);
    Touch(InputFeed::TouchUp, At("Jump"));
    EXPECT_EQ(releases, 2);

    The("Jump").object->SetActive(true);
    EventSystem::SetEnabled(false);
    Tap("Jump");
    EXPECT_EQ(clicks, "Jump");
    // Finger 1 was not lifted; disabling the event system is what lets the joystick go.
    EXPECT_EQ(The<Joystick>("Joystick").Horizontal(), 0);
    Scenes::LoadNow("empty");
    // The disabled state must not outlive the scene, or the next one would ignore input.
    EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(Toolkit, AListTakesDragsFromItsButtonsAndReportsItsEnd) {
    Screen(List());
    // Starts at a value outside the bar's 0 to 1, so a bar that reports nothing cannot pass for
    // one at an end.
    float reported = -1;
    The<Scrollbar>("Bar").onValueChanged.AddListener(nullptr, [&](float value) { reported = value; });
    Vec2 finger = At("3");
    Touch(InputFeed::TouchDown, finger);
    for (int i = 0; i < 5; ++i) {
        // The moves start on a button and add up to 175 pixels, so the list takes the press over
        // and button 3 is not clicked.
        Touch(InputFeed::TouchMove, finger += Vec2(0, 35));
    }
    Touch(InputFeed::TouchUp, finger);
    EXPECT_GT(reported, 0.3);
    // The list coasts on after the release and comes to rest at its end, which the bar reports as
    // 0; the top is 1.
    Wait(2);
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(clicks, "");
    Tap("9");
    EXPECT_EQ(clicks, "9");

    InputFeed::MouseMove(At("9"));
    InputFeed::Wheel(20);
    Wait(1);
    EXPECT_EQ(reported, 1);
}

TEST_F(Toolkit, KeysWalkAListToItsEndBeforeLeavingIt) {
    // Below sits right under the visible part of the list, where it competes with rows that are
    // still scrolled out of sight. Focus must go through those rows first.
    Screen(List() +
           R"(, {"name": "Below", "template": "Button", "RectTransform": {"anchoredPosition": [0, -290]}})");
    for (int i = 0; i < 10; ++i) {
        Press("Down");
        EXPECT_EQ(Focus(), std::to_string(i));
    }
    // Gives the list time to scroll. The last button must then really be the object under its own
    // position, not just hold the focus outside the view.
    Wait(1);
    EXPECT_EQ(EventSystem::ObjectAt(At("9")), The("9").object);
    Press("Down");
    EXPECT_EQ(Focus(), "Below");
}

TEST_F(Toolkit, KeysReachOnlyTheTopmostPanelAndNeverTheLevelsButtons) {
    Screen(
        R"({"name": "Hud", "RectTransform": {"anchor": "Stretch"}, "NavigationGroup": {"navigable": false}, "children": [
        {"name": "Pause", "template": "IconButton", "RectTransform": {"anchor": "TopRight"}},
        {"name": "Menu", "template": "Dialog", "active": false, "overrides": {"Panel/Body": {"children": [
            {"name": "Resume", "template": "MainButton"},
            {"name": "Quit", "template": "Button", "RectTransform": {"anchor": "Bottom"},
             "Button": {"onClick": [["Confirm:SetActive", true]]}}]}}},
        {"name": "Confirm", "template": "Dialog", "active": false}]})");
    // Pause was used by touch, yet the keys that follow must not press it again, as its group is
    // closed to navigation. The single "Pause" in the clicks proves it.
    Tap("Pause");
    for (Key key : {"Right", "Return", "Return", "Space", "Escape"}) {
        Press(key);
    }
    EXPECT_EQ(clicks, "Pause");

    The("Menu").object->SetActive(true);
    Frames(1);
    EXPECT_EQ(Focus(), "Resume");
    Press("Down");
    // Return on Quit opens Confirm through the button's onClick entry. The next Down must then
    // move inside Confirm, although Menu is still open beneath it.
    Press("Return");
    Press("Down");
    EXPECT_EQ(Focus(), "Close");
    Press("Escape");
    EXPECT_FALSE(The("Confirm").object->IsActive());
    // Closing the upper panel gives the focus back to the button that opened it.
    EXPECT_EQ(Focus(), "Quit");
}

// A fade or a loading screen that lets pointers through to the controls hides the ring, and so does a panel
// of the same canvas over the control; a neighbour laid edge to edge with it does not.
TEST_F(Toolkit, TheFocusRingLiesOverItsControlAndUnderWhatCoversIt) {
    App().screenSize = {1920, 1080};
    Build(R"({"Camera": {"background": "#000000"}})");
    Screen(R"({"name": "Only", "template": "Button"},
        {"name": "Next", "template": "Button", "active": false, "RectTransform": {"anchoredPosition": [0, -88]}},
        {"name": "Toast", "active": false, "RectTransform": {"size": [420, 140]},
         "Image": {"color": "#0000FF", "raycastTarget": false}},
        {"name": "Cover", "active": false, "RectTransform": {"anchor": "Stretch"}, "Canvas": {"sortingOrder": 5},
         "Image": {"color": "#0000FF", "raycastTarget": false}})");
    const auto ringPixels = [this] {
        // Runs a frame first, so that the latest change is on the screen before it is read back.
        Frames(1);
        const Rect around = The("Only").ScreenRect().Grown(12 * Canvas::ScaleFactor());
        const Bitmap seen =
            Service<Display>().ReadScreen().Cropped(Vec2Int(around.min), Vec2Int(around.Size()));
        // Counts yellowish pixels. The covers are pure blue and the background is black, so
        // neither can be taken for the ring.
        return std::ranges::count_if(
            seen.Pixels(), [](Pixel pixel) { return pixel.r > 200 && pixel.g > 160 && pixel.b < 140; });
    };
    // Nothing is focused yet, so this shows that the button's own colours do not count as ring.
    EXPECT_EQ(ringPixels(), 0);
    Press("Down");
    ASSERT_EQ(Focus(), "Only");
    const auto alone = ringPixels();
    EXPECT_GT(alone, 100);
    The("Next").object->SetActive(true);
    // Only where the ring blends into the neighbour's edge may a pixel differ.
    EXPECT_NEAR(ringPixels(), alone, alone / 50);
    for (const char* cover : {"Toast", "Cover"}) {
        The(cover).object->SetActive(true);
        EXPECT_EQ(ringPixels(), 0) << cover;
        // Each cover is taken away again, so that the next one is tested by itself.
        The(cover).object->SetActive(false);
    }
}

TEST_F(Toolkit, TogglesAndSlidersTellOfChangesUnlessSetSilently) {
    Screen(R"({"name": "Tabs", "ToggleGroup": {}, "children": [
            {"name": "A", "template": "Tab", "RectTransform": {"anchoredPosition": [-200, 200]}, "Toggle": {"isOn": true}},
            {"name": "B", "template": "Tab", "RectTransform": {"anchoredPosition": [200, 200]}}]},
        {"template": "Slider", "Slider": {"value": 8, "maxValue": 10, "wholeNumbers": true}})");
    // Changes are joined into one string, so both their order and their number are checked.
    std::string heard;
    The<Toggle>("A").onValueChanged.AddListener(nullptr, [&](bool on) { heard += on ? "A+" : "A-"; });
    The<Toggle>("B").onValueChanged.AddListener(nullptr, [&](bool on) { heard += on ? "B+" : "B-"; });
    Slider& slider = The<Slider>("Slider");
    slider.onValueChanged.AddListener(nullptr, [&](float value) { heard += fmt::format("{:.0f}", value); });
    EXPECT_EQ(slider.GetValue(), 8);

    // A is already on and the handle already stands at 8, so those two taps are silent. B switches
    // A off before it reports itself, and a tap in the middle of the slider sets 5.
    for (const char* name : {"A", "B", "Handle", "Slider"}) {
        Tap(name);
    }
    Press("Right");
    Press("Right");
    // A silent change still keeps the group's rule that one toggle is on: B goes off without a
    // word.
    The<Toggle>("A").SetIsOnWithoutNotify(true);
    slider.SetValueWithoutNotify(99);
    EXPECT_EQ(heard, "A-B+56");
    EXPECT_FALSE(The<Toggle>("B").IsOn());
    // The silent 99 is limited to the slider's maximum of 10.
    EXPECT_EQ(slider.GetValue(), 10);
}

}  // namespace
