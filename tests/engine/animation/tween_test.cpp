/*
 * Checks tweens and sequences by letting frames of a sixtieth of a second pass and comparing the
 * target's transform with the place it should have reached. Move makes linear tweens, so a
 * position is a plain fraction of the way, and Note leaves numbers in marks that show which
 * callbacks ran and in what order.
 */
#include "engine/animation/tween.h"

#include "engine/core/clock.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    Tween Move(Vec2 to, float seconds) {
        return TweenMove(owner, *target, to, seconds).SetEase(Ease::Linear);
    }
    float X() const { return target->Position().x; }
    std::function<void()> Note(int mark) {
        return [this, mark] { marks.push_back(mark); };
    }

    Transform* owner = CreateObject("Owner").transform;
    Transform* target = CreateObject("Target").transform;
    std::vector<int> marks;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const EnumMember& member : EnumMembers(Ease{})) {
        const auto ease = static_cast<Ease>(member.value);
        // Each point is compared with the one 0.001 before it, from just below 0 to just above 1,
        // so a jump at either end fails too. Step is left out because jumping is its purpose.
        for (float t = 0; t < 1.01f && ease != Ease::Step; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t - 0.001f), Eased(ease, t), 0.03) << member.name << " at " << t;
        }
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndCompletesOnce) {
    const Tween tween = TweenMove(owner, *target, Vec2(10, 0), 1).SetDelay(0.5f).OnComplete(Note(1));
    Frames(20);
    // Moved during the delay, so the tween must start from 2. After 60 frames half of its second
    // is over and the default ease has covered three quarters: 2 + 0.75 * 8 = 8. The z of -3 must
    // stay untouched.
    target->SetPosition(Vec3(2, 0, -3));
    Frames(40);
    EXPECT_NEAR(X(), 8, 0.01);
    Frames(30);
    EXPECT_EQ(target->Position(), Vec3(10, 0, -3));
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(TweenTest, LoopsBySpeedAndByHand) {
    for (auto [loop, x] : {std::pair{Loop::Restart, 2.f}, {Loop::Yoyo, 4.f}, {Loop::Incremental, 6.f}}) {
        target->SetPosition(Vec2(1, 0));
        const Tween tween = Move({4, 0}, 2).Relative().BySpeed().SetLoops(Tween::endless, loop);
        // From 1, four units at speed 2 take 2 seconds, so 2.5 lies one unit into the second
        // round: 1 + 1 after a restart, 5 - 1 on the way back, 5 + 1 when rounds add up. The five
        // frames that follow must not move it.
        tween.GoTo(2.5f);
        Frames(5);
        EXPECT_FLOAT_EQ(X(), x);
        tween.Complete();
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Move({1, 0}, 0.1f);
    TweenRotate(owner, *target, 270, 1).SetEase(Ease::Linear).Unscaled();
    Frames(30);
    EXPECT_EQ(X(), 0);
    // The turn to 270 takes the short way, 90 degrees backwards, and is halfway at -45, which is
    // 315.
    EXPECT_NEAR(target->Angle(), 315, 0.1);
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTarget) {
    Transform* other = CreateObject("Other").transform;
    Move({1, 0}, 0.2f).OnComplete(Note(1));
    TweenScale(target, *other, 2, 0.2f).OnComplete(Note(2));
    // The first tween loses its owner and the second its target; neither may call OnComplete.
    Destroy(*owner->object);
    Destroy(*other->object);
    Wait(0.5);
    EXPECT_LT(X(), 0.2);
    EXPECT_THAT(marks, ElementsAre());
}

TEST_F(TweenTest, ArrivesOnTimeWhileItsEndIsRenewedEveryFrame) {
    const Tween tween = Move({1, 0}, 1);
    // Each update sets the time that is left until second 1, so the renewals must not postpone the
    // arrival.
    tween.OnUpdate([&] { tween.ChangeEnd(Vec2(5, 0), 1 - static_cast<float>(Time::Now())); });
    Frames(62);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, SequenceKeepsItsOrderAndMissesNoCallOfAnyRound) {
    const Sequence sequence(owner);
    sequence.AppendCallback(Note(1))
        .Append(Move({2, 0}, 1))
        .Join(TweenScale(owner, *target, 3, 0.5f).OnComplete(Note(2)))
        .AppendInterval(1)
        .Append(Move({4, 0}, 1))
        .AppendCallback(Note(3))
        .SetLoops(3);
    // A round lasts 3 seconds: a move to 2, a pause, a move to 4. At 2.5 the second move is
    // halfway, at 3; at 3.5 the next round is halfway to 2, at 1. Complete must then still make
    // the calls left in rounds two and three.
    Wait(2.5);
    EXPECT_NEAR(X(), 3, 0.05);
    Wait(1);
    EXPECT_NEAR(X(), 1, 0.05);
    sequence.Complete();
    EXPECT_EQ(X(), 4);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 1, 2, 3, 1, 2, 3));
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
    Sequence(owner).Append(Move({2, 0}, 1)).AppendInterval(1).SetLoops(Tween::endless, Loop::Yoyo);
    // The samples fall at 0.5, 1.5, 2.5 seconds and so on. The round of 2 seconds runs forwards,
    // backwards and forwards again, so the pause at 2 is met twice in a row.
    for (const float x : {1, 2, 2, 1, 1, 2}) {
        Wait(0.5);
        EXPECT_NEAR(X(), x, 0.05);
        Wait(0.5);
    }
}

TEST_F(TweenTest, KillingStopsStepsOnTheTargetAndASequenceFromWithin) {
    const Sequence sequence(owner);
    sequence.Append(Move({2, 0}, 1)).AppendCallback(Note(1)).AppendCallback([&] { sequence.Kill(); });
    sequence.AppendCallback(Note(2)).OnComplete(Note(3));
    Wait(0.5);
    // This stops the move at 1 but not the sequence around it, which still reaches its first
    // callback. The second callback kills the sequence, so marks 2 and 3 must not follow.
    KillTweens(*target);
    Wait(1);
    EXPECT_NEAR(X(), 1, 0.05);
    EXPECT_THAT(marks, ElementsAre(1));
}

}  // namespace
