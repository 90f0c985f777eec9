#include <chrono>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/command_line.h"
#include "app/launch.h"
#include "engine/core/assets.h"
#include "engine/host/window_host.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stages.h"
#include "game/core/scene_indexes.h"

using namespace engine;

namespace {

/// For measuring the game from outside, on the standard output: a line once the first frame of home has been
/// shown, and then one each second with the frames shown in it.
void PrintStatistics() {
    using Clock = std::chrono::steady_clock;
    // The window's own work at this stage draws and presents the frame, and came first.
    Service<Stages>().On(Stage::Draw, [isHomeShown = false, frames = 0, since = Clock::now()]() mutable {
        if (!isHomeShown && Scenes::ActiveIndex() == scenes::home) {
            isHomeShown = true;
            fmt::print("home shown\n");
            std::fflush(stdout);
        }
        ++frames;
        const std::chrono::duration<double> passed = Clock::now() - since;
        if (passed.count() >= 1) {
            fmt::print("{} frames in {:.3f} s\n", std::exchange(frames, 0), passed.count());
            std::fflush(stdout);
            since = Clock::now();
        }
    });
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    Launch launch;
    CLI::App options("Plays Clearwell, a puzzle-platformer of a drop of water that turns to ice and gas.");
    launch.AddOptions(options);
    bool printsStatistics = false;
    options.add_flag("--statistics", printsStatistics,
                     "For developers: print \"home shown\" once home is drawn, then each second's frames");
    ReportFaultsOnOneLine(options);
    CLI11_PARSE(options, argumentCount, arguments);

    Engine::Settings& settings = launch.settings;
    settings.seed = std::random_device()();
    settings.assetFolders = Assets::ProgramFolders(/*withFixtures=*/!launch.scene.empty());
    if (settings.dataFolder.empty()) {
        settings.dataFolder = WindowHost::DefaultDataFolder("Clearwell");
    }

    WindowHost host(launch.Start(), "Clearwell 澄渊");
    if (printsStatistics) {
        PrintStatistics();
    }
    launch.LoadFirstScene();
    host.Run();
} catch (const std::exception& error) {
    // Said as the options' faults are, since most come at the start: no display, no folder for the files.
    std::cerr << ProgramName(argumentCount > 0 ? arguments[0] : "clearwell") << ": " << error.what() << '\n';
    return 1;
}
