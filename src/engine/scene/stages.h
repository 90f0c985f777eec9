#pragma once

#include <array>
#include <deque>
#include <functional>

namespace engine {

/// The points of a frame at which the engine's systems work, in order.
enum class Stage {
    Input,      ///< Devices are read, and finished network work is handed over.
    Interface,  ///< Pointer, navigation and action events; after the `Start` calls that are due.
    Physics,    ///< Once for each physics step, after `FixedUpdate`.
    Tweens,     ///< After `Update`, the delayed calls and the routines.
    Animation,
    Layout,   ///< After `LateUpdate` and the frame's destructions.
    Effects,  ///< Particles and sound.
    Draw,     ///< Only a window subscribes; the simulation never needs a renderer.
    Count,
};

/// `Service<Stages>()`. A system is itself a service, and subscribes in its constructor for the rest of the
/// run.
class Stages {
public:
    void On(Stage stage, std::function<void()> work) {
        _work[static_cast<size_t>(stage)].push_back(std::move(work));
    }
    void Run(Stage stage);

private:
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Stage::Count)> _work;
};

}  // namespace engine
