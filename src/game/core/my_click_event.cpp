/*
 * Carries out what a scene's buttons ask for: changing scene, showing or hiding objects after a
 * delay, setting the screen mode, freezing the player and quitting. Every scene change goes
 * through Load, which passes it to SceneController and switches the event system off; AllowedLoad
 * undoes that. Awake puts the newest copy in the shared slot that instance() reads.
 */
#include "game/core/my_click_event.h"

#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/render/display.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/event_system.h"
#include "game/core/scene_controller.h"
#include "game/core/scene_indexes.h"

namespace {

struct SceneCopy {
    Ref<MyClickEvent> instance;
};

// Looks the player up afresh at each call. The callers use the result unchecked, so the scene
// needs an object tagged "Player" that has a Body.
Ref<Body> PlayerBody() {
    return Ref(FindWithTag("Player"))->GetComponent<Body>();
}

}  // namespace

Ref<MyClickEvent> MyClickEvent::instance() {
    return Service<SceneCopy>().instance;
}

void MyClickEvent::Describe(Type<MyClickEvent>& type) {
    REFLECT(type, isLoading, ReturnNextLevel, AllowedLoad, QuitGame, CheckIsClick, SetActiveTrueDelay,
            SetActiveFalseDelay, SetActiveFalseDelay2, SetScreen, PlayerFreezed, PlayerUnfreezed, GotoURL);
    // Both overloads go under one name, and each cast picks the one meant.
    type.Member<Overload<int>(&MyClickEvent::MyLoadScene)>("MyLoadScene");
    type.Member<Overload<const std::string&>(&MyClickEvent::MyLoadScene)>("MyLoadScene");
    type.Member<static_cast<void (MyClickEvent::*)()>(&MyClickEvent::MyLoadNextScene)>("MyLoadNextScene");
    type.Member<Overload<int>(&MyClickEvent::MyLoadNextScene)>("MyLoadNextScene");
}

void MyClickEvent::Awake() {
    Service<SceneCopy>().instance = this;
}

template <class Target>
void MyClickEvent::Load(const Target& target) {
    if (isLoading) {
        return;
    }
    Log::Info("点击加载场景：{}", target);
    // The callback holds a Ref, since this component may be gone with its scene by the time the
    // load completes.
    isLoading = SceneController::instance()->LoadSceneAsync(target, [self = Ref(this)] {
        if (self) {
            self->AllowedLoad();
        }
    });
    // A refused load returns false, so the buttons keep working and the next request is accepted.
    if (isLoading) {
        EventSystem::SetEnabled(false);
    }
}

void MyClickEvent::MyLoadScene(int index) {
    Load(index == scenes::boot ? scenes::home : index);
}

void MyClickEvent::MyLoadScene(const std::string& name) {
    Load(name);
}

int MyClickEvent::ReturnNextLevel() const {
    // No upper bound is applied: from scene 30 it gives 31.
    return Scenes::ActiveIndex() + 1;
}

void MyClickEvent::AllowedLoad() {
    // This copy outlives only a load that has failed, and its scene then goes on.
    isLoading = false;
    EventSystem::SetEnabled(true);
}

void MyClickEvent::SetActiveLater(Ref<SceneObject> target, bool active, float delay) {
    DelayedCall(this, delay, [target, active] {
        // The target may have been destroyed during the delay.
        if (target) {
            target->SetActive(active);
        }
    });
}

void MyClickEvent::SetScreen(int mode) {
    Display& display = Service<Display>();
    // Takes the last entry, so the display must list at least one resolution. A mode outside 0 to
    // 3 changes nothing.
    if (mode == 0) {
        display.SetResolution(display.Resolutions().back(), true);
    } else if (mode == 1 || mode == 2) {
        display.SetResolution({1920, 1080}, mode == 1);
    } else if (mode == 3) {
        display.SetResolution({1600, 900}, false);
    }
}

void MyClickEvent::PlayerFreezed() {
    const Ref<Body> body = PlayerBody();
    body->SetKinematic(true);
    // Clears the speed from before the freeze, so that PlayerUnfreezed does not give it back.
    body->velocity = {};
}

void MyClickEvent::PlayerUnfreezed() {
    PlayerBody()->SetKinematic(false);
}

void MyClickEvent::GotoURL(const std::string& address) const {
    App().OpenUrl(address);
}

void MyClickEvent::mQuitGame() {
    App().Quit();
}
