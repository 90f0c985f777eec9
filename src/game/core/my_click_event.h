#pragma once

#include "game/core/prelude.h"

/// What the buttons of a scene call in order to leave it, and a few other things that buttons do. One to a
/// scene.
class MyClickEvent : public Component {
public:
    /// The scene's copy.
    static Ref<MyClickEvent> instance();

    static void Describe(Type<MyClickEvent>& type);
    void Awake() override;

    /// Index 0 stands for the home scene. A request is dropped while a load is running; one for a scene that
    /// does not exist is logged, and leaves this scene usable.
    void MyLoadScene(int index);
    void MyLoadScene(const std::string& name);
    void MyLoadNextScene() { MyLoadScene(ReturnNextLevel()); }
    void MyLoadNextScene(int index) { MyLoadScene(index); }
    int ReturnNextLevel() const;
    void AllowedLoad();

    void QuitGame(float delay) { Invoke(&MyClickEvent::mQuitGame, delay); }
    void CheckIsClick() const { Log::Info("Click"); }
    void SetActiveTrueDelay(Ref<SceneObject> target) { SetActiveLater(target, true, 1); }
    void SetActiveFalseDelay(Ref<SceneObject> target) { SetActiveLater(target, false, 1); }
    void SetActiveFalseDelay2(Ref<SceneObject> target) { SetActiveLater(target, false, 2); }
    /// 0: full screen at the display's best size; 1: full screen, 1920 × 1080; 2 and 3: a window of that
    /// size, or 1600 × 900.
    void SetScreen(int mode);
    void PlayerFreezed();
    void PlayerUnfreezed();
    void GotoURL(const std::string& address) const;

private:
    template <class Target>
    void Load(const Target& target);
    void SetActiveLater(Ref<SceneObject> target, bool active, float delay);
    void mQuitGame();

    bool isLoading = false;
};
