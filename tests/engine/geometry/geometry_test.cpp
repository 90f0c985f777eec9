/*
 * Tests how outlines become simple rings, triangles and spline shapes, mostly by comparing areas.
 * An outline goes through SimpleRings, sometimes OffsetRings, and then Triangulate, and the area
 * must survive each step. The spline tests build the component from JSON and compare its rings
 * with areas worked out by hand.
 */
#include "engine/core/random.h"
#include "engine/geometry/polygon.h"
#include "engine/geometry/spline.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Sums signed areas, so a hole, which runs the other way round, is subtracted: 16 - 4 = 12. It
// takes rings and triangles alike.
float AreaOf(const auto& rings) {
    float area = 0;
    for (const auto& ring : rings) {
        area += SignedArea(ring);
    }
    return area;
}

// The clockwise outline must still give +4, so SimpleRings also has to turn rings the right way.
// Both halves of the bow tie count as 1, though they wind in opposite directions. Outlines without
// area, or with points that are not finite or too far out, give no rings rather than an error.
TEST(Polygon, OutlinesBecomeRingsAndTriangles) {
    const struct {
        const char* name;
        Ring outline;
        size_t rings;
        float area;
    } cases[] = {
        {"clockwise, with idle points", {{0, 0}, {0, 2}, {0, 2}, {1, 2}, {2, 2}, {2, 0}}, 1, 4},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2, 2},
        {"hole", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}}, 2, 12},
        {"nothing", {}, 0, 0},
        {"line", {{0, 0}, {1, 1}, {2, 2}}, 0, 0},
        {"not finite", {{0, 0}, {infinity, 0}, {0, 1}}, 0, 0},
        {"far out", {{0, 0}, {1e30f, 0}, {0, 1}}, 0, 0},
    };
    for (const auto& each : cases) {
        const std::vector<Ring> rings = SimpleRings(each.outline);
        EXPECT_EQ(rings.size(), each.rings) << each.name;
        EXPECT_NEAR(AreaOf(Triangulate(rings)), each.area, 0.02) << each.name;
    }
}

TEST(Polygon, TrianglesCoverAnyScribble) {
    RandomStream random;
    for (int scribble = 0; scribble < 2000; ++scribble) {
        Ring outline(4 + random.Index(24));
        for (Vec2& point : outline) {
            // Points on a grid make rings that touch, and edges that line up.
            point = Vec2{random.Range(0, 10), random.Range(0, 10)};
            point = scribble % 2 ? glm::floor(point) : point;
        }
        std::vector<Ring> rings = SimpleRings(outline);
        // Offsetting every third scribble also feeds the triangulation with rings that were grown
        // and merged.
        if (scribble % 3 == 0) {
            rings = OffsetRings(rings, 0.2f);
        }
        // A failure prints the outline, so that the case can be repeated by itself.
        EXPECT_NEAR(AreaOf(Triangulate(rings)), AreaOf(rings), 0.1) << ToValue(outline).Dump();
    }
}

class Splines : public EngineTest {
protected:
    Spline& Make(const std::string& points) {
        return *Build(R"({"Spline": {"points": )" + points + "}}").GetComponent<Spline>();
    }
};

TEST_F(Splines, EveryKindOfPointShapesTheOutline) {
    // A third number rounds the corner: radius 1 swaps four unit squares for a full circle, 16 - 4
    // + pi. Radius 9 on a side of 2 is held to 1, which leaves a circle. With four numbers the
    // last two are a curve handle, and 0.552 is the usual length for a quarter circle.
    for (const auto& [points, area] : std::vector<std::pair<std::string, float>>{
             {"[[0, 0], [4, 0], [4, 4], [0, 4]]", 16},
             {"[[0, 0, 1], [4, 0, 1], [4, 4, 1], [0, 4, 1]]", 12 + pi},
             {"[[0, 0, 9], [2, 0, 9], [2, 2, 9], [0, 2, 9]]", pi},
             {"[[1, 0, 0, 0.552], [0, 1, -0.552, 0], [-1, 0, 0, -0.552], [0, -1, 0.552, 0]]", pi},
             {R"([[1, 0, "smooth"], [0, 1, "smooth"], [-1, 0, "smooth"], [0, -1, "smooth"]])", 3},
             {R"([[1, 1, "smooth"], [1, 1, 2], [1, 1]])", 0},
             {"[]", 0}}) {
        // Rings are made of straight pieces, so curved shapes miss the exact area by a little.
        EXPECT_NEAR(AreaOf(Make(points).Rings()), area, 0.06) << points;
    }
    EXPECT_THAT(ErrorOf([&] { Make("[[1]]"); }), testing::HasSubstr("Spline: points: expected [x, y]"));
}

TEST_F(Splines, TheShapeFollowsEdits) {
    Spline& spline = Make("[[0, 0], [4, 0], [4, 4], [0, 4]]");
    const uint32_t version = spline.Version();
    // Setting a point to where it already is must not count as a change.
    spline.SetPosition(0, spline.GetPosition(0));
    EXPECT_EQ(spline.Version(), version);

    EXPECT_NEAR(AreaOf(spline.Rings()), 16, 0.01);
    // Without its last corner the square is a triangle of half the area.
    spline.RemovePointAt(3);
    EXPECT_NEAR(AreaOf(spline.Rings()), 8, 0.01);
    // Index 3 equals the number of points left, so this appends.
    spline.InsertPointAt(3, {0, 4, 0});
    spline.SetColliderOffset(1);
    // An offset of 1 adds the outline's length, 16, and four quarter circles: 16 + 16 + pi.
    EXPECT_NEAR(AreaOf(spline.Rings()), 32 + pi, 0.06);
    EXPECT_THROW(spline.RemovePointAt(4), std::out_of_range);
}

}  // namespace
}  // namespace engine
