/*
 * Takes a scene load from the request to the hiding of the loading window. Begin holds the new
 * scene back, and Update moves the percentage on and lets the scene in when it is due. The state
 * passes from Loading through Entering to End, or straight to End if the load fails.
 */
#include "game/core/scene_controller.h"

#include "engine/scene/scenes.h"
#include "game/core/loading_window.h"

namespace {

constexpr int readyPercent = 90;
constexpr int fullPercent = 100;

}  // namespace

void SceneController::Describe(Type<SceneController>& type) {
    REFLECT(type, loadindPref, loadingUI, state, progress);
}

void SceneController::Awake() {
    Singleton::Awake();
    Scenes::Loaded().AddListener(this, &SceneController::OnSceneLoaded);
}

bool SceneController::LoadSceneAsync(int index, std::function<void()> completion) {
    return Begin(Scenes::LoadAsync(index), std::move(completion));
}

bool SceneController::LoadSceneAsync(const std::string& name, std::function<void()> completion) {
    return Begin(Scenes::LoadAsync(name), std::move(completion));
}

bool SceneController::Begin(std::shared_ptr<SceneLoad> load, std::function<void()> completion) {
    // Without a load, the state and the window stay untouched.
    if (!load) {
        return false;
    }
    async = std::move(load);
    async->allowActivation = false;
    if (completion) {
        async->completed.AddListener(this, std::move(completion));
    }
    if (!loadingUI) {
        loadingUI = Instantiate(loadindPref, transform).GetComponent<LoadingWindow>();
    }
    state = Status::Loading;
    progress = 0;
    loadingUI->Show();
    return true;
}

void SceneController::OnSceneLoaded() {
    // Loads that did not start through Begin also arrive here, and must not restart the count.
    if (state == Status::Loading) {
        state = Status::Entering;
    }
}

void SceneController::Update() {
    if (state == Status::Loading) {
        // Even a load that is ready at once waits until 90 is shown. Until then the count follows
        // the load: at 0.5 it climbs to 50 and stops.
        if (async->progress >= SceneLoad::ready && progress >= readyPercent) {
            state = Status::Entering;
            async->allowActivation = true;
        } else if (async->progress * fullPercent > static_cast<float>(progress)) {
            ++progress;
        }
        ShowProgress();
    }
    // Not an else: the frame that leaves Loading at 90 already goes on to 91, and 100 is reached
    // nine frames later.
    if (state == Status::Entering) {
        progress = std::min(progress + 1, fullPercent);
        ShowProgress();
    }
    const bool abandoned = state == Status::Loading && async->failed;
    if (abandoned || (state == Status::Entering && progress == fullPercent)) {
        state = Status::End;
        loadingUI->Hide();
    }
}

void SceneController::ShowProgress() {
    loadingUI->SetSlider(static_cast<float>(progress) / fullPercent);
}
