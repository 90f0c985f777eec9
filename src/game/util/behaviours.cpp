/*
 * Implements small components that each act on their own object and do not call one another. Those
 * that need a view ask for the main camera anew each frame, and leave their object as it is when
 * there is none.
 */
#include "game/util/behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/space/ray.h"

namespace util {

void AnimatorRandomParameter::Start() {
    Ref(GetComponent<Animator>())->SetFloat("random", Random().Unit());
}

// Runs in LateUpdate, so a camera turned during this frame's Update is already followed.
void FaceOrthographicCamera::LateUpdate() {
    if (const Camera* camera = Camera::Main()) {
        SetRotation(*transform, RotationOf(*camera->transform));
    }
}

void ScreenCursorToWorld::Describe(Type<ScreenCursorToWorld>& type) {
    // The height is shared state behind a function, not a field, so it is registered through a
    // getter and a setter.
    type.Property<&ScreenCursorToWorld::cursorHeight, &ScreenCursorToWorld::SetCursorHeight>("cursorHeight");
}

void ScreenCursorToWorld::Update() {
    const Camera* camera = Camera::Main();
    // Without a camera or a point on the floor the hit is empty, and the object stays where it
    // last was.
    if (const Ray::Hit hit =
            camera ? Ray::Through(*camera, Input::PointerPosition()).Cast({"Floor"}) : Ray::Hit()) {
        transform->SetPosition(hit.point + Vec3(0, cursorHeight(), 0));
    }
}

void SelfDestroy::Describe(Type<SelfDestroy>& type) {
    REFLECT(type, timeToLive);
}

void SelfDestroy::Update() {
    // Ends on the first frame at or past the limit: with timeToLive 1 and frames of 0.4, on the
    // third, at 1.2.
    _age += Time::Delta();
    if (_age >= timeToLive) {
        Destroy(*object);
    }
}

void UIFollowObject::Describe(Type<UIFollowObject>& type) {
    REFLECT(type, objTransform, offset);
}

void UIFollowObject::Update() {
    if (const Camera* camera = Camera::Main(); !camera) {
        Log::Warning("no camera");
    } else if (objTransform) {
        // The offset is added after projection, so it stays the same on screen at any distance
        // from the camera.
        transform->SetPosition(Vec3(camera->WorldToScreenPoint(objTransform->Position()) + offset, 0));
    }
}

}  // namespace util
