/*
 * Gathers the choices made on the command line and starts the game from them. The option callbacks
 * write into the Launch object, so it has to outlive the parse. Start builds the engine first,
 * then hands over the online settings and the network choice, and registers the components before
 * a scene can need them. LoadFirstScene comes last.
 */
#include "app/launch.h"

#include <charconv>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/scene/scenes.h"
#include "game/components.h"
#include "game/core/scene_indexes.h"

using namespace engine;

namespace {

Vec2Int ParseSize(const std::string& text) {
    constexpr int largest = 16384;
    Vec2Int size;
    char extra;
    // The %c counts only when text follows the height: "1280x720" gives 2, "1280x720p" gives 3 and
    // "1280" gives 1. Five digits at most cannot overflow an int, and the sizes are looked at only
    // after both were read.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > largest) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, like 1280x720");
    }
    return size;
}

int ParsePort(const std::string& option, const std::string& text) {
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    // The 16-bit target makes 65536 a range error, and comparing `stop` with `end` refuses "80a".
    if (const auto [stop, error] = std::from_chars(text.data(), end, port);
        error != std::errc() || stop != end) {
        throw CLI::ValidationError(option, "expected a number from 0 to 65535, found \"" + text + "\"");
    }
    return port;
}

}  // namespace

void Launch::AddOptions(CLI::App& options) {
    options.add_option("--data", settings.dataFolder, "The folder of the player's files")->type_name("DIR");
    options
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { settings.screenSize = ParseSize(text); },
            "The screen's size in pixels (1280x720)")
        ->type_name("WxH");
    options.add_option("--scene", scene, "Start in this scene, given by index or name")->type_name("SCENE");
    _online.AddOptions(options);

    const auto host = [this](const std::string& port) {
        _network.isServer = true;
        if (!port.empty()) {
            _network.port = ParsePort("--host", port);
        }
    };
    const auto join = [this](const std::string& server) {
        const size_t colon = server.rfind(':');
        // Without a colon, substr takes the whole text as the host. The struct is replaced as a
        // whole, so a port not given here is the default one.
        _network = {false, server.substr(0, colon)};
        if (colon != server.npos) {
            _network.port = ParsePort("--join", server.substr(colon + 1));
        }
    };
    CLI::Option* hosting =
        options.add_option_function<std::string>("--host", host, "Host a game for networked players")
            ->expected(0, 1)
            ->type_name("[PORT]");
    options.add_option_function<std::string>("--join", join, "Join a game for networked players")
        ->type_name("HOST[:PORT]")
        ->excludes(hosting);
}

Engine& Launch::Start() {
    _engine.emplace(settings);
    _online.Apply();
    Service<NetworkLaunch>() = _network;
    RegisterGameComponents();
    return *_engine;
}

void Launch::LoadFirstScene() const {
    // A scene that was asked for is loaded alone, even when hosting.
    if (!scene.empty()) {
        Scenes::LoadNow(scene);
        return;
    }
    Scenes::LoadNow(scenes::boot);
    if (_network.isServer) {
        Scenes::LoadNow(scenes::networkedPlayers);
    }
}
