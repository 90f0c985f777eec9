#include "physics_test.h"

using namespace engine;

namespace {

using Queries = PhysicsTest;

TEST_F(Queries, ARayHitsEveryShapeFromOutsideButNotFromWithinOrFromItsSurface) {
    for (const std::string_view shape :
         {R"("BoxCollider": {"size": [2, 2]})", R"("CircleCollider": {"radius": 1})",
          R"("CapsuleCollider": {"size": [2, 5]})", R"("scale": [-2, 2], "BoxCollider": {})",
          R"("SplineCollider": {}, "Spline": {"points": [[-1, -1], [-1, 1], [0, 0.5], [1, 1], [1, -1]]})"}) {
        SCOPED_TRACE(shape);
        Restart();
        const Thing thing = Make({0, 0}, shape);
        const RaycastHit hit = Physics::Raycast({-5, 0}, {2, 0});
        EXPECT_EQ(hit.collider, thing.collider);
        EXPECT_THAT(hit.point, IsNear(Vec2(-1, 0), 0.001));
        EXPECT_THAT(hit.normal, IsNear(Vec2(-1, 0), 0.001));
        EXPECT_FALSE(Physics::Raycast(hit.point, {1, 0}));
        EXPECT_FALSE(Physics::Raycast(hit.point, {-1, 0.3f}));
        EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}));
        EXPECT_FALSE(Physics::Linecast({-5, 0}, {-1.1f, 0}));
        EXPECT_EQ(Physics::OverlapPoint({0.2f, 0}), thing.collider);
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
    const RaycastHit exit = Physics::Raycast(entry.point, {1, 0});
    EXPECT_THAT(exit.point, IsNear(Vec2(1, 0), 0.001));
    EXPECT_THAT(entry.normal, IsNear(Vec2(-1, 0), 0.001));
    EXPECT_THAT(exit.normal, IsNear(Vec2(-1, 0), 0.001));
    EXPECT_FALSE(Physics::Raycast(exit.point, {1, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {0, 0}));
}

TEST_F(Queries, TheySeeChangesAtOnceAndKeepTheirOrder) {
    const Thing wall = Make({8, 0}, R"("layer": "Ground", "BoxCollider": {})");
    const Thing area = Make({4, 0}, R"("BoxCollider": {"isTrigger": true})");
    std::vector<RaycastHit> hits;
    Physics::RaycastAll(hits, {0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, area.collider);
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 20, LayerMask::All(), Triggers::Skip).collider, wall.collider);
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}, 20, {"Ground"}).collider, wall.collider);

    Transform& parent = *CreateObject("Parent").transform;
    area.transform.SetParent(&parent);
    EXPECT_TRUE(Physics::OverlapPoint({4, 0}));
    parent.SetPosition(Vec3(4, 0, -1));
    std::vector<Collider*> found;
    Physics::OverlapPointAll(found, {8, 0});
    EXPECT_THAT(found, testing::ElementsAre(area.collider, wall.collider));
    area.object.SetLayer("Handle");
    EXPECT_EQ(Physics::OverlapPoint({8, 0}, {"Handle"}), area.collider);
}

TEST_F(Queries, AChoosyRayPassesWhatItRefusesAndTakesTheNearestOfTheRest) {
    const Thing far = Make({12, 0}, R"("BoxCollider": {})");
    const Thing wall = Make({8, 0}, R"("BoxCollider": {})");
    const Thing area = Make({4, 0}, R"("BoxCollider": {"isTrigger": true})");
    const auto raycast = [](auto accepts) {
        return Physics::Raycast({0, 0}, {1, 0}, 20, LayerMask::All(), Triggers::Hit, accepts).collider;
    };
    EXPECT_EQ(raycast([](const Collider&) { return true; }), area.collider);
    EXPECT_EQ(raycast([](const Collider& collider) { return !collider.IsTrigger(); }), wall.collider);
    EXPECT_EQ(raycast([&](const Collider& collider) { return &collider == far.collider; }), far.collider);
    EXPECT_EQ(raycast([](const Collider&) { return false; }), nullptr);
}

}  // namespace
