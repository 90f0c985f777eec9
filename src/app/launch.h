#pragma once

#include <optional>
#include <string>

#include "app/online_options.h"
#include "engine/engine.h"
#include "game/netplay/app_start.h"

/// How the game starts, whether in a window or under the driver. An option that both programs take, and
/// whatever it sets up before the first scene (a server, a network session), belongs here.
class Launch {
public:
    engine::Engine::Settings settings;
    /// A scene's index or name to start in; empty for the boot scene.
    std::string scene;

    /// The parsed options land in this object.
    void AddOptions(CLI::App& options);
    /// Starts the engine and makes the game known to it. The run ends with this object.
    engine::Engine& Start();
    /// Throws DataError where the scene is missing or faulty.
    void LoadFirstScene() const;

private:
    OnlineOptions _online;
    NetworkLaunch _network;
    std::optional<engine::Engine> _engine;
};
