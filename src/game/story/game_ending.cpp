/*
 * Loads a scene in the background once an object tagged "Player" enters the trigger, and holds its
 * activation back until a short wait has followed the load. OnTriggerEnter raises the mask and
 * calls MyLoadScene, which runs Load as a routine; Load ends in AllowedLoad, or restores the view
 * and the interface if loading fails.
 */
#include "game/story/game_ending.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "game/screens/mask_manage.h"

namespace {

constexpr float loadSceneWaitTime = 0.5f;

}  // namespace

void GameEnding::Describe(Type<GameEnding>& type) {
    REFLECT(type, maskCanvas, sceneName, isEnter, isLoading, MyLoadScene, AllowedLoad);
}

void GameEnding::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that other objects passing through do not use up the single
    // entry.
    if (other.HasTag("Player") && !std::exchange(isEnter, true)) {
        maskCanvas->SetActive(true);
        MaskManage::Instance()->FadeIn();
        MyLoadScene(sceneName);
    }
}

void GameEnding::MyLoadScene(const std::string& s) {
    if (!std::exchange(isLoading, true)) {
        Log::Info("点击加载场景：{}", s);
        StartRoutine(Load(s));
    }
}

Task<> GameEnding::Load(std::string name) {
    EventSystem::SetEnabled(false);
    async = Scenes::LoadAsync(name);
    if (async) {
        // Set before the first wait, so that the scene cannot take over by itself; the loop ends
        // at SceneLoad::ready or on failure.
        async->allowActivation = false;
        Log::Info("开始黑屏{}", name);
        while (async->progress < SceneLoad::ready && !async->failed) {
            co_await NextFrame();
        }
    }
    if (!async || async->failed) {
        // The level goes on, so the player must be able to see it and leave it.
        isLoading = false;
        maskCanvas->SetActive(false);
        EventSystem::SetEnabled(true);
        co_return;
    }
    co_await WaitSeconds(loadSceneWaitTime);
    Log::Info("完成加载,结束黑屏{}", name);
    AllowedLoad();
}

void GameEnding::AllowedLoad() {
    if (async) {
        async->allowActivation = true;
    }
    isLoading = false;
}
