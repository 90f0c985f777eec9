/*
 * Checks pictures apart from any scene: loading the shipped ones, asking for their size and alpha,
 * encoding, resizing and cropping bitmaps, and placing sprites in the atlas. The atlas test relies
 * on its order, as it compares the memory in use before and after a large picture comes and goes.
 */
#include "engine/core/assets.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;

using Pictures = EngineTest;

TEST_F(Pictures, EveryShippedPictureLoadsAndShowsSomething) {
    const auto files = Assets::List("art", ".svg");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // Cuts off "art/" in front and ".svg" behind, four characters each: "art/spring/fill.svg"
        // becomes "spring/fill".
        const Sprite sprite(file.substr(4, file.size() - 8));
        const Bitmap pixels = sprite.ToBitmap();
        EXPECT_EQ(Vec2(pixels.Size()), glm::ceil(sprite.PixelSize())) << file;
        EXPECT_TRUE(std::ranges::any_of(pixels.Pixels(), &Pixel::a)) << file;
    }
}

TEST_F(Pictures, AreKnownWithoutADisplay) {
    const Sprite tuft = "spring/tuft";
    EXPECT_THAT(tuft.Bounds().min, IsNear(Vec2(-0.35, 0), 1e-5));
    EXPECT_EQ(tuft.AlphaAt({0.5, 0.05}), 1);
    EXPECT_EQ(tuft.AlphaAt({0.02, 0.98}), 0);
    EXPECT_EQ(Sprite("spring/far").Size(), Vec2(32, 12));
    EXPECT_THAT(ErrorOf([&] { Build(R"({"SpriteRenderer": {"sprite": "drop/watre"}})"); }),
                HasSubstr("drop/watre"));
}

TEST_F(Pictures, SurviveEncodingAndRefuseBadFiles) {
    Bitmap source({64, 32}, {200, 100, 50, 255});
    // Premultiplying by so low an alpha would lose these colours, so the PNG comparison shows that
    // they are kept as they are.
    source.At(0, 0) = {1, 2, 3, 4};
    const std::string png = source.EncodePng();
    const std::string jpeg = source.EncodeJpeg(50);
    EXPECT_EQ(Bitmap::Decode(png), source);
    EXPECT_NEAR(Bitmap::Decode(jpeg).At(40, 20).r, 200, 4);

    for (const std::string& file : {png, jpeg}) {
        EXPECT_THAT(ErrorOf([&] { Bitmap::Decode(file, 63); }), HasSubstr("too large"));
        EXPECT_THROW(Bitmap::Decode(file.substr(0, 30)), DataError);
    }
    EXPECT_THROW(Bitmap::Decode(""), DataError);
    EXPECT_THROW(Bitmap::Decode("<svg width='9' height='9'></svg>"), DataError);
}

TEST_F(Pictures, ResizeWithoutBleedingAndCropFromTheBottom) {
    Bitmap source({2, 2}, {0, 255, 0, 0});
    source.At(0, 1) = {255, 0, 0, 255};
    // Colour is weighted by alpha, so the transparent green adds nothing; a plain average would
    // give (64, 191, 0). Alpha itself is averaged: 255 / 4 rounds to 64.
    EXPECT_EQ(source.Resized({1, 1}).At(0, 0), (Pixel{255, 0, 0, 64}));
    EXPECT_EQ(source.Cropped({0, 0}, {1, 1}).At(0, 0), source.At(0, 1));
}

TEST_F(Pictures, AreRasterisedAtTheirDrawnSizeWithinBoundedMemory) {
    Atlas& atlas = Service<Atlas>();
    // The smaller scale after the large one shows that a raster made for 2 is not reused for 0.5.
    for (const float scale : {0.1f, 2.f, 0.5f}) {
        const float side = atlas.Place("drop/water", scale).region.Size().x * Atlas::pageSide;
        EXPECT_NEAR(side / (200 * scale), 1.05, 0.15) << scale;
    }

    constexpr size_t page = 4 * Atlas::pageSide * Atlas::pageSide;
    const Bitmap icon({512, 512});
    for (int i = 0; i < 60; ++i) {
        // The sprite is gone after this statement, so the atlas has to give its room to later ones
        // to stay within two pages.
        atlas.Place(Sprite(icon), 1);
        atlas.Sweep();
        ASSERT_LE(atlas.Memory(), 2 * page);
    }

    const size_t before = atlas.Memory();
    atlas.Place("spring/fill", 100);
    EXPECT_THAT(atlas.Memory() - before, testing::AllOf(testing::Gt(0), testing::Lt(page / 2)));
    // Nothing asks for the large picture during these sweeps, so its memory has to be given back.
    for (int i = 0; i < 1000; ++i) {
        atlas.Sweep();
    }
    EXPECT_EQ(atlas.Memory(), before);
}
