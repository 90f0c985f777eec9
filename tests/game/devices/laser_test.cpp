/*
 * Sends beams at drops, pools, mirrors, changers and receivers, and checks the path in linePoints
 * or what the beam sets off. Beam and Receiver build the usual setup, and Heading turns two
 * neighbouring points of a path into an angle. A beam follows its surroundings over time, so each
 * change is followed by a wait before the path is read.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/devices/laser/ray_change.h"
#include "game/devices/laser/ray_control.h"
#include "game/devices/laser/ray_emission.h"
#include "support/sandbox.h"

namespace {

using enum RayType;

class Laser : public Sandbox {
protected:
    /// A steady beam that starts there, at this angle from +x.
    static RayEmission& Beam(Vec2 from, float degrees, RayType type = Green) {
        auto& emitter = *Spawn("RayEmission", from).GetComponent<RayEmission>();
        emitter.rayType = type;
        // An unturned emitter shoots upwards, so a beam along +x needs -90.
        emitter.transform->SetAngle(degrees - 90);
        // Turning the emitter also moves its rayPosition, so the shift to the wanted start has to
        // come after the angle.
        emitter.transform->Translate(from - Vec2(emitter.rayPosition->Position()));
        return emitter;
    }

    /// Its sensor is at (15, 1.5), and it raises a platform from y = 5 to 8.
    static RayControl& Receiver(SwitchMushroomV2::SwitchType mode) {
        auto& receiver = *Spawn("RayControl", {15, 0}).GetComponent<RayControl>();
        receiver._switchType = mode;
        receiver.targetTransform = Spawn("Mirror", {25, 5}).transform;
        receiver.deltaPos = {0, 3};
        return receiver;
    }

    static float Heading(const RaySource& source, size_t segment) {
        // Segment n runs from point n to point n + 1, and at() throws if the path is shorter.
        return AngleOf(source.linePoints.at(segment + 1) - source.linePoints.at(segment));
    }
};

TEST_F(Laser, WaterBendsABeamIceReflectsItAndGasLetsItThrough) {
    // Half a radius above the centre, the beam meets the drop at 30 degrees.
    const float inside = Degrees(std::asin(0.5f / 1.33f));
    for (auto [form, heading] : {std::pair{Water, -2 * (30 - inside)}, {Ice, 120.f}, {Gas, 0.f}}) {
        auto& drop = FreshDrop(form);
        Wait(0.5);
        drop.SetControl(false);
        // A quarter of the drop's size is half its radius.
        const auto& beam = Beam(Vec2(drop.GetPlayerPos()) + Vec2(-4, drop.ReturnPlayerSize() / 4), 0);
        Wait(0.1);
        // The last segment is the one that counts, after everything the drop did to the beam.
        EXPECT_NEAR(Heading(beam, beam.linePoints.size() - 2), heading, 1) << EnumName(form);
    }
}

TEST_F(Laser, ABeamBendsIntoAndOutOfAPoolAndNotAtADropsExitEdge) {
    const Rect pool = Spawn("Water", {10, 8}).GetComponent<Collider>()->Bounds();
    const auto& beam = Beam({pool.min.x + 1, pool.max.y + 1}, -45);
    Wait(0.1);
    // Start, entry, exit and end make three segments.
    ASSERT_EQ(beam.linePoints.size(), 4u);
    // At 45 degrees, asin(0.707 / 1.33) is about 32.1 from the vertical, a heading of -57.9. The
    // beam leaves the pool parallel to the way it came.
    EXPECT_NEAR(Heading(beam, 1), Degrees(std::asin(std::sin(Radians(45)) / 1.33f)) - 90, 0.1);
    EXPECT_NEAR(Heading(beam, 2), -45, 0.1);

    const Vec2 end = beam.linePoints.back();
    const Vec2 inPool = Lerp(beam.linePoints[1], beam.linePoints[2], 0.5f);
    Drop().SetControl(false);
    // With its collider off, the drop stands 0.3 beside the stretch of beam in the pool and must
    // not move the beam's end.
    Drop().GetComponent<Collider>()->SetEnabled(false);
    Drop().transform->SetPosition(inPool + Vec2(0.3f, 0));
    Wait(0.1);
    EXPECT_LT(Distance(beam.linePoints.back(), end), 0.01f);
}

TEST_F(Laser, OnlyARedBeamHurtsAndAChangerDecidesWhatIsRed) {
    for (auto [sent, prism, hurts] :
         {std::tuple{Red, None, true}, {Green, None, false}, {Red, Green, false}, {Green, Red, true}}) {
        auto& drop = FreshDrop();
        const int health = drop.parameter.health;
        // The changer stands between the emitter at x = -6 and the drop, so the beam passes
        // through it first. With None it leaves the colour as it is.
        auto& changer = *Spawn("RayChange", {-3, 0}).GetComponent<RayChange>();
        changer.rayChangeType = prism;
        auto& beam = Beam({-6, 0.6f}, 0, sent);
        Wait(0.2);
        EXPECT_EQ(drop.parameter.health < health, hurts) << EnumName(sent) << EnumName(prism);
        beam.ChangeRayType(None);
        Wait(0.05);
        // The changer has a path of its own, which must vanish when no beam feeds it any more.
        EXPECT_TRUE(changer.linePoints.empty());
    }
}

TEST_F(Laser, ABeamBetweenMirrorsEndsAfterFifteenSegmentsAndIgnoresSensors) {
    Spawn("Mirror", {5, 3});
    Spawn("Mirror", {5, 5});
    Spawn("ElectricArea", {5, 6}).SetLayer("Ground");
    // Two degrees off the vertical, the beam bounces up and down between the mirrors with little
    // drift, so only the limit ends it.
    const auto& beam = Beam({4.3f, 3.5f}, 88);
    // The emitter's own body would otherwise be in reach of the returning beam.
    beam.transform->Find("Solid")->object->SetActive(false);
    Wait(0.1);
    // Fifteen segments have sixteen points.
    EXPECT_EQ(beam.linePoints.size(), 16u);
}

TEST_F(Laser, AReceiverLatchesOrLetsGoAndRefusesTheWrongColour) {
    using enum SwitchMushroomV2::SwitchType;
    // The beam is green. None accepts it and OneTouch keeps the platform at 8. Hold lets it back
    // to 5 once the beam is off. A receiver set to Red never moves.
    for (auto [mode, accepted, lit, after] :
         {std::tuple{OneTouch, None, 8, 8}, {Hold, Green, 8, 5}, {OneTouch, Red, 5, 5}}) {
        FreshDrop();
        auto& receiver = Receiver(mode);
        receiver.rayType = accepted;
        auto& beam = Beam({5, 1.5f}, 0);
        const auto heightAfter = [&](double seconds) {
            Wait(seconds);
            return receiver.targetTransform->Position().y;
        };
        // The receiver reacts with a delay: after 0.4 seconds nothing has moved, neither when the
        // beam comes nor when it goes.
        EXPECT_EQ(heightAfter(0.4), 5);
        EXPECT_EQ(heightAfter(1.5), lit);
        beam.ChangeRayType(None);
        EXPECT_EQ(heightAfter(0.4), lit);
        EXPECT_EQ(heightAfter(1.5), after);
    }
}

TEST_F(Laser, AReceiversRingKeepsTheTintOfTheLastBeamThatReachedIt) {
    using enum SwitchMushroomV2::SwitchType;
    for (auto mode : {OneTouch, Hold}) {
        FreshDrop();
        auto& receiver = Receiver(mode);
        Wait(0.1);
        const Color idle = receiver.raySprite->color;
        auto& beam = Beam({5, 1.5f}, 0);
        Wait(1);
        EXPECT_EQ(receiver.raySprite->color, Color::Green()) << EnumName(mode);
        beam.ChangeRayType(None);
        Wait(1);
        // The beam has been off for a second, yet the ring does not return to its idle colour, not
        // even in Hold mode.
        EXPECT_EQ(receiver.raySprite->color, Color::Green()) << EnumName(mode);
        EXPECT_NE(receiver.raySprite->color, idle) << EnumName(mode);
    }
}

TEST_F(Laser, AnEmitterKeepsCyclingInTheColourThatItsReceiverGivesIt) {
    auto& pulse = Beam({-10, 2}, 90, Red);
    pulse.notRayTime = 1;
    auto& receiver = Receiver(SwitchMushroomV2::SwitchType::Hold);
    receiver.rayControlTarget = RayControl::RayControlTarget::控制激光;
    receiver.targetRayEmission = pulse;
    receiver.targetRayType = Green;
    const auto phases = [&] {
        std::vector<RayType> seen;
        for (int second = 0; second < 6; ++second) {
            // Samples fall in the middle of each second, away from the changes of phase. The cycle
            // is one second of warning, three of beam and one of pause, so the sixth sample equals
            // the first.
            Wait(0.5);
            seen.push_back(pulse.rayType);
            Wait(0.5);
        }
        return seen;
    };
    EXPECT_EQ(phases(), (std::vector{PreRed, Red, Red, Red, None, PreRed}));
    Beam({5, 1.5f}, 0);
    Wait(0.5);
    // Six seconds in, the old cycle would be at its beam. PreGreen comes first because the
    // receiver starts the cycle anew.
    EXPECT_EQ(phases(), (std::vector{PreGreen, Green, Green, Green, None, PreGreen}));
}

}  // namespace
