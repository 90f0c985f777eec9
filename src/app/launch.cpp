#include "app/launch.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/scene/scenes.h"
#include "game/components.h"

using namespace engine;

namespace {

Vec2Int ParseSize(const std::string& text) {
    constexpr int largest = 16384;
    Vec2Int size;
    char extra;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > largest) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, like 1280x720");
    }
    return size;
}

}  // namespace

void Launch::AddOptions(CLI::App& options) {
    options.add_option("--data", settings.dataFolder, "The folder of the player's files")->type_name("DIR");
    options
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { settings.screenSize = ParseSize(text); },
            "The screen's size in pixels (1280x720)")
        ->type_name("WxH");
    options.add_option("--scene", scene, "Start in this scene, given by index or name");
    _online.AddOptions(options);
}

Engine& Launch::Start() {
    _engine.emplace(settings);
    _online.Apply();
    RegisterGameComponents();
    return *_engine;
}

void Launch::LoadFirstScene() const {
    constexpr int bootScene = 0;
    if (!scene.empty()) {
        Scenes::LoadNow(scene);
    } else if (Scenes::Exists(bootScene)) {
        Scenes::LoadNow(bootScene);
    }
}
