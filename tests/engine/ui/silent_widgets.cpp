#include <gtest/gtest.h>

#include "engine/scene/component_type.h"

// The widget templates carry the game's click sound, and these tests run without the game.
namespace silent {

struct ButtonClickSound : engine::Component {};

struct Widgets : testing::Environment {
    void SetUp() override { engine::Register<ButtonClickSound>(); }
};

const auto* const widgets = testing::AddGlobalTestEnvironment(std::make_unique<Widgets>().release());

}  // namespace silent
