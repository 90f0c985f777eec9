#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/math.h"

namespace engine {

/// One run of the game. It does nothing by itself: its host hands it each frame, so the same inputs give the
/// same run. Only one exists at a time, and every `Service` ends with it.
class Engine {
public:
    struct Settings {
        Path dataFolder;
        std::vector<Path> assetFolders;
        Vec2Int screenSize{1280, 720};
        uint64_t seed = 1;
    };

    explicit Engine(const Settings& settings);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Lets this much time pass. After a long stall the game loses time, rather than catching up.
    void Frame(double seconds);
};

}  // namespace engine
