#pragma once

#include "game/core/singletons.h"

namespace engine {
struct SceneLoad;
}

class LoadingWindow;

/// Loads scenes behind the loading window, whose percentage climbs by at most one a frame. It lasts for the
/// run.
class SceneController : public common::Singleton<SceneController> {
public:
    enum class Status { None, Loading, Entering, End };

    Template loadindPref;

    static void Describe(Type<SceneController>& type);
    void Awake() override;
    void Update() override;

    /// `completion` runs once the scene is active, or its load has failed. False, and logged, where there is
    /// no such scene.
    bool LoadSceneAsync(int index, std::function<void()> completion);
    bool LoadSceneAsync(const std::string& name, std::function<void()> completion);

private:
    bool Begin(std::shared_ptr<SceneLoad> load, std::function<void()> completion);
    void OnSceneLoaded();
    void ShowProgress();

    Ref<LoadingWindow> loadingUI;
    std::shared_ptr<SceneLoad> async;
    Status state = Status::None;
    int progress = 0;  ///< The percentage shown.
};

REFLECT_ENUM(SceneController::Status, None, Loading, Entering, End)
