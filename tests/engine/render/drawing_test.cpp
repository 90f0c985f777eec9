/*
 * Draws small scenes and checks single pixels of the screen against expected colours. The fixture
 * puts a camera over a screen of 640 by 320 pixels; the tests build objects from JSON, change them
 * and ask for the colour at a point of the world. The main camera turns that point into a pixel of
 * the screen as it looks now, so a change made between two checks shows in the second. What is
 * left enabled stays in the scene, so loops over cases switch their sprite off before the next
 * turn.
 */
#include "engine/geometry/spline.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/overlays.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};

// Allows 3 steps of difference in a channel, for rounding in blending and scaling. Alpha is not
// compared.
MATCHER_P(Looks, expected, testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g),
                     std::abs(arg.b - expected.b)}) <= 3;
}

class Drawing : public EngineTest {
protected:
    // The camera member is built before this body runs, so its conversions have to follow a screen
    // size that is set later.
    Drawing() { App().screenSize = {640, 320}; }

    /// Two units square: green in its top left quarter, and red elsewhere.
    SpriteRenderer& Tile(std::string_view json = R"({"SpriteRenderer": {}})") {
        Bitmap pixels({20, 20}, red);
        for (int i = 0; i < 100; ++i) {
            pixels.At(i % 10, i / 10) = green;
        }
        auto& renderer = *Build(json).GetComponent<SpriteRenderer>();
        // Twenty pixels at 10 to the unit, about a central pivot, cover -1 to 1 in the world.
        renderer.SetSprite(Sprite(pixels, {0.5f, 0.5f}, 10));
        return renderer;
    }

    Pixel At(Vec2 world) {
        // Screen points count up from the bottom left corner, and so does Cropped, so the row
        // needs no turning over.
        const Vec2Int pixel(Camera::Main()->WorldToScreenPoint(world));
        return Service<Display>().ReadScreen().Cropped(pixel, {1, 1}).At(0, 0);
    }

    Ref<Camera> camera = Build(R"({"Camera": {}})").GetComponent<Camera>();
};

TEST_F(Drawing, TheCameraConvertsBetweenWorldAndScreen) {
    camera->transform->SetPosition(Vec2(10, 5));
    // The view is 16 units high, so there are 20 pixels to a unit and 32 units across: the corner
    // is (10 - 16, 5 - 8).
    EXPECT_THAT(camera->ScreenToWorldPoint({0, 0}), IsNear(Vec2(-6, -3), 1e-4));
    EXPECT_THAT(camera->WorldToViewportPoint({26, 9}), IsNear(Vec2(1, 0.75), 1e-4));
    camera->transform->SetAngle(90);
    EXPECT_THAT(camera->WorldToScreenPoint({10, 6}), IsNear(Vec2(340, 160), 1e-3));
}

TEST_F(Drawing, SpritesFollowTheirSettings) {
    // A quarter turn takes the green from the upper left to the lower left. The offset moves the
    // sample at x = 0.75 from 0.875 of the width to 1.125, which wraps round to 0.125, in the
    // green half. The tiled strip starts at -1000, so 8.5 lies 0.5 into its tile. Both mask points
    // lie in the green quarter, so it is the mask that darkens the second.
    const struct {
        const char* json;
        Vec2 point;
        Pixel expected;
    } cases[] = {
        {R"({"SpriteRenderer": {}})", {-0.5, 0.5}, green},
        {R"({"SpriteRenderer": {"flipX": true}})", {0.5, 0.5}, green},
        {R"({"angle": 90, "SpriteRenderer": {}})", {-0.5, -0.5}, green},
        {R"({"SpriteRenderer": {"alpha": 0.5}})", {0.5, 0.5}, {128, 0, 0}},
        {R"({"SpriteRenderer": {"textureOffset": [0.25, 0]}})", {0.75, 0.5}, green},
        {R"({"SpriteRenderer": {"drawMode": "Tiled", "size": [2000, 2]}})", {8.5, 0.5}, green},
        {R"({"SpriteRenderer": {"mask": "."}, "SpriteMask": {}})", {-0.3, 0.3}, green},
        {R"({"SpriteRenderer": {"mask": "."}, "SpriteMask": {}})", {-0.7, 0.3}, black},
    };
    for (const auto& [json, point, expected] : cases) {
        SpriteRenderer& tile = Tile(json);
        EXPECT_THAT(At(point), Looks(expected)) << json;
        tile.SetEnabled(false);
    }
}

TEST_F(Drawing, LayerBeatsOrderWhichBeatsDepth) {
    const Vec2 point(-0.5, 0.5);
    SpriteRenderer& first = Tile();
    SpriteRenderer& second = Tile(R"({"SpriteRenderer": {"flipX": true}})");
    // Here the first tile is green and the flipped one red, so the colour tells which lies on top.
    // With all else equal it is the later one; depth, order and layer then overrule one another in
    // turn.
    EXPECT_THAT(At(point), Looks(red));
    first.transform->SetPosition(Vec3(0, 0, -1));
    EXPECT_THAT(At(point), Looks(green));
    second.sortingOrder = 1;
    EXPECT_THAT(At(point), Looks(red));
    first.sortingLayer = "Player";
    EXPECT_THAT(At(point), Looks(green));
    first.additive = true;
    // Green added to the red beneath gives yellow, and both ways of blending still fit into one
    // draw call.
    EXPECT_THAT(At(point), Looks(Pixel{255, 255, 0}));
    EXPECT_EQ(Service<Display>().DrawCalls(), 1);
}

TEST_F(Drawing, OverlaysAreClippedAndObeyTheCullingMask) {
    Service<Overlays>().painters.push_back([](DrawList& list, LayerMask shown) {
        // The clip lets through the lowest 100 rows. The point (0, -6) is in row 160 - 120 = 40,
        // inside it; (0.5, 0.5) is in row 170 and shows the tile.
        list.PushClip({{0, 0}, {640, 100}});
        list.AddRect({{0, 0}, {640, 320}}, shown.Contains("UI") ? Color::White() : Color::Clear());
        list.PopClip();
    });
    Tile(R"({"layer": "UI", "SpriteRenderer": {}})");
    EXPECT_THAT(At({0, -6}), Looks(white));
    EXPECT_THAT(At({0.5, 0.5}), Looks(red));
    camera->cullingMask = camera->cullingMask.Without("UI");
    EXPECT_THAT(At({0, -6}), Looks(black));
    EXPECT_THAT(At({0.5, 0.5}), Looks(black));
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatASpriteShows) {
    Tile(R"({"position": [100, 0], "SpriteRenderer": {}})");
    const Texture seen = Build(R"({"position": [100, 0],
        "Camera": {"orthographicSize": 2, "targetSize": [64, 64], "background": "#00000000"}})")
                             .GetComponent<Camera>()
                             ->targetTexture;
    // Four units on 64 pixels make 16 to a unit. Pixel (24, 24) is about half a unit left of and
    // above the middle, in the green; (2, 2) lies beyond the tile, where the background has no
    // alpha.
    const Bitmap pixels = Service<Display>().Read(seen);
    EXPECT_EQ(pixels.At(24, 24), green);
    EXPECT_EQ(pixels.At(2, 2).a, 0);

    SpriteRenderer& screen = Tile();
    screen.SetSprite(Sprite(seen, {0.5f, 0.5f}, 16));
    EXPECT_THAT(At({-0.5, 0.5}), Looks(green));

    const Texture video(Bitmap({8, 8}, red));
    screen.SetSprite(Sprite(video, {0.5f, 0.5f}, 1));
    EXPECT_THAT(At({0, 0}), Looks(red));
    // The sprite is not set again: it shares the texture with this handle, so the new pixels have
    // to reach the screen by themselves.
    video.Update(Bitmap({8, 8}, white));
    EXPECT_THAT(At({0, 0}), Looks(white));
}

TEST_F(Drawing, ALargePictureIsWholeInTheFirstFrameThatShowsIt) {
    // Three times its size it goes onto a shared page, and six times into a texture of its own; both are
    // rasterised apart from the drawing.
    constexpr Pixel ground{0x3B, 0x37, 0x4D, 255};
    constexpr Pixel pebble{0x42, 0x3D, 0x55, 255};
    for (const int scale : {3, 6}) {
        auto& picture =
            *Build(fmt::format(R"({{"scale": [{0}, {0}], "SpriteRenderer": {{"sprite": "spring/fill"}}}})",
                               scale))
                 .GetComponent<SpriteRenderer>();
        // Takes a point counted from the picture's top left corner to the world, with y turned
        // over. At scale 3, (246, 226) becomes (1.38, -0.78).
        const auto at = [&](Vec2 inPicture) {
            return At(Vec2(inPicture.x - 200, 200 - inPicture.y) / 100.f * static_cast<float>(scale));
        };
        EXPECT_THAT(at({200, 200}), Looks(ground)) << scale;
        EXPECT_THAT(at({246, 226}), Looks(pebble)) << scale;
        picture.SetEnabled(false);
    }
}

TEST_F(Drawing, LinesAndShapesFollowTheirPoints) {
    // The doubled first point makes a segment of no length, which must not upset the dashes. These
    // alternate with gaps of the same length: 4 to 6 is drawn, 2 to 4 is not.
    Build(R"({"position": [0, 5], "LineRenderer": {"points": [[0, 0], [0, 0], [8, 0]], "useWorldSpace": false,
              "width": 0.4, "dashLength": 2}})");
    EXPECT_THAT(At({5, 5}), Looks(white));
    EXPECT_THAT(At({3, 5}), Looks(black));

    auto& shape = Build(R"({"Spline": {"points": [[0, 0], [2, 0], [0, 2]]}, "SplineRenderer": {}})");
    EXPECT_THAT(At({4, 0.3}), Looks(black));
    shape.GetComponent<Spline>()->SetPosition(1, {8, 0, 0});
    // The slanted edge now runs from (8, 0) to (0, 2) and passes x = 4 at height 1, above the
    // point.
    EXPECT_THAT(At({4, 0.3}), Looks(white));
}

TEST_F(Drawing, MossGrowsOnTopEvenWhenTheGroundIsMirrored) {
    constexpr Pixel moss{0x4F, 0xA8, 0x5E};
    auto& ground = Build(R"({"Spline": {"points": [[-4, -2], [4, -2], [4, 2], [-4, 2]]},
                             "SplineRenderer": {"style": "terrain/spring"}})");
    // Mirroring one axis reverses the way the outline turns, so that alone cannot tell which side
    // is up. With -2 the edge written as the bottom becomes the top, at height 4, and moss is
    // expected a quarter below it.
    for (const Vec2& scale : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -2)}) {
        ground.transform->SetLocalScale(Vec3(scale, 1));
        const float height = 2 * std::abs(scale.y) - 0.25f;
        EXPECT_THAT(At({0, height}), Looks(moss));
        EXPECT_LT(At({0, -height}).g, 80);
    }
}

TEST_F(Drawing, ASpriteIsSeenOnceItComesIntoViewHoweverItGetsThere) {
    // Each starts out of view, and is drawn there first, so that its bounds are known. The point is green
    // once it has come.
    const struct {
        const char* name;
        Vec2 point;
        std::function<void(SpriteRenderer&)> change;
    } cases[] = {
        {"moved", {-0.5, 0.5}, [](SpriteRenderer& tile) { tile.transform->SetPosition(Vec2(0, 0)); }},
        {"carried",
         {-0.5, 0.5},
         [](SpriteRenderer& tile) {
             // The carrier goes from 1 to 1 - 40 = -39 and takes the tile from 40 to 0, though the
             // tile's own transform is not touched.
             Transform& carrier = *tile.transform->Parent();
             carrier.SetPosition(carrier.Position() - tile.transform->Position());
         }},
        {"stretched",
         {-0.5, 0.5},
         [](SpriteRenderer& tile) {
             // Still centred on 40, the tile now reaches from -2 to 82, and is green up to 40.
             tile.SetSize({84, 2});
         }},
        {"enlarged",
         {-0.5, 5},
         [](SpriteRenderer& tile) {
             tile.SetSprite(Sprite(tile.GetSprite().ToBitmap(), {0.5f, 0.5f}, 0.2f));
         }},
        {"flipped",
         {0.5, 0.5},
         [this](SpriteRenderer& tile) {
             // The pivot lies 19.5 widths left of the picture, so its middle is 40 units right of
             // the object, at 80. It is drawn there once, so that the flip about the pivot, which
             // brings the middle to 0, starts from known bounds.
             tile.SetSprite(Sprite(tile.GetSprite().ToBitmap(), {-19.5f, 0.5f}, 10));
             EXPECT_THAT(At({0.5, 0.5}), Looks(black));
             tile.SetFlipX(true);
         }},
    };
    for (const auto& [name, point, change] : cases) {
        SpriteRenderer& tile = Tile(R"({"position": [40, 0], "SpriteRenderer": {}})");
        tile.transform->SetParent(Build(R"({"position": [1, 0]})").transform);
        EXPECT_THAT(At(point), Looks(black)) << name;
        change(tile);
        EXPECT_THAT(At(point), Looks(green)) << name;
        tile.SetEnabled(false);
    }
}

TEST_F(Drawing, ACutterLeavesAHoleInWhatIsDrawnUpToItsEnd) {
    // Tiles of two units each, so that some lie away from the hole, one inside it, and one within its bounds
    // but wholly beyond its long edge.
    Tile(R"({"SpriteRenderer": {"sortingOrder": 1, "drawMode": "Tiled", "size": [16, 8]}})");
    const Vec2 inside(-0.7f, -0.7f), beyondEdge(0.3f, 0.3f), away(6.5f, 2.5f);
    const std::array points{inside, beyondEdge, away};
    std::array<Pixel, 3> whole{};
    std::ranges::transform(points, whole.begin(), [&](Vec2 point) { return At(point); });
    ASSERT_THAT(whole[0], testing::Not(Looks(black)));

    // This cutter opens the hole before the tiles of order 1, and the next one, at order 2, ends
    // it. The long edge is the line x + y = -0.5, with (-0.7, -0.7) inside and (0.3, 0.3) beyond.
    Build(R"({"ShapeCutter": {"outline": [[-1, -1], [0.5, -1], [-1, 0.5]]}})");
    Build(
        R"({"ShapeCutter": {"sortingOrder": 2, "ends": true, "outline": [[-1, -1], [0.5, -1], [-1, 0.5]]}})");
    EXPECT_THAT(At(inside), Looks(black));
    EXPECT_THAT(At(beyondEdge), Looks(whole[1]));
    EXPECT_THAT(At(away), Looks(whole[2]));

    Tile(R"({"SpriteRenderer": {"sortingOrder": 3}})");
    EXPECT_THAT(At(inside), Looks(red)) << "what is drawn after the end is whole";
}

TEST_F(Drawing, AHugeLevelCostsOnlyWhatIsInView) {
    Scenes::LoadNow("spring_view");
    for (const Vec2& place : {Vec2(0, 0), Vec2(140, -1), Vec2(-1000, -500)}) {
        // Loading replaced the scene that held the fixture's camera, so the main camera is looked
        // up again.
        Camera::Main()->transform->SetPosition(place);
        DrawList list;
        list.Reset(App().screenSize);
        Service<RendererList>().Draw(list, *Camera::Main());
        EXPECT_LE(list.Batches().size(), 8);
        EXPECT_LT(list.Vertices().size(), 6000);
    }
    EXPECT_THAT(At({-1000, -500}), Looks(Pixel{0x7D, 0xB8, 0xAC})) << "the nearest hills go on for ever";
}

}  // namespace
