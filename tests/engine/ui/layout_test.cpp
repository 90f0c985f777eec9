/*
 * Builds small groups from JSON under a canvas, runs a frame so that the layout settles, and
 * compares the resulting boxes with hand-computed numbers. Show() must come first, because it sets
 * the group that the other helpers search and measure against. After a change, a test runs another
 * frame before it measures again.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class LayoutTest : public EngineTest {
protected:
    void Show(const std::string& group) {
        _group = Build(R"({"Canvas": {}, "children": [)" + group + "]}").transform->Child(0);
        Frames(1);
    }

    RectTransform& Part(std::string_view path) { return RectTransform::Of(*_group->Find(path)->object); }
    Vec2 GroupSize() { return RectTransform::Of(*_group->object).Size(); }

    /// Left, top, width and height, from the group's top left.
    std::vector<int> Box(std::string_view path) {
        // The group's inverse matrix takes the screen rectangle back into the group's own units,
        // so the results compare directly with the sizes in the JSON. The y axis points up, hence
        // the top is measured down from max.y.
        const Rect group = RectTransform::Of(*_group->object).LocalRect();
        const Rect box = _group->Matrix().Inverse().Bounds(Part(path).ScreenRect());
        return {RoundToInt(box.min.x - group.min.x), RoundToInt(group.max.y - box.max.y),
                RoundToInt(box.Size().x), RoundToInt(box.Size().y)};
    }

    Ref<Transform> _group;
};

using testing::ElementsAre;

}  // namespace

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndFollowsChanges) {
    Show(
        R"({"RectTransform": {"size": [500, 100]}, "RowLayout": {"padding": 10, "spacing": 20, "alignment": "Right"},
        "children": [
          {"name": "Fixed", "RectTransform": {"size": [80, 40]}},
          {"name": "Free", "RectTransform": {}, "LayoutElement": {"ignoreLayout": true}},
          {"name": "Double", "RectTransform": {"size": [60, 20]}, "LayoutElement": {"flexibleWidth": 2}},
          {"name": "Stretched", "RectTransform": {"anchor": "Stretch"}}]})");
    // Padding and two gaps leave 440 of the 500. Fixed takes 80, Double starts at 60 and Stretched
    // at nothing; the remaining 300 is shared 2 to 1, which gives 260 and 100. Free takes no part
    // and stays centred in the group.
    EXPECT_THAT(Box("Fixed"), ElementsAre(10, 30, 80, 40));
    EXPECT_THAT(Box("Free"), ElementsAre(200, 0, 100, 100));
    EXPECT_THAT(Box("Double"), ElementsAre(110, 40, 260, 20));
    EXPECT_THAT(Box("Stretched"), ElementsAre(390, 10, 100, 80));

    Part("Fixed").SetWidth(230);
    Frames(1);
    // Only 150 is left to share now, so Double gets 60 + 100.
    EXPECT_THAT(Box("Double"), ElementsAre(260, 40, 160, 20));

    Part("Stretched").object->SetActive(false);
    Destroy(*Part("Double").object);
    Frames(1);
    // With no flexible child left to take the spare room, the alignment decides: 500 - 10 - 230 =
    // 260.
    EXPECT_THAT(Box("Fixed"), ElementsAre(260, 30, 230, 40));
}

TEST_F(LayoutTest, NestedGroupsAndWrappedTextSettleInOneFrame) {
    Show(R"({"RectTransform": {"size": [330, 0], "anchor": "Top"}, "Image": {"sprite": "icons/check"},
        "ColumnLayout": {"expandWidth": true}, "ContentSizeFitter": {"fitHeight": true},
        "children": [
          {"name": "Grid", "GridLayout": {"cellSize": [150, 50], "spacing": [10, 10], "alignment": "Top"},
           "ContentSizeFitter": {"fitHeight": true}, "children": [
             {"RectTransform": {}}, {"RectTransform": {}}, {"name": "Third", "RectTransform": {}}]},
          {"name": "Note", "Text": {"text": "水", "fontSize": 80}, "ContentSizeFitter": {"fitHeight": true}}]})");
    // Two cells and their gap take 310 of 330, so the block of cells starts at 10. The third cell
    // goes under the first, not to the middle of its row.
    EXPECT_THAT(Box("Grid/Third"), ElementsAre(10, 60, 150, 50));
    EXPECT_THAT(Box("Note"), ElementsAre(0, 110, 330, 100));

    Text& note = *Part("Note").GetComponent<Text>();
    note.text = "水的旅途没有";
    Frames(1);
    EXPECT_THAT(Box("Grid/Third"), ElementsAre(10, 60, 150, 50));
    // The grid keeps its 110 and the note grows to two lines of 100, which makes 310.
    EXPECT_THAT(GroupSize(), IsNear(Vec2(330, 310), 0.1));
    EXPECT_EQ(note.Layout().Scale(), 1);
}

// In one frame one component goes and another comes, which leaves the group with as many as it had.
TEST_F(LayoutTest, AGroupFindsAFitterThatTakesAnotherComponentsPlace) {
    Show(R"({"RectTransform": {"size": [200, 50]}, "Image": {}, "ColumnLayout": {},
        "children": [{"name": "Tall", "RectTransform": {"size": [200, 120]}}]})");
    SceneObject& group = *_group->object;
    // The removal and the addition must both come before the next frame; a frame in between would
    // show the group with one component fewer.
    Destroy(*group.GetComponent<Image>());
    group.AddComponent<ContentSizeFitter>([](ContentSizeFitter& fitter) { fitter.fitHeight = true; });
    Frames(1);
    EXPECT_THAT(Box("Tall"), ElementsAre(0, 0, 200, 120));
}
