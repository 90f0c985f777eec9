/*
 * Runs particle effects through simulated time and counts what is alive or has hit something, then
 * checks how a tile map swaps its tiles. Effects are built from JSON members put into an object
 * named Effect, the name by which the collision counter knows its emitter. The expected counts
 * follow from the rates, bursts and cycles that fit into the wait.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/render/tile_map.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class HitCounter : public Component {
public:
    int hits = 0;
    void OnParticleCollision(SceneObject& emitter) override { hits += emitter.name == "Effect"; }
};

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& Effect(const std::string& fields) {
        return *Build(R"({"name": "Effect", "ParticleSystem": {)" + fields + "}}")
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsWhatItsSettingsSay) {
    // With a life of 9 nothing dies within the 2.55 seconds, so the count is what was emitted. A
    // cycle lasts one second: when looping, the burst of 3 comes at 0, 1 and 2, and that of 10 at
    // 0.75 and 1.75, which makes 9 + 20 = 29.
    const std::pair<const char*, int> cases[] = {
        {R"("rate": 10.5)", 10},
        {R"("rate": 10, "looping": true)", 25},
        {R"("rate": 10, "looping": true, "maxParticles": 7)", 7},
        {R"("bursts": [{"count": 3}, {"time": 0.75, "count": 10}])", 13},
        {R"("bursts": [{"count": 3}, {"time": 0.75, "count": 10}], "looping": true)", 29},
        {R"("bursts": [{"count": 3}], "duration": 0)", 3},
        {R"("rate": 10, "playOnAwake": false)", 0}};
    for (const auto& [fields, count] : cases) {
        const ParticleSystem& effect = Effect(std::string(R"("life": 9, )") + fields);
        Wait(2.55);
        EXPECT_EQ(effect.ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleTest, LeavesATrailThatOutlivesStopping) {
    ParticleSystem& effect = Effect(R"("looping": true, "rateOverDistance": 4, "speed": 0, "size": 0)");
    for (const float x : {0, 2, 50}) {
        effect.transform->SetPosition(Vec2(x, 0));
        effect.Play();
        Frames(1);
    }
    effect.Stop();
    // Two units at 4 a unit leave 8 particles, from 0.25 to 2. The leap from 2 to 50 leaves none,
    // or the bounds would reach further.
    EXPECT_EQ(effect.ParticleCount(), 8);
    EXPECT_EQ(effect.Bounds(), (Rect{{0.25f, 0}, {2, 0}}));
    Wait(1.1);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleTest, WaitsOffScreenAndCatchesUpWhenSeen) {
    SceneObject& camera = Build(R"({"name": "Camera", "position": [100, 0], "Camera": {}})");
    const ParticleSystem& effect = Effect(R"("looping": true, "rate": 20)");
    Wait(2);
    EXPECT_EQ(effect.ParticleCount(), 0);
    camera.transform->SetPosition(Vec2(0));
    Frames(1);
    // Two seconds at 20 a second would be 40, but those due in the first second would be dead by
    // now.
    EXPECT_NEAR(effect.ParticleCount(), 20, 2);
}

TEST_F(ParticleTest, RainDiesOnTheFirstColliderOfItsLayersEvenUnseen) {
    Build(R"({"name": "Camera", "position": [100, 0], "Camera": {}})");
    const auto slab = [this](const char* layer, float y) -> HitCounter& {
        SceneObject& object = Build(R"({"name": "Slab", "BoxCollider": {"size": [4, 0.1]}})");
        object.SetLayer(layer);
        object.transform->SetPosition(Vec2(0, y));
        return object.AddComponent<HitCounter>();
    };
    const HitCounter& ignored = slab("Water", -1);
    const HitCounter& roof = slab("Ground", -2);
    const HitCounter& sheltered = slab("Ground", -3);
    Effect(R"("looping": true, "bursts": [{"count": 5}], "direction": -90, "spread": 0, "speed": 40,
              "collidesWith": ["Ground"])");
    Wait(1.5);
    EXPECT_EQ(ignored.hits, 0);
    // Bursts at 0 and 1 make ten drops but two calls, so drops that land together count once. At
    // speed 40 a drop crosses a slab in 2.5 milliseconds, so its path has to be tested and not
    // just its place in a frame.
    EXPECT_EQ(roof.hits, 2);
    EXPECT_EQ(sheltered.hits, 0);
}

using TileMapTest = EngineTest;

TEST_F(TileMapTest, SwapsEveryCellOfATile) {
    TileMap& map = *Build(R"({"name": "Map", "TileMap": {"rows": ["o.", "*o"],
        "legend": {"o": "fx/dot", "*": "fx/star", "r": "fx/ring"}}})")
                        .GetComponent<TileMap>();
    EXPECT_FALSE(map.ContainsTile("fx/ring"));
    map.SwapTile("fx/dot", "fx/ring");
    EXPECT_FALSE(map.ContainsTile("fx/dot"));
    // Rows are written from the top down but counted from the bottom up, so "o." is y = 1. Empty
    // cells and those outside the map give an empty name.
    const std::pair<Vec2Int, const char*> cells[] = {{{0, 1}, "fx/ring"}, {{1, 0}, "fx/ring"},
                                                     {{0, 0}, "fx/star"}, {{1, 1}, ""},
                                                     {{0, -1}, ""},       {{0, 2}, ""}};
    for (const auto& [cell, name] : cells) {
        EXPECT_EQ(map.TileAt(cell).Name(), name);
    }
}

}  // namespace
