#pragma once

#include <memory>
#include <string>

#include "engine/reflection/event.h"

namespace engine {

/// A scene on its way in.
struct SceneLoad {
    static constexpr float ready = 0.9f;

    float progress = 0;  ///< Waits at `ready` until activation is allowed; 1 once the scene is active.
    bool allowActivation = true;  ///< Clear it right after starting the load to hold the old scene.
    bool isDone = false;
    bool failed = false;  ///< The scene was faulty, or a later load took over. The old scene goes on.
    Event<>
        completed;  ///< Raised when it is done, after the new scene's `Awake` calls; also when it has failed.
};

/// The scenes listed in scenes/index.json, of which one is active. A scene that is not listed can be loaded
/// by the name of its file in scenes/, and has the index -1. An index in digits also serves as a name.
class Scenes {
public:
    static int ActiveIndex();
    static const std::string& ActiveName();
    static bool Exists(int index);
    static bool Exists(std::string_view name);
    /// A scene is on its way in.
    static bool IsLoading();
    /// True while the old scene's objects get their last calls, at a scene change or at the end of the run.
    static bool IsUnloading();
    /// Raised after every new scene's `Awake` calls.
    static Event<>& Loaded();

    /// Reads the scene during the next frames, and lets it replace the active one between two frames.
    /// For a scene that does not exist it logs an error and returns null.
    static std::shared_ptr<SceneLoad> LoadAsync(int index);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    /// The same, but the scene takes over before the next frame.
    static bool Load(int index);
    static bool Load(std::string_view name);
    /// Replaces the scene before returning; not for use during a frame. Throws DataError, leaving the old
    /// scene.
    static void LoadNow(int index);
    static void LoadNow(std::string_view name);

private:
    friend class Engine;
    static void Advance();
};

}  // namespace engine
