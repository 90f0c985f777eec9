/*
 * Checks the rays and overlap tests of Physics against shapes whose surfaces can be worked out by
 * hand. Apart from the restarts, the tests let no time pass: they ask right after they build or
 * change something, so the answers must not depend on a step. The first tests cover single shapes,
 * the middle ones order and filters among several, and the last ones outlines with very many
 * points.
 */
#include "physics_test.h"

using namespace engine;

namespace {

using Queries = PhysicsTest;

TEST_F(Queries, ARayHitsEveryShapeFromOutsideButNotFromWithinOrFromItsSurface) {
    // Each shape crosses y = 0 at x = -1 and x = 1, so the same numbers hold for all of them,
    // including the mirrored box and the spline with a notch in its top.
    for (const std::string_view shape :
         {R"("BoxCollider": {"size": [2, 2]})", R"("CircleCollider": {"radius": 1})",
          R"("CapsuleCollider": {"size": [2, 5]})", R"("scale": [-2, 2], "BoxCollider": {})",
          R"("SplineCollider": {}, "Spline": {"points": [[-1, -1], [-1, 1], [0, 0.5], [1, 1], [1, -1]]})"}) {
        SCOPED_TRACE(shape);
        Restart();
        const Thing thing = Make({0, 0}, shape);
        // The direction is not of unit length, which must not change where the hit lies.
        const RaycastHit hit = Physics::Raycast({-5, 0}, {2, 0});
        EXPECT_EQ(hit.collider, thing.collider);
        EXPECT_THAT(hit.point, IsNear(Vec2(-1, 0), 0.001));
        EXPECT_THAT(hit.normal, IsNear(Vec2(-1, 0), 0.001));
        // Starting on the surface finds nothing, neither inwards nor outwards, so a ray can go on
        // from its last hit without finding the same shape again.
        EXPECT_FALSE(Physics::Raycast(hit.point, {1, 0}));
        EXPECT_FALSE(Physics::Raycast(hit.point, {-1, 0.3f}));
        EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}));
        // The line ends 0.1 short of the surface.
        EXPECT_FALSE(Physics::Linecast({-5, 0}, {-1.1f, 0}));
        EXPECT_EQ(Physics::OverlapPoint({0.2f, 0}), thing.collider);
        // This circle reaches to 1.1 - 0.2 = 0.9, inside the shape. The next one reaches only to
        // 1.1.
        EXPECT_TRUE(Physics::OverlapCircle({1.1f, 0}, 0.2f));
        EXPECT_FALSE(Physics::OverlapCircle({1.3f, 0}, 0.2f));
        EXPECT_THAT(thing.collider->ClosestPoint({4, 0}), IsNear(Vec2(1, 0), 0.001));
        EXPECT_NEAR(thing.collider->Bounds().Size().x, 2, 0.001);
    }
}

TEST_F(Queries, AnEdgeFacesTheRayFromEitherSide) {
    Make({0, 0},
         R"("layer": "Air", "EdgeCollider": {"points": [[-1, -1], [1, -1], [1, 1], [-1, 1], [-1, -1]]})");
    const RaycastHit entry = Physics::Raycast({-5, 0}, {1, 0});
    // An edge has no inside, so a ray that goes on from the near side does hit the far side, where
    // a filled shape would give nothing.
    const RaycastHit exit = Physics::Raycast(entry.point, {1, 0});
    EXPECT_THAT(exit.point, IsNear(Vec2(1, 0), 0.001));
    EXPECT_THAT(entry.normal, IsNear(Vec2(-1, 0), 0.001));
    // The normal faces the ray at the far side too, although the ray comes from within the loop.
    EXPECT_THAT(exit.normal, IsNear(Vec2(-1, 0), 0.001));
    EXPECT_FALSE(Physics::Raycast(exit.point, {1, 0}));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}));
}

TEST_F(Queries, TheySeeChangesAtOnceAndKeepTheirOrder) {
    const Thing wall = Make({8, 0}, R"("layer": "Ground", "BoxCollider": {})");
    const Thing area = Make({4, 0}, R"("BoxCollider": {"isTrigger": true})");
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(hits, {0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, area.collider);
    // The area is nearer but is a trigger, which this ray skips. By default, as in RaycastAll
    // above, triggers are hit.
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 20, LayerMask::All(), Triggers::Skip).collider, wall.collider);
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 20, {"Ground"}).collider, wall.collider);

    Transform& parent = *CreateObject("Parent").transform;
    area.transform.SetParent(&parent);
    EXPECT_TRUE(Physics::OverlapPoint({4, 0}));
    // Moves the area through its parent from x = 4 to 8, onto the wall, and to z = -1. No step
    // runs before the query.
    parent.SetPosition(Vec3(4, 0, -1));
    std::vector<Collider*> found;
    Physics::OverlapPointAll(found, {8, 0});
    // The area comes first although the wall was made earlier.
    EXPECT_THAT(found, testing::ElementsAre(area.collider, wall.collider));
    area.object.SetLayer("Handle");
    EXPECT_EQ(Physics::OverlapPoint({8, 0}, {"Handle"}), area.collider);
}

TEST_F(Queries, AChoosyRayPassesWhatItRefusesAndTakesTheNearestOfTheRest) {
    // Made from far to near, so that taking the first one made would give the wrong answer.
    const Thing far = Make({12, 0}, R"("BoxCollider": {})");
    const Thing wall = Make({8, 0}, R"("BoxCollider": {})");
    const Thing area = Make({4, 0}, R"("BoxCollider": {"isTrigger": true})");
    const auto raycast = [](auto accepts) {
        return Physics::Raycast({0, 0}, {1, 0}, 20, LayerMask::All(), Triggers::Hit, accepts).collider;
    };
    EXPECT_EQ(raycast([](const Collider&) { return true; }), area.collider);
    EXPECT_EQ(raycast([](const Collider& collider) { return !collider.IsTrigger(); }), wall.collider);
    // The ray has to pass two refused colliders, not just one.
    EXPECT_EQ(raycast([&](const Collider& collider) { return &collider == far.collider; }), far.collider);
    EXPECT_EQ(raycast([](const Collider&) { return false; }), nullptr);
}

TEST_F(Queries, ALongRowGivesTheNearestWhateverOrderTheIndexFindsItIn) {
    // Made out of order, so that the index's tree holds them out of order too.
    std::vector<Collider*> row(40);
    // Names each index from 0 to 39 once, so that no entry of the row stays null.
    for (const int i : {17, 3, 39, 0,  25, 8, 31, 12, 36, 21, 5,  28, 14, 1,  33, 10, 23, 38, 7,  19,
                        30, 2, 26, 15, 35, 9, 22, 4,  32, 13, 37, 6,  27, 18, 11, 34, 24, 16, 29, 20}) {
        row[i] = Make({2.f + 3.f * i, 0}, R"("BoxCollider": {})").collider;
    }
    // The older of two at the same distance counts as the nearer.
    const Thing twin = Make({2.f + 3.f * 20, 0}, R"("BoxCollider": {})");
    for (const int refused : {0, 1, 7, 19, 20, 38}) {
        SCOPED_TRACE(refused);
        // Refuses the first of the row, and the twin unless it ties with the first that is taken.
        const auto accepts = [&](const Collider& collider) {
            const auto at = std::ranges::find(row, &collider);
            // A collider that is not in the row is the twin. At 38 it must be refused, since at x
            // = 62 it would be nearer than the box at 116.
            return at == row.end() ? refused == 20 : at - row.begin() >= refused;
        };
        const RaycastHit hit =
            Physics::Raycast({-1, 0}, {1, 0}, 200, LayerMask::All(), Triggers::Hit, accepts);
        EXPECT_EQ(hit.collider, row[refused]);
        // The boxes are 1 wide and centred on 2 + 3 * i, so the side that faces the ray is at 1.5
        // + 3 * i.
        EXPECT_THAT(hit.point, IsNear(Vec2(1.5f + 3.f * refused, 0), 0.001));
    }
    // From the other end the last of the row is the nearest.
    const RaycastHit last = Physics::Raycast({200, 0}, {-1, 0}, 200);
    EXPECT_EQ(last.collider, row[39]);
    const auto beyond = [&](const Collider& collider) { return &collider != row[20]; };
    // Straight down at x = 62 there are only row[20] and its twin. With the older one refused, the
    // twin must turn up.
    EXPECT_EQ(Physics::Raycast({62, 5}, {0, -1}, 20, LayerMask::All(), Triggers::Hit, beyond).collider,
              twin.collider);
}

TEST_F(Queries, AShapeOfManyEdgesAnswersAsItsOutlineDoes) {
    // A ring of many sides, which the queries search by place rather than edge by edge.
    constexpr int sides = 240;
    constexpr float radius = 5;
    const Vec2 center{3, -2};
    std::string points;
    for (int i = 0; i < sides; ++i) {
        const Vec2 at = Direction(360.f * static_cast<float>(i) / sides) * radius;
        points += fmt::format("{}[{}, {}]", i ? ", " : "", at.x, at.y);
    }
    const Thing ring = Make(center, fmt::format(R"("PolygonCollider": {{"points": [{}]}})", points));
    constexpr float slack = 0.01f;  // The sides cut inside the circle by less than this.
    for (int i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        // The corners lie 1.5 degrees apart, so the extra degree mixes the cases: i = 0 gives 1
        // degree, which falls on a side, and i = 2 gives 21, which is a corner.
        const Vec2 outward = Direction(10.f * static_cast<float>(i) + 1);
        const RaycastHit hit = Physics::Raycast(center + outward * 9.f, -outward, 20);
        EXPECT_EQ(hit.collider, ring.collider);
        EXPECT_NEAR(hit.distance, 9 - radius, slack);
        // The ring is filled, so a ray from within finds nothing on its way out.
        EXPECT_FALSE(Physics::Raycast(center + outward * 4.f, outward, 20));
        EXPECT_FALSE(Physics::Raycast(center + outward * 9.f, outward, 20));
        // The distances 4.9 and 5.1 lie closely on either side of the outline.
        for (const float distance : {0.5f, 2.f, 4.9f, 5.1f, 7.f}) {
            EXPECT_EQ(Physics::OverlapPoint(center + outward * distance) != nullptr, distance < radius)
                << distance;
        }
        // Centred 0.1 outside the outline, a circle of 0.12 reaches in and one of 0.08 does not.
        EXPECT_TRUE(Physics::OverlapCircle(center + outward * 5.1f, 0.12f));
        EXPECT_FALSE(Physics::OverlapCircle(center + outward * 5.1f, 0.08f));
    }
}

TEST_F(Queries, ALineTooThinOrTooTangledForAGridStillAnswers) {
    // Makes an edge collider from the points that the given function returns for 0 to count - 1.
    const auto line = [&](Vec2 position, int count, auto point) {
        std::string points;
        for (int i = 0; i < count; ++i) {
            const Vec2 at = point(i);
            points += fmt::format("{}[{}, {}]", i ? ", " : "", at.x, at.y);
        }
        return Make(position, fmt::format(R"("EdgeCollider": {{"points": [{}]}})", points));
    };
    // Narrower than any cell can be: its grid's cells would be infinitely many to a unit.
    line({0, 0}, 40, [](int i) { return Vec2(i % 2 ? 1e-40f : 0.f, static_cast<float>(i)); });
    // The line zigzags up along x = 0, so its distance from the start at -5 is 5.
    EXPECT_NEAR(Physics::Raycast({-5, 10.5f}, {1, 0}, 20).distance, 5, 0.01f);
    EXPECT_TRUE(Physics::OverlapCircle({0.3f, 3}, 0.4f));
    EXPECT_FALSE(Physics::OverlapCircle({0.5f, 3}, 0.4f));
    // Every segment crosses the whole of it, so a grid would hold each in every cell.
    line({1000, 0}, 3000, [](int i) {
        // Lifts each point a little above the one before, up to 3 in all, so that the segments lie
        // side by side in a narrow band and do not coincide.
        const float rise = static_cast<float>(i) * 1e-3f;
        return i % 2 ? Vec2(100, 100 + rise) : Vec2(0, rise);
    });
    // Halfway across, the lowest segment is at y = 50, which is 60 from the start at -10.
    EXPECT_NEAR(Physics::Raycast({1050, -10}, {0, 1}, 100).distance, 60, 0.01f);
    EXPECT_TRUE(Physics::OverlapCircle({1050, 50}, 0.01f));
    // The band rises by one for each unit across, so at (60, 40) from its origin the nearest
    // segment is about 14 away.
    EXPECT_FALSE(Physics::OverlapCircle({1060, 40}, 1));
}

}  // namespace
