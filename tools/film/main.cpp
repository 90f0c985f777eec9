// Plays a scene in the engine, without a window, and writes what its camera sees as a film.

#include <iostream>

#include "engine/core/files.h"
#include "engine/core/service.h"
#include "engine/core/temporary_folder.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "video_encoder.h"

using namespace engine;

int main(int argumentCount, char** arguments) try {
    constexpr Vec2Int size{1024, 576};  // 16:9, as most screens are, and in whole blocks of 16
    constexpr int framesPerSecond = 24;
    if (argumentCount != 6) {
        throw std::runtime_error("usage: clearwell-film GAME_ASSETS FILM_ASSETS SCENE SECONDS OUTPUT.ogv");
    }
    const TemporaryFolder scratch;
    Engine engine({scratch.GetPath(), {arguments[1], arguments[2]}, size});
    Scenes::LoadNow(arguments[3]);

    VideoEncoder encoder(size, framesPerSecond);
    for (int left = std::stoi(arguments[4]) * framesPerSecond; left > 0; --left) {
        engine.Frame(1.0 / framesPerSecond);
        encoder.Add(Service<Display>().ReadScreen(), left == 1);
    }
    Files::Write(std::filesystem::absolute(arguments[5]), encoder.Bytes());
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
