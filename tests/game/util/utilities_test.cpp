/*
 * Tries out the helpers for values, lists, hierarchies and rotations, the small behaviours
 * attached to objects, and the developer tools. The plain functions are called directly. The
 * behaviours are built from JSON with just the objects they need, and are given frames to act
 * before anything is read. Utilities and DeveloperTools are the same fixture under two names,
 * which group the tests in the results.
 */
#include "engine/animation/animator.h"
#include "engine/input/input_feed.h"
#include "engine/input/text_input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/space/rotation.h"
#include "engine/storage/preferences.h"
#include "engine/text/immediate_labels.h"
#include "engine/ui/event_system.h"
#include "game/devtools/save_load_manager.h"
#include "game/devtools/test_tools.h"
#include "game/util/behaviours.h"
#include "game/util/list_util.h"
#include "game/util/scene_util.h"
#include "game/util/transform_util.h"
#include "game/util/value_util.h"
#include "support/sandbox.h"

namespace {

using namespace util;
using namespace sarnel::scripts::util;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Utilities = Sandbox;
using DeveloperTools = Sandbox;

TEST_F(Utilities, ValuesAndLists) {
    // The leading # is optional, and so is the alpha: 0x80 gives 128 / 255, and six digits give an
    // opaque colour.
    EXPECT_EQ(ColorUtil::hexToColor("#FF000080"), (Color{1, 0, 0, 128.f / 255}));
    EXPECT_EQ(ColorUtil::hexToColor("00FF00"), Color::Green());
    // Halves go to the even neighbour: 2.5 becomes 2, and -3.5 becomes -4.
    EXPECT_EQ(MathfUtil::RoundToInt(2.5f), 2);
    EXPECT_EQ(MathfUtil::RoundToInt(-3.5f), -4);
    EXPECT_EQ(Maths::Relerp(15, 10, 20, 0, 100), 50);
    // An input range of no width would divide by zero, so the lower end of the output, 2, is
    // returned.
    EXPECT_EQ(Maths::Relerp(7, 3, 3, 2, 9), 2);
    EXPECT_NEAR(Length(RandomUtil::NormalizedOnPlane()), 1, 1e-5);

    const std::vector list{1, 2, 3, 4, 5, 6};
    // The list is const, so shuffling has to return a new list and leave this one as it is.
    EXPECT_THAT(ListUtil::Shuffle(list), UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_NE(ListUtil::Shuffle(list), list);
    EXPECT_EQ(ErrorOf([&] { ListUtil::RandomDifferentElements(list, 7); }),
              "list should have more elements than num required");
}

TEST_F(Utilities, HierarchiesAreSearchedAndCompleted) {
    SceneObject& root = Build(R"({"SpriteRenderer": {"sprite": "fx/dot"}, "children": [
        {"name": "A", "SpriteRenderer": {"sprite": "fx/dot"}, "children": [{"name": "B", "active": false, "SpriteRenderer": {"sprite": "fx/star"}}]}]})");
    Transform& top = *root.transform;
    // The overloads differ: starting from the scene object, B is found although it is inactive.
    // Starting from the transform the result is null, with a message in the log.
    EXPECT_NE(TransformUtil::FindChildByNameRecursive(root, "B"), nullptr);
    EXPECT_EQ(TransformUtil::FindChildByNameRecursive(top, "B"), nullptr);
    EXPECT_TRUE(Logged("didnt find child B"));
    EXPECT_EQ(TransformUtil::GetComponentsInSameRoot<SpriteRenderer>(top.Child(0)).size(), 1);
    // The star belongs to the inactive B, so inactive children count here as well.
    EXPECT_THAT(MaterialUtil::getChildrenRendererMaterials(top),
                ElementsAre(Sprite("fx/dot"), Sprite("fx/star")));

    // The number is made exact in both directions. Going from 3 to 1 removes the oldest and keeps
    // the newest, and the removal shows after a frame.
    const auto three = TransformUtil::EnsureComponents<SpriteRenderer>(top, 3);
    TransformUtil::EnsureComponents<SpriteRenderer>(top, 1);
    Frames(1);
    EXPECT_THAT(root.GetComponents<SpriteRenderer>(), ElementsAre(three[2]));

    // The target is 9 higher, but the height is ignored, so forward is level along x and not
    // tilted upwards.
    TransformUtil::LookAtTargetExcludeY(top, {5, 9, 0});
    EXPECT_NEAR(Distance(RotationOf(top).forward, Vec3(1, 0, 0)), 0, 1e-5);
}

TEST_F(Utilities, ChildrenResistTheirParentsTurning) {
    Transform& parent = *Build(R"({"children": [
        {"name": "Fixed", "FixedRotation": {"rotationEuler": [10, 20, 30]}},
        {"name": "Unturned", "angle": 15, "UnInheritRotation": {}},
        {"name": "Following", "position": [2, 0], "FollowParent": {}},
        {"name": "Facing", "FaceOrthographicCamera": {}}]})")
                             .transform;
    // One frame passes before the turn, so that the behaviours start out with an unturned parent.
    Frames(1);
    parent.SetAngle(70);
    parent.SetPosition(Vec2(0, 5));
    Frames(3);
    EXPECT_NEAR(Distance(RotationOf(*parent.Find("Fixed")).Euler(), Vec3(10, 20, 30)), 0, 0.01);
    EXPECT_NEAR(parent.Find("Unturned")->Angle(), 15, 0.01);
    // The offset of [2, 0] is added without turning it. A plain child would have swung round to
    // about [0.7, 6.9].
    EXPECT_THAT(parent.Find("Following")->Position(), IsNear(Vec2(2, 5), 1e-4));
    // Compared as a difference of angles, since 360 is as good as 0.
    EXPECT_NEAR(DeltaAngle(parent.Find("Facing")->Angle(), 0), 0, 0.01);
}

TEST_F(Utilities, RaysFindTheFloorAndWhatHidesATarget) {
    Build(
        R"({"layer": "Floor", "position": [0, 0, 3], "BoxCollider": {"size": [40, 40], "isTrigger": true}, "children": [
        {"name": "Cursor", "ScreenCursorToWorld": {"cursorHeight": 1}},
        {"name": "Edge", "MoveCameraOnEdge": {}},
        {"name": "Eye", "position": [0, 9, -8], "CameraPathTransparent": {"target": "Seen", "transparentMat": "fx/ring"}},
        {"name": "Seen", "position": [0, 9, 0]},
        {"name": "Wall", "layer": "Occluder", "position": [0, 9, -4], "BoxCollider": {},
         "MeshRenderer": {"vertices": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 1, 2], "sprite": "fx/dot"}}]})");
    // This is 630 pixels right of the middle and 10 from the edge. At 45 pixels to a unit the
    // cursor lands at x = 630 / 45 = 14, with its height of 1 added to 0.61, and the edge
    // behaviour moves its object by about 5 in the second that follows.
    InputFeed::MouseMove({1270, 360});
    Wait(1);
    // The wall stands halfway between Eye and Seen and is drawn with the other material while it
    // is in the way. With Seen moved 6 to the side, the line passes the wall at x = 3, so its own
    // sprite has to come back.
    Drive(R"(
        expect Cursor:Transform.position ~ [14, 1.61, 3]
        expect Edge:Transform.position.x ~ 5
        expect Wall:MeshRenderer.sprite == "fx/ring"
        set Seen:Transform.position [6, 9, 3]
        frames 1
        expect Wall:MeshRenderer.sprite == "fx/dot")");
}

TEST_F(Utilities, LabelsFollowAndTimersEnd) {
    Build(R"({"template": "ScreenCanvas", "children": [
        {"name": "Mark", "position": [0, 0], "RectTransform": {}, "UIFollowObject": {"offset": [0, 10]}, "SelfDestroy": {"timeToLive": 0.5}}]})");
    // The target lives in the scene and not in the snippet, so it is set here, before the first
    // frame runs.
    FindFirst<UIFollowObject>()->objTransform = Drop().transform;
    // The drop stands at x = 0, the middle of the screen, hence 640. The waits add up to 0.55 s,
    // just past the 0.5 s the label has to live.
    Drive(
        "wait 0.4\nexpect Mark:Transform.position.x ~ 640\nexpect Mark:Transform.position.y > 368\nwait "
        "0.15");
    EXPECT_EQ(FindObject("Mark"), nullptr);
}

TEST_F(DeveloperTools, AnObjectIsSavedAndCopiedWithItsInnerReferences) {
    Build(
        R"({"name": "Tool", "SaveObjectTest": {"saveTransform": "Original"}, "children": [{"name": "Original", "template": "Leaf", "position": [30, 9]}]})");
    // The colour is changed before saving, so a copy made from the plain template would be
    // noticed. The particle reference must lead to the copy's own child, not back to the
    // original's.
    Drive(R"(
        set Original/Look:SpriteRenderer.color "#FF0000"
        call SaveObjectTest.TestSave
        call SaveObjectTest.TestLoad
        expect ceshi:Transform.position ~ [30, 9]
        expect ceshi/Look:SpriteRenderer.color == [1, 0, 0, 1]
        expect ceshi:LifeLeaf.growParticle[0] == "ceshi/Glints:ParticleSystem")");
    // With one element to choose from, the random pick is certain.
    EXPECT_EQ(ListUtil::RandomInstantiatedElement({FindObject("ceshi")}).transform->ChildCount(), 2);
}

TEST_F(DeveloperTools, ShapedImagesLetTouchesThroughTheirCorners) {
    for (const char* components : {R"("ImageWithHitDetectionOnShape": {"sprite": "fx/dot"})",
                                   R"("Image": {"sprite": "fx/dot"}, "AlphaTest": {})"}) {
        // An empty scene for each round, or the image from the first would still catch the touches
        // of the second.
        Open("empty");
        Build(fmt::format(
            R"({{"template": "ScreenCanvas", "children": [{{"RectTransform": {{"size": [300, 300]}}, {}}}]}})",
            components));
        Frames(2);
        // The image measures 300 canvas units, which are 200 pixels, around [640, 360]. The first
        // point is 50 from the middle. The second is 90 off both ways, inside the square but 127
        // away and so outside the disc of radius 100.
        EXPECT_NE(EventSystem::ObjectAt({690, 360}), nullptr) << components;
        EXPECT_EQ(EventSystem::ObjectAt({730, 450}), nullptr) << components;
    }
}

TEST_F(Utilities, CopiesOfAnAnimatorGetDifferentNumbers) {
    const auto number = [this] {
        const SceneObject& copy =
            Build(R"({"Animator": {"controller": "animations/test_random"}, "AnimatorRandomParameter": {}})");
        // The parameter is set once the copy is running, so it is read after a frame.
        Frames(1);
        return copy.GetComponent<Animator>()->GetFloat("random");
    };
    const float first = number();
    EXPECT_THAT(number(), testing::AllOf(testing::Ge(0), testing::Le(1), testing::Ne(first)));
}

TEST_F(DeveloperTools, TheStoredLevelIsRead) {
    Preferences::SetInt("LevelState", 7);
    Build(R"({"TestTools": {}})");
    Drive("call TestTools.GetLevel\nexpect TestTools.unlockLevel == 7");
}

TEST_F(DeveloperTools, TextFrameRateAndTweenTools) {
    Build(
        R"({"name": "Tools", "Text": {"text": " a💧 💧😀"}, "CheckFontMissChar": {}, "textChanger": {"oriString": " a \r\rb"},
              "FpsCtrl": {"ShowFps": true, "showTime": 0.5}, "TestNoAds": {},
              "children": [{"name": "Mover", "ManualTweenTest": {"speed": 1, "normalTime": 0.866}}]})");
    // The longer delimiter is needed because the text contains a bracket followed by a quote,
    // which would end a plain raw string. "3x" is not a number and must leave the 30 in place. The
    // 60 shown is the rate measured over at least 0.5 s of the test's own frames, not the target.
    Drive(R"x(
        call CheckFontMissChar.FontUniCode
        call textChanger.changeText
        expect textChanger.changedString == "\"a\\n\" +\n\"b\\n\" +\n"
        call FpsCtrl.SetTempFps "30"
        call FpsCtrl.SetTempFps "3x"
        call FpsCtrl.SetFpsByTempFps
        wait 0.6
        expect FpsCtrl._shown == " 平均渲染间隔：16.7 ms (60 帧每秒)"
        expect Mover:Transform.position ~ [0.5, 0.5, 0.5]
        expect LifeLeafManager.lifeLeafCount == 10001)x");
    // Each missing character is listed once, although the first appears twice in the text.
    EXPECT_EQ(TextInput::Clipboard(), "$1F4A7,$1F600,");
    EXPECT_EQ(App().targetFrameRate, 30);
    EXPECT_EQ(Service<ImmediateLabels>().Count(), 1);
    // The same tool that brings the leaves to 10001 also opens the levels.
    EXPECT_TRUE(LevelManager::Instance().CheckLevelIsUnlock(30));
}

TEST_F(DeveloperTools, TheProfileCountsANewDay) {
    Build(R"({"SaveLoadManager": {}})");
    Drive(
        "frames 1\nlogged \"checkAch0个\"\ncall SaveLoadManager.Load\nexpect SaveLoadManager.data.signInDays "
        "== 1");
    // The clock moves on by 86400 s, one whole day, so the next load counts a second day. Clearing
    // the data starts again at 1.
    Drive("clock +86400\ncall SaveLoadManager.Load\nexpect SaveLoadManager.data.signInDays == 2");
    Drive("call SaveLoadManager.ClearAllData\nexpect SaveLoadManager.data.signInDays == 1");
    // The profile is a file on disk, so it is removed here to keep it from being found by a later
    // run.
    Files::Delete(Files::DataFolder().string() + "savedata.json");
}

TEST_F(DeveloperTools, NoShippedFileGrantsLeaves) {
    // TestNoAds hands out leaves as soon as it runs, as the test of the frame rate tools shows, so
    // its name may not occur anywhere in these folders. A search of the raw text finds it at any
    // depth.
    for (const char* folder : {"scenes", "levels", "templates", "ui"}) {
        for (const std::string& file : Assets::List(folder, ".json")) {
            EXPECT_EQ(Assets::Read(file).find("TestNoAds"), std::string::npos) << file;
        }
    }
}

}  // namespace
