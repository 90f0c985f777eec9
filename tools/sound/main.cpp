#include <exception>

#include <fmt/format.h>

#include "mix.h"
#include "wave_file.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: clearwell-sound INSTRUMENTS.json RECIPE.json CLIP.wav\n");
        return 2;
    }
    try {
        sound::WriteWave(argv[3], sound::Mix(sound::LoadRecipe(argv[2], argv[1])));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
