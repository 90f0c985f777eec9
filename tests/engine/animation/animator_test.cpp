/*
 * Checks an Animator on a small figure: when its states change, what its tracks write to the child
 * objects, and what those get back afterwards. The tests set parameters or call Play, let frames
 * pass and read the child's transform and picture. States, layers and tracks come from the
 * controller test_figure, so the expected numbers depend on that asset.
 */
#include "engine/animation/animator.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class AnimatorTest : public EngineTest {
protected:
    // Members are initialised in this order, each found through an earlier one, so they cannot be
    // reordered freely. Look starts at height 1, the y that the hop test expects back.
    SceneObject& figure = Build(R"({"name": "Figure", "Animator": {"controller": "animations/test_figure"},
        "children": [{"name": "Look", "position": [0, 1], "SpriteRenderer": {"sprite": "fx/dot"},
                      "children": [{"name": "Spark", "active": false}]}]})");
    Animator& animator = *figure.GetComponent<Animator>();
    Transform& look = *figure.transform->Find("Look");
    SpriteRenderer& picture = *look.GetComponent<SpriteRenderer>();
};

TEST_F(AnimatorTest, FadesOnceEveryConditionHoldsAndThenRests) {
    animator.SetBool("hurt", true);
    animator.SetFloat("running", 1);
    // One condition holds and the other does not, so the state must stay Idle.
    Frames(3);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_TRUE(animator.IsAtRest());
    animator.SetBool("hurt", false);
    Frames(16);
    EXPECT_THAT(look.LocalScale(), IsNear(Vec2(2), 0.01));
    Wait(0.5);
    EXPECT_TRUE(animator.IsAtRest());
    animator.SetFloat("running", 0);
    Frames(1);
    EXPECT_EQ(look.LocalScale(), Vec3(1));
}

TEST_F(AnimatorTest, DrivesOnlyWhatItsTracksNameAndGivesItBack) {
    // Replaces the sprite the figure was built with, so the check at the end shows that the hop
    // gives back what it found.
    picture.SetSprite("fx/puff");
    animator.SetTrigger("hop");
    Frames(10);
    // The hop drives y but not x, so this 7 must survive both the hop and the return of y to 1.
    look.SetLocalPosition(Vec2(7, 0));
    Frames(21);
    EXPECT_THAT(look.LocalPosition(), IsNear(Vec2(7, 2), 0.01));
    EXPECT_EQ(picture.GetSprite().Name(), "fx/star");
    EXPECT_TRUE(look.Child(0).object->IsActive());
    Wait(0.6);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(look.LocalPosition(), Vec3(7, 1, 0));
    EXPECT_EQ(picture.GetSprite().Name(), "fx/puff");
    EXPECT_FALSE(look.Child(0).object->IsActive());
}

TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsItOnlyWithATime) {
    for (int frame = 0; frame < 90; ++frame) {
        animator.Play("Shake", 1);
        Frames(1);
    }
    // 90 frames make 1.5 rounds; had each Play restarted the state, the time would have stayed
    // near the start.
    EXPECT_NEAR(animator.NormalizedTime(1), 1.5, 0.001);
    EXPECT_NEAR(picture.color.a, 0.75, 0.001);
    animator.Play("Shake", 1, 0);
    EXPECT_EQ(animator.NormalizedTime(1), 0);
    animator.SetLayerWeight(animator.LayerIndex("Face"), 0);
    Frames(1);
    EXPECT_EQ(picture.color.a, 1);
}

TEST_F(AnimatorTest, AParameterDrivesTimeAndALostChildIsSkipped) {
    animator.Play("Press");
    animator.SetFloat("press", 0.25f);
    Wait(1);
    // The parameter stands at a quarter, so the angle stays at 25 however long the wait.
    EXPECT_FLOAT_EQ(look.LocalAngle(), 25);
    // From here on look and picture refer to destroyed objects, and only the animator may be used.
    Destroy(*look.object);
    Frames(1);
    animator.SetTrigger("hop");
    Frames(5);
    EXPECT_EQ(animator.CurrentState(), "Hop");
}

TEST_F(AnimatorTest, NamesWhatIsMissing) {
    EXPECT_THAT(ErrorOf([&] { animator.Play("Shake", 0); }), HasSubstr("no state \"Shake\""));
    EXPECT_THAT(ErrorOf([&] { animator.SetBool("running", true); }), HasSubstr("another kind"));
    Build(R"({"name": "Bare", "Animator": {"controller": "animations/test_figure"}})");
    // Bare has no child called Look. Two frames pass, yet the missing child must be reported once.
    Frames(2);
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_TRUE(Logged("test_figure.json: Look:"));
}

}  // namespace
