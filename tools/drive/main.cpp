/*
 * Starts the engine from command line options, plays the first scene until loading is over, then
 * runs a script against it. The driver owns the passing of time: its frame callback waits for the
 * network and advances the engine by one fixed step, and every command that runs frames goes
 * through it. Its other callback prints lines to standard output, while errors go to standard
 * error and end the program with status 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/launch.h"
#include "drive/driver.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/temporary_folder.h"
#include "engine/net/pacing.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/core/scene_indexes.h"
#include "game/editor/edit_map.h"
#include "game/editor/map_paths.h"
#include "game/editor/save_map.h"
#include "game/editor/screens/edit_ui.h"

using namespace engine;
using drive::Driver;

namespace {

// Standard input is read to its end before the first command runs, so commands cannot be fed in
// one at a time as replies arrive.
std::string ReadScript(const std::string& file) {
    return file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                       : Files::Read(std::filesystem::absolute(file));
}

/// Runs the first scene, and whichever it leads to.
void Boot(const Launch& launch, Driver& driver) {
    // Bounds the wait for loading: after 600 frames the script begins, even if a scene is still
    // loading.
    constexpr int mostFrames = 600;
    // A fixed date, set before the first scene loads, gives every run the same starting time.
    WallClock::Set(*DateTime::Parse("2030-01-01 12:00:00"));
    launch.LoadFirstScene();
    int frames = 0;
    do {
        driver.Frames(1);
    } while (Scenes::IsLoading() && ++frames < mostFrames);
}

/// `map FILE`: the file becomes a draft under its own name, and is opened in the editor.
void OpenMap(Driver& driver, drive::Words& words) {
    const std::string file = words.Text("a map file");
    words.RequireDone();
    const std::string name = MapPaths::NameIn(file);
    // A file known to the assets wins over one of the same path relative to the working directory.
    Files::Copy(Assets::Find(file).value_or(std::filesystem::absolute(file)), MapPaths::Draft(name));
    Preferences::SetInt(EditMap::FirstEditMapKey, 1);
    Scenes::LoadNow(scenes::workshopEdit);
    driver.Frames(1);
    SaveMap& saver = EditMap::Instance().Saver();
    if (!saver.Load(MapPaths::Draft(name))) {
        throw DataError("the editor refused that map");
    }
    EditUI::Instance().SetMapName(name);
    // Load only begins the work, so frames run until the saver reports that it is done; the next
    // command then finds the map complete.
    do {
        driver.Frames(1);
    } while (saver.IsLoading());
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    // Declared first, so it is destroyed last, after the objects that may still use the folder.
    const TemporaryFolder scratch;
    Launch launch;
    launch.settings = {scratch.GetPath(), Assets::ProgramFolders(true)};
    std::string script;
    int lag = 0;

    CLI::App options("Runs Clearwell without a window, from a script. See docs/driver.md.");
    launch.AddOptions(options);
    options.add_option("--seed", launch.settings.seed, "The seed of the random numbers (1)")->type_name("N");
    options.add_option("--lag", lag, "Frames that pass after every until (0)")->type_name("FRAMES");
    options.add_option("script", script, "A script file, or - for standard input")
        ->type_name("SCRIPT")
        ->required();
    ReportFaultsOnOneLine(options);
    // This macro returns from main by itself when parsing fails or help was asked for.
    CLI11_PARSE(options, argumentCount, arguments);

    Engine& engine = launch.Start();
    Driver driver(
        [&engine] {
            WaitForNetwork(Driver::frameTime);
            engine.Frame(Driver::frameTime);
        },
        [](std::string_view line) { std::cout << line << std::endl; });
    driver.lag = lag;
    driver.Define("map", OpenMap);
    // The command table is complete before this, and the script is not even read until the first
    // scene has been played.
    Boot(launch, driver);
    driver.Run(ReadScript(script));
} catch (const std::exception& error) {
    std::cerr << "clearwell-drive: " << error.what() << '\n';
    return 1;
}
