/*
 * Measures how the drop moves in its water, ice and gas forms. The tests hold or press keys, let
 * frames pass, and compare position and velocity with set numbers. Positions and velocities are
 * read afresh from the current drop at each call, so they stay right after a test has replaced it.
 */
#include "engine/physics/body.h"
#include "support/sandbox.h"

namespace {

class Forms : public Sandbox {
protected:
    static Vec2 Position() { return Drop().GetPlayerPos(); }
    static Vec2 Velocity() { return Drop().parameter.rb2D->velocity; }

    void AddGround(std::string_view points) {
        // Doubled braces are literal ones to fmt; the single pair takes the points.
        Build(fmt::format(R"({{"template": "Terrain", "Spline": {{"points": {}}}}})", points));
    }

    /// The highest that the drop gets in this time.
    float Peak(double seconds) {
        // Starting from minus infinity lets heights below zero count. The result is a height in
        // the world, so callers subtract the start for the height of a jump.
        float peak = -infinity;
        for (int frame = 0; frame < seconds / frameTime; ++frame) {
            Frames(1);
            peak = std::max(peak, Position().y);
        }
        return peak;
    }
};

// The levels are built on these numbers.
TEST_F(Forms, WatersJumpKeepsItsHeightAndReach) {
    // The run-up comes first because the reach depends on the speed at take-off.
    Drive("key down D\nwait 0.3");
    const Vec2 start = Position();
    Drive("key press Space");
    EXPECT_NEAR(Peak(0.4) - start.y, 3.45, 0.05);
    // The reach is taken where the drop comes back to its starting height. Without that moment the
    // next check would mean nothing, hence the assertion.
    ASSERT_TRUE(WaitUntil([&] { return Position().y < start.y + 0.01f; }, 1));
    EXPECT_NEAR(Position().x - start.x, 5.4, 0.25);

    Drive("key up D\nwait 0.2");
    EXPECT_EQ(Velocity().x, 0);
}

TEST_F(Forms, WaterJumpsOnceJustAfterAnEdgeButNotLater) {
    for (const auto& [late, jumps] : {std::pair{0.05, true}, {0.3, false}}) {
        // Each round starts with a new drop just before the edge, so no jump or speed is carried
        // over.
        FreshDrop().transform->SetPosition(Vec2(48, 0.61f));
        Drive("key down D\nuntil PlayerFSM.parameter.isOnGround == false 2");
        Wait(late);
        Drive("key press Space\nframes 2");
        EXPECT_EQ(Velocity().y > 0, jumps) << late;
        // Whether or not the late jump worked, another press in the air must not lift the drop.
        Drive("wait 0.3\nkey press Space\nframes 2\nkey up D");
        EXPECT_LT(Velocity().y, 0) << "a second jump in the air";
    }
}

TEST_F(Forms, WaterRidesOverHillsAndSeamsWithoutCatching) {
    AddGround(R"([[3, -1], [3, 0, 2, 0], [10, 2, 3, 0], [17, 0, 2, 0], [17, -1]])");
    AddGround("[[20, -1], [20, 0], [25, 0], [25, -1]]");
    Drive("key down D\nwait 0.3");
    while (Position().x < 30) {
        const float before = Position().x;
        Wait(0.1);
        // This demands more than 6 units a second over each tenth. It also ends the loop: a drop
        // that is stuck would never reach x = 30.
        ASSERT_GT(Position().x - before, 0.6f) << "slowed at x = " << before;
    }
}

TEST_F(Forms, IceKeepsItsSpeedAndCannotJump) {
    Drive("key press J\nkey press Space");
    EXPECT_LT(Peak(0.3), 0.7);
    // A speed given from outside has to survive. Ice may not pull it down to a running speed
    // within 0.2 s.
    Drop().parameter.rb2D->velocity.x = 20;
    Drive("key down D\nwait 0.2");
    EXPECT_GT(Velocity().x, 15);
    Drive("key up D\nkey down A\nwait 0.7");
    EXPECT_LT(Velocity().x, -9);
}

TEST_F(Forms, GasRisesSinksAtAJumpAndIsHurtByGround) {
    AddGround("[[-3, 6], [3, 6], [3, 8], [-3, 8]]");
    Drive("key press L\nwait 1");
    EXPECT_NEAR(Velocity().y, 4.9, 0.2);
    // Space pushes gas down, clear of the ceiling at y = 6, so the health is still full here. Once
    // it has risen again, the touch costs one point with the drop's centre about 0.6 below the
    // ceiling.
    Drive("key press Space\nframes 2");
    EXPECT_LT(Velocity().y, -2);
    EXPECT_EQ(Drop().parameter.health, 2);
    Drive("until PlayerFSM.parameter.health == 1 3");
    EXPECT_NEAR(Position().y, 5.4, 0.2);
}

TEST_F(Forms, AForbiddenFormIsRefusedAndTheStartFormFallsBack) {
    LevelManager& level = LevelManager::Instance();
    level.statesChangeList[ButtonIndex(Ice)].b = false;
    Drive("key press J");
    EXPECT_TRUE(Drop().Is(Water));

    // Being under water refuses gas by itself; the list of allowed forms was changed for ice
    // alone.
    Drop().parameter.isUnderWater = true;
    Drive("key press L");
    EXPECT_TRUE(Drop().Is(Water));

    // The fallback tries water first, and gas when water is forbidden as well.
    level._startState = Ice;
    EXPECT_EQ(level.GetStartState(), Water);
    level.statesChangeList[ButtonIndex(Water)].b = false;
    EXPECT_EQ(level.GetStartState(), Gas);
}

TEST_F(Forms, OnlyWaterKeepsACharge) {
    Drop().Charge(1);
    Drive("key press K\nwait 0.5");
    // What is left of one second after the wait of 0.5 and the few frames of the key press.
    EXPECT_NEAR(Drop().ChargeStateDuration(), 0.47, 0.04);
    EXPECT_TRUE(Drop().parameter.chargeUi->IsActive());
    Drive("key press J");
    EXPECT_FALSE(Drop().IsCharged());
    EXPECT_FALSE(Drop().parameter.chargeUi->IsActive());
}

TEST_F(Forms, ADirectionHeldWhileControlIsAwayCountsWhenItReturns) {
    Drop().SetControl(false);
    Drive("key down A\nwait 0.3");
    EXPECT_EQ(Position().x, 0);
    // No new key event follows, so the drop must look at what is held now and not wait for a
    // press.
    Drop().SetControl(true);
    Wait(0.5);
    EXPECT_LT(Position().x, -2);
}

}  // namespace
