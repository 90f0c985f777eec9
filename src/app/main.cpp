#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/launch.h"
#include "engine/core/assets.h"
#include "engine/host/window_host.h"

using namespace engine;

int main(int argumentCount, char** arguments) try {
    Launch launch;
    CLI::App options("Clearwell");
    launch.AddOptions(options);
    ReportFaultsOnOneLine(options);
    CLI11_PARSE(options, argumentCount, arguments);

    Engine::Settings& settings = launch.settings;
    settings.seed = std::random_device()();
    settings.assetFolders = Assets::ProgramFolders(/*withFixtures=*/!launch.scene.empty());
    if (settings.dataFolder.empty()) {
        settings.dataFolder = WindowHost::DefaultDataFolder("Clearwell");
    }

    WindowHost host(launch.Start(), "Clearwell 澄渊");
    launch.LoadFirstScene();
    host.Run();
} catch (const std::exception& error) {
    // Said as the options' faults are, since most come at the start: no display, no folder for the files.
    std::cerr << "clearwell: " << error.what() << '\n';
    return 1;
}
