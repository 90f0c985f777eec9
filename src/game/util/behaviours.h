#pragma once

#include "game/core/singletons.h"

/// Small components that can be put on any object.
namespace util {

/// Sets its animator's "random" to a number in 0..1, so that copies do not move in step.
class AnimatorRandomParameter : public Component {
public:
    void Start() override;
};

/// Turns as the main camera does.
class FaceOrthographicCamera : public Component {
public:
    void LateUpdate() override;
};

/// Stays on whatever the pointer is over on the layer "Floor".
class ScreenCursorToWorld : public common::Singleton<ScreenCursorToWorld> {
public:
    /// How far above that point; one value for the run.
    static float& cursorHeight() { return Service<Shared>().cursorHeight; }

    static void Describe(Type<ScreenCursorToWorld>& type);
    void Update() override;

private:
    struct Shared {
        float cursorHeight = 0;
    };

    static void SetCursorHeight(float height) { cursorHeight() = height; }
};

/// Destroys its object after a time.
class SelfDestroy : public Component {
public:
    float timeToLive = 1;

    static void Describe(Type<SelfDestroy>& type);
    void Update() override;

private:
    float _age = 0;
};

/// Keeps an interface element over an object of the world.
class UIFollowObject : public Component {
public:
    Ref<Transform> objTransform;
    Vec2 offset{0};  ///< In screen pixels.

    static void Describe(Type<UIFollowObject>& type);
    void Update() override;
};

}  // namespace util
