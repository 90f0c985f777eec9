#pragma once

#include "game/core/prelude.h"

namespace engine {
struct SceneLoad;
}

/// The last level's way out: a drop that enters fades the screen to black, and the ending scene follows.
class GameEnding : public Component {
public:
    Ref<SceneObject> maskCanvas;
    std::string sceneName;

    static void Describe(Type<GameEnding>& type);
    void Awake() override { maskCanvas->SetActive(false); }
    void OnTriggerEnter(Collider& other) override;

    /// Does nothing while a load is running.
    void MyLoadScene(const std::string& s);
    void AllowedLoad();

private:
    Task<> Load(std::string name);

    bool isEnter = false;
    bool isLoading = false;
    std::shared_ptr<SceneLoad> async;
};
