/*
 * Builds one copy of each template that Template::AllNames lists and plays each scene of the index
 * that exists for three frames, comparing the error text with an empty string. A failure therefore
 * shows what went wrong instead of ending the run.
 */
#include "engine/core/assets.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/components.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Content : public EngineTest {
protected:
    Content() { RegisterGameComponents(); }
};

// The copies are never woken: most need a level around them to run.
TEST_F(Content, EveryTemplateLoads) {
    for (const std::string& name : Template::AllNames()) {
        const auto build = [&] {
            Service<World>().Discard(*Blueprint::Build({&Blueprint::Of(name), 1}).front());
        };
        EXPECT_EQ(ErrorOf(build), "") << name;
    }
}

TEST_F(Content, EveryListedSceneLoadsAndStarts) {
    for (const Value& entry : Assets::Json("scenes/index.json").AsArray()) {
        // An index entry whose scene does not exist is passed over.
        if (const int index = entry.At("index").AsInt(); Scenes::Exists(index)) {
            EXPECT_EQ(ErrorOf([&] { Drive(fmt::format("scene {}\nframes 3", index)); }), "");
        }
    }
}

}  // namespace
