/*
 * Shoots charge orbs at the electric devices and checks how each one reacts, and when. Place
 * spawns a device and returns its component, Shoot launches an orb, and Hit drops one through a
 * terminal and waits. The waits are part of each case, because cool-downs, movements and the time
 * a platform stays open are measured against them.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/devices/electric/charge.h"
#include "game/devices/electric/electric_count_mechanism.h"
#include "game/devices/electric/electric_generator.h"
#include "game/devices/electric/electric_mechanism.h"
#include "game/devices/electric/electric_platform.h"
#include "game/devices/electric/electric_storage_device.h"
#include "support/sandbox.h"

namespace {

class Electric : public Sandbox {
protected:
    template <class Device>
    static Device& Place(const Template& source, Vec2 position) {
        return *Spawn(source, position).GetComponent<Device>();
    }

    static Ref<Charge> Shoot(Vec2 from, Vec2 velocity) {
        auto& orb = Place<Charge>("Charge", from);
        orb.chargeRd->velocity = velocity;
        return orb;
    }

    /// Drops an orb through the terminal into the ground.
    void Hit(const Ref<Collider>& terminal, double seconds = 0.4) {
        // The orb starts 0.8 above the terminal at 10 units per second and reaches its middle
        // after about 0.08 seconds. The rest of the wait is for the device.
        Shoot(Vec2(terminal->transform->Position()) + Vec2(0, 0.8f), {0, -10});
        Wait(seconds);
    }
};

TEST_F(Electric, OnlyWaterCatchesAnOrb) {
    for (auto [form, catches] : {std::pair{Water, true}, {Ice, false}, {Gas, false}}) {
        auto& drop = FreshDrop(form);
        // The orb appears at rest inside the drop, so the form alone decides the outcome.
        const auto orb = Shoot(drop.GetPlayerPos(), {0, 0});
        Wait(0.1);
        EXPECT_EQ(drop.IsCharged(), catches) << EnumName(form);
        // A caught orb is destroyed, which empties the Ref.
        EXPECT_EQ(!orb, catches) << EnumName(form);
    }
}

TEST_F(Electric, AGeneratorLaunchesUnlessHeldAndAFieldPushesItsOrbOnce) {
    auto& generator = Place<ElectricGenerator>("ElectricGenerator", {5, 3});
    generator.transform->SetAngle(-90);
    Spawn("ElectricArea", {10, 3});
    generator.isEditorMode = true;
    Wait(3);
    generator.isEditorMode = false;
    // The three seconds on hold do not count towards the launch: the orb comes between 1.9 and 2.9
    // seconds after the release.
    Wait(1.9);
    EXPECT_FALSE(FindFirst<Charge>());
    Wait(1);
    ASSERT_EQ(FindAll<Charge>().size(), 1u);
    // A second push by the field would take the velocity away from (5, 10).
    EXPECT_LT(Distance(FindFirst<Charge>()->chargeRd->velocity, Vec2(5, 10)), 0.01f);
}

TEST_F(Electric, TheOppositeTerminalStopsAMechanismBeforeItReversesIt) {
    auto& mechanism = Place<ElectricMechanism>("ElectricMechanism", {5, 0});
    Transform& lift = *Spawn("Mirror", {15, 5}).transform;
    mechanism.targetTransform = lift;
    mechanism.moveOffset = {0, 1, 0};
    Wait(1);

    Hit(mechanism.negativeCollider, 1);
    EXPECT_NEAR(lift.Position().y, 6, 0.1);
    // The camera has left its place for the lift at x = 15.
    EXPECT_GT(Camera::Main()->transform->Position().x, 10);
    // The first opposite hit only takes the charge away. It needs the next one to send the lift
    // down.
    Hit(mechanism.positiveCollider);
    EXPECT_FALSE(mechanism.IsCharged());
    Hit(mechanism.positiveCollider, 5);
    EXPECT_NEAR(lift.Position().y, 3, 0.1);
    EXPECT_EQ(Camera::Main()->transform->LocalPosition(), Vec3(0, 0, -10));
}

TEST_F(Electric, ACounterHoldsItsTargetOnlyWhileFull) {
    auto& counter = Place<ElectricCountMechanism>("ElectricCountMechanism", {5, 0});
    Transform& door = *Spawn("Mirror", {15, 5}).transform;
    counter.targetTransform = door;
    counter.maxNumber = 2;
    counter.deltaPos = {2, 0};
    counter.deltaAngle = 30;

    // The count goes 0, still 0, then 1, and the hit 0.1 seconds later is ignored. Two more hits
    // bring only one step, since the counter is full at 2.
    Hit(counter.negativeCollider);
    Hit(counter.positiveCollider, 0.1);
    Hit(counter.positiveCollider);
    EXPECT_EQ(counter.nowNumber, 1) << "not below zero, and not within the cool-down";
    Hit(counter.positiveCollider);
    Hit(counter.positiveCollider, 1);
    EXPECT_EQ(counter.nowNumber, 2);
    EXPECT_NEAR(door.Position().x, 17, 0.01);
    // A deltaAngle of 30 turns the door clockwise, from 0 to 330.
    EXPECT_NEAR(door.Angle(), 330, 0.01);
    Hit(counter.negativeCollider, 1);
    EXPECT_NEAR(door.Position().x, 15, 0.01);
    // Compared as a difference of angles, so that 0 and 360 count as the same.
    EXPECT_NEAR(DeltaAngle(door.Angle(), 0), 0, 0.01);
}

TEST_F(Electric, APlatformEatsOneOrbAndThenLetsOrbsAndDropsThroughForAWhile) {
    auto& platform = Place<ElectricPlatform>("ElectricPlatform", {3, 1.5f});
    // D stays down for the rest of the test, so the drop walks on by itself once the platform lets
    // it.
    Drive("key down D\nwait 0.6");
    EXPECT_LT(Drop().GetPlayerPos().x, 3);
    const auto first = Shoot({5, 2.5f}, {-10, 0});
    Wait(0.8);
    EXPECT_FALSE(first);
    EXPECT_GT(Drop().GetPlayerPos().x, 4);
    // Fired while the platform is open, so this orb must come through and still exist at the end.
    const auto second = Shoot({5, 2.5f}, {-10, 0});
    Wait(2.5);
    EXPECT_TRUE(second);
    EXPECT_FALSE(platform.IsElectric());
}

TEST_F(Electric, AStoreTakesAChargeAndGivesItBackToWaterOnly) {
    auto& store = Place<ElectricStorageDevice>("ElectricStorageDevice", {5, 0});
    // Puts the drop at the store and then away from it, so that each visit is a new arrival, and
    // returns whether the store is full and whether the drop is charged.
    const auto visit = [&](StateType form) {
        Drop().TransitionState(form, true);
        for (const float x : {5.f, 0.f}) {
            Drop().transform->SetPosition(Vec2(x, 0.7f));
            Wait(0.2);
        }
        return std::pair(store.IsFull(), Drop().IsCharged());
    };
    EXPECT_EQ(visit(Water), std::pair(false, false));
    Drop().Charge(5);
    // The visits build on each other: the store takes the charge from water, keeps it when ice
    // comes by and hands it back to the next water.
    EXPECT_EQ(visit(Water), std::pair(true, false));
    EXPECT_EQ(visit(Ice), std::pair(true, false));
    EXPECT_EQ(visit(Water), std::pair(false, true));
}

}  // namespace
