/*
 * Runs the drop through the water, levers and switches of the fluid gallery and measures what
 * becomes of the water surfaces. Most cases go through Push, which sends the drop against a lever,
 * takes it away and waits, and then through ExpectTank, which checks the shared tank. The results
 * build on each other within a test, so the order of the pushes matters.
 */
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/water_surface.h"
#include "game/devices/fluid/fluid_change_area_v2.h"
#include "game/progression/life_leaf_manager.h"
#include "support/sandbox.h"

namespace {

class Fluids : public Sandbox {
protected:
    Fluids() { Open("fluid_gallery"); }

    static void Put(StateType form, Vec2 place) {
        Drop().TransitionState(form, true);
        Drop().transform->SetPosition(place);
        // Without this the drop would carry the speed of its last run into the new place.
        Drop().parameter.rb2D->velocity = Vec2(0);
    }

    /// Runs into a lever from one side for a moment, and waits for the water.
    void Push(std::string_view lever, float direction, StateType form = Ice) {
        // Starts 2.2 units before the lever: at x - 2.2 for a run to the right, at x + 2.2 for one
        // to the left.
        Put(form, {FindObject(lever)->transform->Position().x - 2.2f * direction, 0.62f});
        Drive(direction > 0 ? "key down D\nwait 0.45\nkey up D" : "key down A\nwait 0.45\nkey up A");
        Put(Water, {0, 0.62f});
        Wait(2);
    }

    void ExpectTank(float height) {
        EXPECT_NEAR(tank->Size().y, height, 0.05);
        // The tank grows from a fixed floor at y = 6, so a height of 4 puts its middle at 8.
        EXPECT_NEAR(tank->transform->Position().y - tank->Size().y / 2, 6, 0.01);
        EXPECT_EQ(tank->object->IsActive(), height > 0);
    }

    static Ref<WaterSurface> Surface(std::string_view name) {
        return FindObject(name)->GetComponent<WaterSurface>();
    }

    // The constructor has opened the gallery by now, so the tank can be found.
    void SetUp() override { tank = Surface("Tank"); }

    Ref<WaterSurface> tank;
};

TEST_F(Fluids, IceFloatsWaterSinksAndSwimsOut) {
    Put(Ice, {7, 2});
    EXPECT_TRUE(WaitUntil([] { return std::abs(Surface("Pool")->RippleAt(3.5f)) > 0.02f; }, 2));
    Wait(5);
    EXPECT_NEAR(Drop().GetPlayerPos().y, -1, 0.1);
    EXPECT_NEAR(Drop().parameter.rb2D->velocity.y, 0, 0.05);
    EXPECT_EQ(Drop().parameter.health, 3);

    // Turned back into water, the drop sinks, and four strokes have to bring it out over the
    // surface.
    Drive("key press K\nuntil PlayerFSM.position.y < -4.5 3");
    for (int stroke = 0; stroke < 4; ++stroke) {
        Drive("key press Space\nwait 0.25");
    }
    Drive("until PlayerFSM.position.y > 2.5 1");
}

TEST_F(Fluids, GasCondensesAndABeamFindsTheOutlineAfterAResize) {
    // The gas starts below the tank's floor at y = 6, rises into it and becomes water there.
    Put(Gas, {0, 5});
    EXPECT_TRUE(WaitUntil([] { return Drop().Is(Water) && Drop().parameter.isUnderWater; }, 2));
    tank->SetSize({3, 2});
    Frames(1);
    // The ray starts inside the tank. The expected 1.51 is half of the new width of 3 plus 0.01.
    EXPECT_NEAR(Physics::Raycast({1, 7}, {1, 0}, 9, {"Air"}).point.x, 1.51, 0.005);
}

TEST_F(Fluids, TwoDeadlyLiquidsTakeOneLeafFromAnInvincibleDrop) {
    Spawn("DeadlyWater", {18.5f, -2.5f});
    LifeLeafManager::Instance().AddLifeLeafCount(5);
    // The invincibility lasts 10 seconds and the test less than 4, so it covers the whole dive.
    Drop().StartInvincible(10);
    Put(Water, {18, 0.5f});
    Wait(0.8);
    EXPECT_LT(Drop().GetPlayerPos().y, -0.8);
    EXPECT_EQ(Drop().DeathCount(), 0);
    Wait(3);
    // Touching two liquids must cost one leaf, not two, and bring the drop back to the start.
    EXPECT_EQ(Drop().DieForLeavesCount(), 1);
    EXPECT_TRUE(Drop().canControl);
    EXPECT_THAT(Drop().GetPlayerPos(), IsNear(Vec2(0, 0.6f), 0.1));
}

TEST_F(Fluids, OnlyIceThrowsALeverAndAOneShotStaysThrown) {
    Push("Lever", 1, Water);
    ExpectTank(2);
    Push("Lever", 1);
    ExpectTank(0);
    Push("Lever", -1);
    ExpectTank(0);
}

TEST_F(Fluids, ARepeatingLeverMovesTwoWatersBothWays) {
    // A second push the same way changes nothing, so the heights go 4, 4, 2, 2, 4.
    for (const auto& [direction, height] : {std::pair{1, 4}, {1, 4}, {-1, 2}, {-1, 2}, {1, 4}}) {
        Push("RepeatingLever", direction);
        ExpectTank(height);
        EXPECT_NEAR(Surface("Twin")->Size().x, height + 2, 0.05);
    }
}

TEST_F(Fluids, AStepLeverGoesUpItsListAndDownAgain) {
    // From a height of 2 the lever climbs through 3, 4 and 5. Pushes the other way go back through
    // the same heights to 2, from where it climbs again.
    for (const auto& [direction, height] :
         {std::pair{1, 3}, {1, 4}, {1, 5}, {-1, 4}, {-1, 3}, {-1, 2}, {1, 3}}) {
        Push("StepLever", direction);
        ExpectTank(height);
    }
}

TEST_F(Fluids, GlobalUsesBeyondTheListChangeNothing) {
    // The direction plays no part here: the first use gives 3, the second 5, and further uses
    // leave it there.
    for (const auto& [direction, height] : {std::pair{1, 3}, {-1, 5}, {1, 5}, {-1, 5}}) {
        Push("GlobalLever", direction);
        ExpectTank(height);
    }
    EXPECT_EQ(LevelManager::Instance().handleTimes, 3);
}

TEST_F(Fluids, AWaterSwitchDrainsRefillsAndIsTakenOver) {
    Push("WaterSwitch", 1, Water);
    ExpectTank(2);
    Push("WaterSwitch", 1);
    ExpectTank(0);
    Push("WaterSwitch", -1);
    // The way back leads to 3, not to the height of 2 from before the draining.
    ExpectTank(3);

    auto& first = *FindFirst<FluidChangeAreaV2>();
    auto& second = *Spawn("WaterSwitch", {30, 0}).GetComponent<FluidChangeAreaV2>();
    second.water = tank;
    // Comes after water is assigned, because the second switch has no tank to measure before that.
    second.InitOriSize();
    first.ChangeWaterArea(true);
    Wait(0.2);
    // The second switch acts 0.2 seconds after the first on the same tank, and its height of 5
    // must win.
    second.ChangeWaterArea(true);
    Wait(2);
    ExpectTank(5);
    second.ChangeWaterArea(false);
    Wait(1);
    ExpectTank(5);
}

}  // namespace
