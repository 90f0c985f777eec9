/*
 * Drives localised texts, input fields and dropdowns in a prepared scene, through scripted
 * commands and raw input events, and checks what they show and report. The fixture loads the scene
 * before each test, so the object names used here are those of that scene. Listeners collect the
 * reported values in order, and a single comparison at the end of a test then proves both what was
 * reported and that nothing else was.
 */
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/text_input.h"
#include "engine/localisation/localization.h"
#include "engine/render/draw_list.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TextWidgetsTest : public EngineTest {
protected:
    TextWidgetsTest() { Drive("scene texts"); }

    // The object and its component must exist, since neither pointer is checked.
    template <class T>
    T& Named(std::string_view name) {
        return *FindObject(name)->GetComponent<T>();
    }

    // A modifier is held around the key press and let go afterwards, so it does not leak into
    // later keys.
    void Press(std::string key, std::string modifier = "") {
        const std::string press = "key press " + key;
        Drive(modifier.empty() ? press : "key down " + modifier + "\n" + press + "\nkey up " + modifier);
    }

    // Works on a bare screen point, for places that a tap by name cannot express, such as a spot
    // inside a label or beside the form.
    void TapAt(Vec2 point) {
        InputFeed::TouchDown(0, point);
        InputFeed::TouchUp(0, point);
        Wait(0.5);
    }
};

}  // namespace

TEST_F(TextWidgetsTest, TextsFollowTheLanguageAndUnknownKeysAreRefused) {
    SceneObject& title = *FindObject("Title");
    // An inactive object has to follow the language too, or it would show the old one when it is
    // switched on.
    title.SetActive(false);
    Localization::SetLanguage("ChineseTraditional");
    EXPECT_EQ(title.GetComponent<Text>()->text, "水氣");
    EXPECT_EQ(Named<Dropdown>("Kind").caption->text, "水氣");
    EXPECT_EQ(Build(R"({"Text": {"text": "own"}, "LocalizedText": {}})").GetComponent<Text>()->text, "own");
    for (const char* json : {R"({"Text": {}, "LocalizedText": {"key": "Test/Typo"}})",
                             R"({"template": "Dropdown", "Dropdown": {"optionKeys": ["Test/Typo"]}})"}) {
        EXPECT_THAT(ErrorOf([&] { Build(json); }), HasSubstr("Test/Typo"));
    }
}

TEST_F(TextWidgetsTest, VisibleGlyphsLieOnWholePixelsInOneBatch) {
    Text& text = Named<Text>("Timer");
    text.text = "<b>水</b> ice";
    text.visibleCharacters = 4;
    DrawList list;
    list.Reset({1000, 1000});
    list.transform = Affine::From({100.3f, 200.6f}, 0, Vec2(0.7f));
    text.Draw(list, {{0, 0}, {301, 51}}, {});
    // Tags do not count as characters, so the four visible ones are 水, the space, "i" and "c". The
    // space draws nothing, which leaves three quads of four corners.
    EXPECT_EQ(list.Vertices().size(), 3 * 4);
    EXPECT_EQ(list.Batches().size(), 1);
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        EXPECT_THAT(vertex.position, IsNear(glm::round(vertex.position), 0.01));
    }
}

TEST_F(TextWidgetsTest, AFieldIsEditedByCharacters) {
    InputField& field = Named<InputField>("Name");
    std::vector<std::string> changes;
    field.onValueChanged.AddListener(nullptr, [&](const std::string& text) { changes.push_back(text); });
    // The listener is already in place, so a notification from this call would show up as an extra
    // first entry in the changes.
    field.SetTextWithoutNotify("水的旅途");
    field.characterLimit = 6;
    const Rect label = field.label->GetRectTransform().ScreenRect();
    // The tap puts the caret behind the first character. Delete then leaves 水旅途, the cut leaves 水,
    // and pasting at the start gives 旅途水.
    TapAt({label.min.x + 17, label.Center().y});
    Press("Delete");
    Press("End", "Left Shift");
    Press("X", "Left Ctrl");
    Press("Home");
    Press("V", "Left Ctrl");
    // Text being composed appears in the label at the caret but is not yet a change, so the
    // listener does not hear of it.
    InputFeed::Compose("di");
    Frames(1);
    EXPECT_EQ(field.label->text, "旅途di水");
    InputFeed::Compose("");
    // Three of the six characters are taken, so 滴, a and b fit, the newline is dropped, and c and
    // d are refused. The whole input is reported as one change.
    Drive(R"(type "滴\nabcd")");
    Press("Backspace");
    EXPECT_THAT(changes, ElementsAre("水旅途", "水", "旅途水", "旅途滴ab水", "旅途滴a水"));
}

TEST_F(TextWidgetsTest, ContentTypesFilterAndHide) {
    InputField& field = Named<InputField>("Speed");
    // The first input keeps its leading minus, turns the comma into a point and the full-width ５
    // into 5, and drops the x, the second point and the later minus. The cases share one field: a
    // refused "x" leaves the old text alone, while accepted input replaces it.
    const std::tuple<ContentType, const char*, const char*> cases[] = {
        {ContentType::Decimal, "-1x,５.-0", "-1.50"},
        {ContentType::Decimal, "x", "-1.50"},
        {ContentType::Integer, "3.0e-", "30"},
        {ContentType::Password, "密a", "••"}};
    for (const auto& [type, typed, shown] : cases) {
        field.contentType = type;
        field.BeginEditing();
        InputFeed::Text(typed);
        Frames(1);
        EXPECT_EQ(field.label->text, shown);
    }
    // The field is still a Password here, so this selects and copies hidden text, which must not
    // reach the clipboard.
    Press("A", "Left Ctrl");
    Press("C", "Left Ctrl");
    EXPECT_EQ(TextInput::Clipboard(), "");
}

TEST_F(TextWidgetsTest, EditingEndsOnceAndKeepsItsKeysFromTheGame) {
    std::vector<std::string> ends;
    for (InputField* field : FindAll<InputField>()) {
        field->onEndEdit.AddListener(nullptr, [&](const std::string& text) { ends.push_back(text); });
    }
    Drive("tap Name\ntype \"a\"\nkey down D\nframes 1");
    EXPECT_FALSE(Input::IsKeyHeld("D"));
    Drive("key up D\nkey press Tab\ntype \"7\"\nkey press Tab\ntype \"b\"\nkey press Return");
    // Escape takes back the typed "1", so the field ends with its earlier "7".
    Drive("tap Speed\ntype \"1\"\nkey down Escape\nframes 1");
    EXPECT_FALSE(Input::WentDown("Escape"));
    Drive("key up Escape\ntap Name");
    TapAt({1000, 700});
    Drive("tap Secret");
    // Switching the form off during an edit stops text input without reporting an end, so the list
    // stays at five entries.
    FindObject("Form")->SetActive(false);
    EXPECT_THAT(ends, ElementsAre("a", "7", "b", "7", "a"));
    EXPECT_FALSE(TextInput::IsActive());
}

TEST_F(TextWidgetsTest, TheCaretStaysInSight) {
    InputField& field = Named<InputField>("Name");
    // Sixty wide letters overflow the field, so the text has to scroll to keep the caret inside
    // it.
    Drive("tap Name\ntype \"" + std::string(60, 'W') + "\"");
    for (const char* key : {"Left", "Home", "End"}) {
        Press(key);
        EXPECT_TRUE(field.GetRectTransform().ScreenRect().Contains(field.caret->ScreenRect().Center()))
            << key;
    }
}

TEST_F(TextWidgetsTest, AListOpensOnScreenAtItsChoice) {
    Dropdown& list = Named<Dropdown>("Long");
    std::vector<int> chosen;
    list.onValueChanged.AddListener(nullptr, [&](int value) { chosen.push_back(value); });
    // Entry 9 is disabled at every opening, which is why tapping it leaves the list open and
    // chooses nothing.
    list.onOpened.AddListener(nullptr, [&] { list.Entry(9)->interactable = false; });
    list.Open();
    Frames(1);
    const Rect panel = Named<RectTransform>("List").ScreenRect();
    EXPECT_EQ(panel.Intersection({Vec2(0), App().screenSize}), panel);
    Drive("tap Option9");
    EXPECT_TRUE(list.IsOpen());
    // Option8 is chosen twice but reported once, since the second choice changes nothing.
    Drive("tap Option8\ntap Long\ntap Option8\ntap Long\nkey press Escape");
    EXPECT_FALSE(list.IsOpen());

    // The keyboard starts from the current choice, so one step up from 8 picks 7.
    Drive("key press Return\nkey press Up\nkey press Return\ntap Long");
    // The tap lands on an input field while the list is open. It closes the list and must not
    // start editing the field as well.
    TapAt(Named<RectTransform>("Name").ScreenRect().Center());
    EXPECT_FALSE(list.IsOpen() || TextInput::IsActive());
    list.SetValueWithoutNotify(99);
    EXPECT_EQ(list.caption->text, "L");
    EXPECT_THAT(chosen, ElementsAre(8, 7));

    // The opened list must go when its dropdown is destroyed, not stay behind on the screen.
    list.Open();
    Destroy(*list.object);
    Frames(2);
    EXPECT_EQ(FindObject("DropdownList"), nullptr);
}
