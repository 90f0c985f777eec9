/*
 * Checks when the enter, stay and exit calls of collisions and triggers come, by counting them
 * with the probes of the objects involved. The situations are ones that could lose or repeat a
 * call: bodies of each kind, a kind that changes, an end from inside a callback, and a shape that
 * moves its points. The last test covers which layers meet at all.
 */
#include "engine/geometry/spline.h"
#include "physics_test.h"

using namespace engine;

namespace {

using Touching = PhysicsTest;

constexpr std::string_view zone = R"("BoxCollider": {"size": [4, 4], "isTrigger": true})";

TEST_F(Touching, ATriggerNoticesEveryKindOfBody) {
    for (const std::string_view body :
         {"", R"("Body": {"kind": "Static"},)", R"("Body": {"kind": "Kinematic"},)",
          R"("Body": {"gravityScale": 0},)"}) {
        SCOPED_TRACE(body);
        Restart();
        // The floor also reaches into this zone, between y = -1 and 0, but is expected to cause no
        // calls, so the counts below are the visitor's alone.
        const Thing area = Make({0, 0}, zone);
        Floor();
        const Thing visitor = Make({9, 1}, fmt::format(R"({} "CircleCollider": {{}})", body));
        Wait(0.1);
        visitor.transform.SetPosition(Vec2(0, 1));
        Wait(2);
        EXPECT_TRUE(area.collider->IsTouching(*visitor.collider));
        // Two seconds are about 100 steps, and the step that brings the enter brings no stay.
        EXPECT_NEAR(area.probe.stays, 99, 1);
        visitor.transform.SetPosition(Vec2(9, 1));
        Wait(0.1);
        EXPECT_EQ(area.probe.enters, 1);
        EXPECT_EQ(area.probe.exits, 1);
        EXPECT_EQ(visitor.probe.exits, 1);
    }
}

TEST_F(Touching, ChangingKindInACallOrLaterFiresNothingAgain) {
    Floor();
    Make({0, 0}, zone);
    const Thing ball = Ball({0, 0.6f});
    // Runs inside the contact call itself, so the kind changes while contacts are being reported.
    // The loop then changes it between steps.
    ball.probe.onEnter = [&] { ball.body->SetKinematic(true); };
    for (const BodyKind kind :
         {BodyKind::Dynamic, BodyKind::Static, BodyKind::Dynamic, BodyKind::Kinematic}) {
        ball.body->kind = kind;
        Wait(0.5);
    }
    // One enter is for the floor and one for the zone. A change of kind must not end these
    // contacts and start them again.
    EXPECT_EQ(ball.probe.enters, 2);
    EXPECT_EQ(ball.probe.exits, 0);
    // The four waits make 2 seconds, about 99 stays for each of the two contacts.
    EXPECT_NEAR(ball.probe.stays, 2 * 99, 2);
}

TEST_F(Touching, WhatEndsExitsEvenFromInsideItsEnter) {
    const std::function<void(const Thing&)> endings[] = {
        [](const Thing& thing) { thing.collider->SetEnabled(false); },
        [](const Thing& thing) { thing.object.SetActive(false); },
        [](const Thing& thing) { Destroy(thing.object); },
        [](const Thing& thing) { Destroy(*thing.collider); }};
    for (const auto& end : endings) {
        Restart();
        const Thing area = Make({0, 0}, zone);
        const Thing ball = Ball({0, 0});
        // The area ends in its own enter, yet the ball on the other side must still hear of one
        // enter and one exit, no more and no less.
        area.probe.onEnter = [&] { end(area); };
        Wait(0.1);
        EXPECT_EQ(ball.probe.enters, 1);
        EXPECT_EQ(ball.probe.exits, 1);
    }
}

TEST_F(Touching, ATriggerSplineBelowABodyFollowsItsPointsEveryFrame) {
    const Thing block =
        Make({0, 5}, R"("Body": {"kind": "Kinematic"}, "children": [{"SplineCollider": {"isTrigger": true},
        "Spline": {"points": [[-2, -1], [2, -1], [2, 0], [-2, 0]]}}])");
    const Thing ball = Ball({0, 0});
    ball.body->gravityScale = 0;
    Spline& shadow = *block.object.GetComponentInChildren<Spline>();
    float length = 1;
    block.probe.onFrame = [&] {
        // The lower edge is at 5 - length. After 30 frames the length is 4 and the edge at y = 1,
        // just above the ball's top at 0.6. After 90 it is at -5, far past the ball.
        length += 0.1f;
        shadow.SetPosition(0, {-2, -length, 0});
        shadow.SetPosition(1, {2, -length, 0});
    };
    Frames(30);
    EXPECT_EQ(block.probe.enters, 0);
    Frames(60);
    EXPECT_EQ(block.probe.enters, 1);
    // The outline is filled, so the ball stays inside once the edge has passed it.
    EXPECT_EQ(block.probe.exits, 0);
}

TEST_F(Touching, LayersDecideWhatMeets) {
    const std::tuple<const char*, const char*, bool> cases[] = {{"Debris", "Ground", true},
                                                                {"Debris", "Player", false},
                                                                {"Air", "Ground", false},
                                                                {"Player", "Player", true}};
    for (const auto& [upper, lower, meet] : cases) {
        Restart();
        Floor().object.SetLayer(lower);
        const Thing ball = Ball({0, 1});
        ball.object.SetLayer(upper);
        Wait(1);
        // A ball that meets the floor rests above 0, while any other has fallen through it within
        // the second.
        EXPECT_EQ(ball.Position().y > 0, meet) << upper << " on " << lower;
        // The exclusion on the Body works on top of the layers, so even a ball at rest on the
        // floor now drops.
        ball.body->excludeLayers = {lower};
        Wait(0.5);
        EXPECT_LT(ball.Position().y, -1);
    }
}

}  // namespace
