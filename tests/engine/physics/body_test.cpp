/*
 * Plays small scenes through the engine's steps and checks where bodies end up, what they weigh
 * and how many contacts they count. A test builds its objects from JSON fragments, hangs code on a
 * probe's onStep or onFrame, lets time pass with Wait and then compares positions. Loops call
 * Restart before they build, so that one pass leaves nothing behind for the next. Many expected
 * numbers follow from the shared shapes: the floor's top is at y = 0, a ball's radius is 0.6 and a
 * crate's half side is 0.5. Several tests first wait until a body sleeps, because what they check
 * is how a sleeper reacts.
 */
#include "engine/physics/hinge.h"
#include "physics_test.h"

using namespace engine;

namespace {

using Bodies = PhysicsTest;

// A closed outline whose top is level at y = 0, climbs to 2 between x = -6 and 0, stays there
// until 4 and is back at 0 from x = 10 on.
constexpr std::string_view hill = R"("SplineCollider": {}, "Spline": {"points":
    [[-30, -5], [30, -5], [30, 0], [10, 0], [4, 2], [0, 2], [-6, 0], [-30, 0]]})";

TEST_F(Bodies, ABallThatIsRescaledAndTurnedEveryStepRunsOverSlopesWithOneContact) {
    for (const float mirror : {1.f, -1.f}) {
        Restart();
        // A mirror of -1 swaps the steep and the gentle slope and also reverses the direction in
        // which the outline's points run.
        Make({0, 0}, hill).transform.SetLocalScale(Vec3(mirror, 1, 1));
        const Thing ball = Ball({-20, 0.6f});
        ball.probe.onStep = [&] {
            const float wobble = std::sin(static_cast<float>(Time::Now()) * 5);
            ball.transform.SetLocalScale(Vec3(1 + 0.03f * wobble, 1, 1));
            ball.transform.SetAngle(20 * wobble);
            // Setting the speed anew in each step makes up for what the slopes take, so 10 seconds
            // at 4 carry the ball from -20 to about 20, past the whole hill.
            ball.body->velocity.x = 4;
        };
        Wait(10);
        EXPECT_GT(ball.Position().x, 18);
        EXPECT_NEAR(ball.Position().y, 0.6, 0.04);
        // One enter for the whole run means that neither the corners of the hill nor the constant
        // rescaling may end the contact and begin it again.
        EXPECT_EQ(ball.probe.enters, 1);
        // The area is 3.14 * 0.6 * 0.6 = 1.13, times the density of 5 makes 5.65. The tolerance
        // leaves room for the 3 percent by which the width wobbles.
        EXPECT_NEAR(ball.body->Mass(), 5.65, 0.2);
    }
}

TEST_F(Bodies, ABallDoesNotCatchOnTheSeamsBetweenBoxes) {
    for (int x = 0; x < 25; ++x) {
        // The boxes touch side by side with their tops at y = 0 and reach to x = 24.5, so the ball
        // is still on the row when it arrives at 20.
        Make(Vec2(x, -0.5f), R"("BoxCollider": {})");
    }
    const Thing ball = Ball({0, 0.61f});
    float highest = 0;
    ball.probe.onStep = [&] {
        ball.body->velocity.x = 10;
        // Keeps the peak of the whole run, since a hop at a seam would be over by the time of the
        // final check.
        highest = std::max(highest, ball.Position().y);
    };
    Wait(2);
    EXPECT_NEAR(ball.Position().x, 20, 0.5);
    EXPECT_LT(highest, 0.65);
}

TEST_F(Bodies, NothingTunnelsAtAHundredUnitsASecond) {
    for (const std::string_view ground :
         {hill, std::string_view(R"("EdgeCollider": {"points": [[-30, 0], [30, 0]]})"),
          std::string_view(R"("Body": {"kind": "Kinematic"}, "BoxCollider": {"size": [60, 0.05]})")}) {
        // At about 50 steps a second the shot moves 2 units a step, far more than its own width of
        // 0.2. The three heights let it meet the ground at different fractions of a step: 4.9, 5.6
        // and 6.2 units of fall are 2.45, 2.8 and 3.1 steps.
        for (const float height : {5.f, 5.7f, 6.3f}) {
            Restart();
            Make({0, 0}, ground);
            const Thing shot =
                Make({-20, height}, R"("Body": {"velocity": [0, -100]}, "CircleCollider": {"radius": 0.1})");
            Wait(0.3);
            EXPECT_NEAR(shot.Position().y, 0.1, 0.05) << ground;
            // The shot falls, yet the expected y is positive: the relative velocity is that of the
            // ground as seen from the shot. The normal likewise points from the ground to the
            // shot.
            EXPECT_NEAR(shot.probe.impact.y, 100, 1) << ground;
            EXPECT_THAT(shot.probe.normal, IsNear(Vec2(0, 1), 0.001));
        }
    }
}

TEST_F(Bodies, OnlyAColliderThatSendsForcePushes) {
    // Where both have come to rest first, the crate must still be spared from the first touch.
    for (const bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled" : "at once");
        Restart();
        Floor();
        const Thing crate = Crate({3, 0.51f});
        const Thing ball = Ball({0, 0.6f});
        if (settled) {
            Wait(1);
            ASSERT_TRUE(crate.body->IsSleeping());
        }
        // The crate is on the layer Ground, so the ball still collides with it but may not push
        // it.
        ball.collider->forceSendLayers = ~LayerMask{"Ground"};
        ball.probe.onStep = [&] { ball.body->velocity.x = 5; };
        Wait(2);
        EXPECT_NEAR(crate.Position().x, 3, 0.001);
        // The crate's left side is at 3 - 0.5 = 2.5, and the ball's centre stops its radius of 0.6
        // short of that.
        EXPECT_NEAR(ball.Position().x, 1.9, 0.03);
        // One enter is for the floor and one for the ball.
        EXPECT_EQ(crate.probe.enters, 2);

        ball.collider->forceSendLayers = LayerMask::All();
        Wait(1);
        EXPECT_GT(crate.Position().x, 6);
        // Being pushed along must not break the contact with the ball or with the floor.
        EXPECT_EQ(crate.probe.exits, 0);
    }
}

enum class MovedBy { MovePosition, InStep, InFrame };

TEST_F(Bodies, ARiderStaysPutOnAPlatformHoweverEitherIsMoved) {
    for (const MovedBy how : {MovedBy::MovePosition, MovedBy::InStep, MovedBy::InFrame}) {
        // A rider that follows is moved by its own onStep. With friction 1 the contact drags it as
        // well, and the two must not add up. The rider that does not follow gets a platform that
        // moves only up and down.
        for (const auto& [follows, friction] : {std::pair{true, 0.f}, {true, 1.f}, {false, 0.f}}) {
            SCOPED_TRACE(fmt::format("how {}, follows {}, friction {}", int(how), follows, friction));
            Restart();
            // Without a Body the platform is a bare collider moved by its transform. MovePosition
            // needs the Body, so only the other two ways get one.
            const Thing platform =
                Make({0, -0.5f}, how == MovedBy::InStep
                                     ? R"("BoxCollider": {"size": [4, 1]})"
                                     : R"("BoxCollider": {"size": [4, 1]}, "Body": {"kind": "Kinematic"})");
            const Thing ball = Ball({0, 0.6f});
            ball.collider->friction = friction;
            Wait(1);
            ASSERT_TRUE(ball.body->IsSleeping());

            Vec2 velocity(follows ? 3 : 0, 5);
            (how == MovedBy::InFrame ? platform.probe.onFrame : platform.probe.onStep) = [&] {
                const Vec2 next = platform.Position() + velocity * Time::Delta();
                how == MovedBy::MovePosition ? platform.body->MovePosition(next)
                                             : platform.transform.SetPosition(next);
            };
            Vec2 last = platform.Position();
            ball.probe.onStep = [&, follows = follows] {
                // std::exchange hands back the position of the previous step and stores the
                // current one, so the difference is what the platform moved in between.
                const Vec2 displacement = platform.Position() - std::exchange(last, platform.Position());
                ball.transform.Translate(follows ? displacement : Vec2(0));
            };
            // The factor applies after each wait: a second at (3, 5), one back at (-3, -5), one at
            // (3, 5) again, and a last one at rest in which the ball can settle.
            for (const float turn : {-1.f, -1.f, 0.f, 0.f}) {
                Wait(1);
                velocity *= turn;
            }
            // Half the platform's height of 1 and the ball's radius of 0.6 make 1.1.
            EXPECT_THAT(ball.Position() - platform.Position(), IsNear(Vec2(0, 1.1f), 0.15));
            EXPECT_EQ(ball.probe.exits, 0);
        }
    }
}

TEST_F(Bodies, ABodyBelowAMovingBodyKeepsItsOwnPlace) {
    Floor();
    const Thing crate = Crate({0, 0.51f});
    const Thing carrier =
        Make({0, 9}, R"("Body": {"kind": "Kinematic", "velocity": [2, 1], "angularVelocity": 30})");
    // The carrier travels 6 across and 3 up and turns by 90 degrees in the 3 seconds. As a child
    // the crate would be swept along if its body did not hold its own place in the world.
    crate.transform.SetParent(&carrier.transform);
    Wait(3);
    EXPECT_THAT(carrier.Position(), IsNear(Vec2(6, 12), 0.06));
    EXPECT_THAT(crate.Position(), IsNear(Vec2(0, 0.51f), 0.02));
    // DeltaAngle compares across the wrap, since an angle slightly below zero reads as nearly 360.
    EXPECT_NEAR(DeltaAngle(0, crate.transform.Angle()), 0, 0.5);
}

TEST_F(Bodies, ASleeperFallsWhenItsGroundGoes) {
    // Each entry takes the floor away from under the crate by another route: component, trigger
    // flag, layers, place or size. Moved to x = 500, the floor of width 200 begins at 400, far
    // from the crate at 0.
    const std::function<void(const Thing&)> removals[] = {
        [](const Thing& floor) { floor.collider->SetEnabled(false); },
        [](const Thing& floor) { floor.collider->SetTrigger(true); },
        [](const Thing& floor) { floor.collider->SetExcludeLayers({"Ground"}); },
        [](const Thing& floor) { floor.object.SetLayer("Air"); },
        [](const Thing& floor) { floor.transform.SetPosition(Vec2(500, 0)); },
        [](const Thing& floor) { floor.transform.SetLocalScale(0); }};
    for (const auto& remove : removals) {
        Restart();
        const Thing floor = Floor();
        const Thing crate = Crate({0, 0.51f});
        Wait(1);
        ASSERT_TRUE(crate.body->IsSleeping());
        remove(floor);
        Wait(1);
        // The difference of the addresses is the index of the removal, which names the failing one
        // in the message.
        EXPECT_LT(crate.Position().y, -3) << &remove - removals;
        // However the ground goes, a contact that was begun must also be ended.
        EXPECT_EQ(crate.probe.exits, crate.probe.enters) << &remove - removals;
    }
}

// Steps pass a body by while it lies still, so each of these must stir it, and what Box2D stirs along.
TEST_F(Bodies, ASleeperWakesToWhateverStirsIt) {
    using Stir = std::function<void(const Thing& crate, const Thing& support)>;
    // One way of disturbing a sleeping stack of two crates: stir gets the lower crate and the
    // support, and the two positions are compared after a second.
    struct Case {
        std::string_view name;
        Stir stir;
        Vec2 crate;  ///< Where it is a second later,
        Vec2 top;    ///< and the crate that lay on it.
    };
    const Case cases[] = {
        {"kind and velocity",
         [](const Thing& crate, const Thing&) {
             crate.body->kind = BodyKind::Kinematic;
             // The upper crate starts from rest and friction has to bring it up to speed, so it
             // ends 0.12 behind.
             crate.body->velocity = {1, 0};
         },
         {1, 0.51f},
         {0.88f, 1.53f}},
        {"gravity",
         [](const Thing& crate, const Thing&) { crate.body->gravityScale = -3; },
         {0, 5.52f},
         {0, 6.53f}},
        {"force",
         [](const Thing& crate, const Thing&) {
             // Up go 4 * 9.81 on a crate of mass 1 and down go 2 * 9.81 for the weight of both,
             // which leaves 9.81 for each and a climb of about 5 in a second. The gravity case
             // comes to the same: (3 - 1) / 2 = 1.
             crate.probe.onStep = [&crate] { crate.body->AddForce({0, 4 * 9.81f}); };
         },
         {0, 5.52f},
         {0, 6.53f}},
        {"destination",
         [](const Thing& crate, const Thing&) {
             // The lower crate is pulled away so quickly that the upper one drops straight down
             // and lands on the support at x = 0.
             crate.body->MovePosition({3, 0.51f});
         },
         {3, 0.51f},
         {0, 0.51f}},
        {"transform",
         [](const Thing& crate, const Thing&) { crate.transform.SetPosition(Vec2(-4, 3)); },
         {-4, 0.51f},
         {0, 0.51f}},
        {"parent moved",
         [](const Thing& crate, const Thing& support) {
             crate.transform.SetParent(&support.transform);
             // This move happens between steps, so the child goes along by the full 5. The support
             // then spans -5 to 15 and still catches the upper crate at x = 0.
             support.transform.Translate(Vec2(5, 0));
         },
         {5, 0.51f},
         {0, 0.51f}},
        // A body keeps its own place in the world when a parent moves it in a step, and friction carries it.
        {"parent moving",
         [](const Thing& crate, const Thing& support) {
             crate.transform.SetParent(&support.transform);
             support.body->velocity = {2, 0};
         },
         {1.52f, 0.51f},
         {1.51f, 1.53f}},
        {"support",
         [](const Thing&, const Thing& support) {
             // The crates could fall faster than 2 a second, so they stay on the support and sink
             // by 2 with it.
             support.body->velocity = {0, -2};
         },
         {0, -1.49f},
         {0, -0.48f}},
    };
    const auto setUp = [this] {
        Restart();
        const Thing support =
            Make({0, -0.5f},
                 R"("layer": "Ground", "Body": {"kind": "Kinematic"}, "BoxCollider": {"size": [20, 1]})");
        const Thing crate = Crate({0, 0.51f});
        const Thing top = Crate({0, 1.52f});
        Wait(1);
        // EXPECT rather than ASSERT, because an ASSERT returns without a value and cannot stand in
        // a function that returns one.
        EXPECT_TRUE(crate.body->IsSleeping());
        EXPECT_TRUE(top.body->IsSleeping());
        return std::tuple{support, crate, top};
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The bindings last until the end of the pass, which the force case relies on: its
        // callback keeps a reference to the crate and runs during the Wait.
        const auto [support, crate, top] = setUp();
        test.stir(crate, support);
        Wait(1);
        EXPECT_THAT(crate.Position(), IsNear(test.crate, 0.05f));
        EXPECT_THAT(top.Position(), IsNear(test.top, 0.05f));
    }

    // A ball strikes the lower crate, which Box2D wakes, and the upper one through it.
    const auto [support, crate, top] = setUp();
    // The ball has 2.2 units to cover and arrives after about 0.11 seconds. At half a second the
    // upper crate is still on its way down from 1.52 to 0.51, hence 0.98.
    Make({-3, 0.5f}, R"("Body": {"velocity": [20, 0]}, "CircleCollider": {"radius": 0.3})");
    Wait(0.5);
    EXPECT_THAT(crate.Position(), IsNear(Vec2(3.53f, 0.51f), 0.05f));
    EXPECT_THAT(top.Position(), IsNear(Vec2(0.08f, 0.98f), 0.05f));
}

// Only Box2D wakes a body that a blow strikes, inside the step of the blow, so the mass that it was given
// while it lay still must count from the first touch.
TEST_F(Bodies, ABlowMeetsTheMassThatASleeperWasGivenMeanwhile) {
    // Each of the three parts, and then the Body itself, is made heavy in turn.
    for (const int part : {0, 1, 2, -1}) {
        SCOPED_TRACE(part);
        Restart();
        Floor();
        const Thing crate = Make({0, 0.51f}, R"("layer": "Ground", "Body": {},
            "BoxCollider": {"size": [1, 0.34], "offset": [0, 0.33]}, "children": [
            {"BoxCollider": {"size": [1, 0.34]}}, {"BoxCollider": {"size": [1, 0.34], "offset": [0, -0.33]}}])");
        // Where a part's density is to count, the mass must come from the colliders. For the
        // Body's own turn the mass is set by hand.
        crate.body->useAutoMass = part >= 0;
        Wait(1);
        ASSERT_TRUE(crate.body->IsSleeping());
        if (part < 0) {
            crate.body->SetMass(100);
        } else {
            // A part has an area of 0.34, so this gives it a mass of 102, close to the 100 set by
            // hand.
            crate.object.GetComponentsInChildren<Collider>().at(part)->density = 300;
        }
        Make({-3, 0.5f}, R"("Body": {"velocity": [20, 0]}, "CircleCollider": {"radius": 0.3})");
        Wait(0.5);
        // A crate that still had its old mass would be flung away by the blow, as in the test
        // before this one.
        EXPECT_LT(crate.Position().x, 0.1f);
    }
}

TEST_F(Bodies, AHingeHoldsWithinItsLimitsUntilItIsSwitchedOff) {
    const Thing bar =
        Make({5, 5}, R"("angle": -10, "Body": {}, "BoxCollider": {"size": [2, 0.2], "offset": [1, 0]},
        "Hinge": {"useLimits": true, "lowerAngle": -30, "upperAngle": 30})");
    Wait(2);
    EXPECT_THAT(bar.Position(), IsNear(Vec2(5, 5), 0.01));
    // The bar starts at -10 and sinks to -30, which reads as 330. Limits counted from the starting
    // angle would have let it reach 320.
    EXPECT_NEAR(bar.transform.Angle(), 330, 2.5);

    Hinge& hinge = *bar.object.GetComponent<Hinge>();
    hinge.SetLimits(-60, 0);
    Wait(2);
    // New limits must take hold on a bar that already rests against the old one.
    EXPECT_NEAR(bar.transform.Angle(), 300, 2.5);
    hinge.SetEnabled(false);
    Wait(1);
    EXPECT_LT(bar.Position().y, 1);
}

TEST_F(Bodies, AOneWayPlatformHoldsOnlyWhatHasClearedIt) {
    for (const auto& [speed, rest] : {std::pair{27.f, 2.85f}, {19.f, 0.6f}}) {
        Restart();
        Floor();
        const Thing platform = Make({0, 2}, R"("BoxCollider": {"size": [4, 0.5]}, "OneWayEffector": {})");
        const Thing ball = Ball({0, 0.6f});
        // Gravity on the ball is ten times 9.81, so 27 lifts it by about 3.7 and 19 by less than
        // 1.9. Its centre must pass 2.25 + 0.6 = 2.85 to clear the platform, which only the first
        // does.
        ball.body->velocity.y = speed;
        Wait(1.5);
        EXPECT_NEAR(ball.Position().y, rest, 0.03);
        // The way up through the platform must not count as touching it, so the slower ball leaves
        // it at zero.
        EXPECT_EQ(platform.probe.enters, rest > 2);
    }
}

TEST_F(Bodies, WhatIsLessDenseThanALiquidFloats) {
    Floor();
    Make({0, 5}, R"("BoxCollider": {"size": [20, 10], "isTrigger": true}, "Buoyancy": {"drag": 3})");
    const Thing heavy = Ball({-3, 8});
    const Thing light = Ball({3, 8});
    light.collider->density = 0.5f;
    Wait(8);
    EXPECT_NEAR(heavy.Position().y, 0.6, 0.03);
    // The surface is at 5 + 10 / 2 = 10. A disc of half the liquid's density floats half sunk,
    // with its centre on the surface.
    EXPECT_NEAR(light.Position().y, 10, 0.05);
}

TEST_F(Bodies, WaterLeavesAloneWhatIsSwitchedOffInItDuringTheSameStep) {
    // The ball hears of the water first, and switches its Body off before the water measures it.
    const Thing ball = Ball({0, 8});
    Make({0, 5}, R"("BoxCollider": {"size": [20, 10], "isTrigger": true}, "Buoyancy": {})");
    // The ball starts at y = 8, inside water that reaches from 0 to 10.
    ball.probe.onStay = [&] { ball.body->SetEnabled(false); };
    Wait(1);
    EXPECT_FALSE(ball.body->IsEnabled());
    EXPECT_GT(ball.probe.stays, 0);
}

TEST_F(Bodies, BadShapesAndNumbersAreLoggedAndLeftOut) {
    Floor();
    for (const std::string_view shape :
         {R"("BoxCollider": {"size": [0, 1]})", R"("BoxCollider": {"size": [1e30, 1]})",
          R"("CircleCollider": {"radius": -1})", R"("CapsuleCollider": {"size": [1, 0]})",
          R"("PolygonCollider": {"points": [[0, 0], [1, 1], [2, 2]]})", R"("SplineCollider": {})",
          R"("EdgeCollider": {"points": [[1, 1], [1, 1]]})", R"("scale": 1e20, "BoxCollider": {})"}) {
        // The doubled braces are literal ones for fmt. With useAutoMass on, the mass is also asked
        // of a shape that has no usable area.
        Make({0, 0}, fmt::format(R"("Body": {{"useAutoMass": true}}, {})", shape));
        Wait(0.1);
        EXPECT_TRUE(Logged("degenerate or too large")) << shape;
    }
    Make({1e30f, 0}, R"("Body": {"mass": 0}, "BoxCollider": {"size": [0.02, 0.02], "offset": [9000, 0]})");
    const Thing crate = Crate({50, 0.51f});
    // A NaN that got into the position would fail the comparison below, so the crate standing
    // still shows that the bad velocity was dropped.
    crate.body->velocity.x = std::nanf("");
    Wait(0.1);
    EXPECT_TRUE(Logged("out of range"));
    EXPECT_THAT(crate.Position(), IsNear(Vec2(50, 0.51f), 0.02));
}

}  // namespace
