#pragma once

#include "engine/render/sprite.h"
#include "engine/space/rotation.h"
#include "game/core/prelude.h"

namespace engine {
class MeshRenderer;
}

/// Small components for cameras, and for things that must not turn with their parent.
namespace util::camera {

/// Gives the meshes on the layer "Occluder" that hide the target from here another picture, until the view is
/// clear.
class CameraPathTransparent : public Component {
public:
    Ref<Transform> target;
    Sprite transparentMat;

    static void Describe(Type<CameraPathTransparent>& type);
    void Update() override;

private:
    std::map<Ref<MeshRenderer>, Sprite> _ownMaterials;
};

/// Keeps one rotation in the world: the given angles, or else the one that it began with.
class FixedRotation : public Component {
public:
    bool useRotationEuler = true;
    Vec3 rotationEuler{0};

    static void Describe(Type<FixedRotation>& type);
    void Start() override { _first = RotationOf(*transform); }
    void LateUpdate() override {
        SetRotation(*transform, useRotationEuler ? Rotation::FromEuler(rotationEuler) : _first);
    }

private:
    Rotation _first;
};

/// Keeps its first offset from its parent, however that turns or scales.
class FollowParent : public Component {
public:
    void Start() override { _offset = transform->Position() - Ref(transform->Parent())->Position(); }
    void LateUpdate() override { transform->SetPosition(Ref(transform->Parent())->Position() + _offset); }

private:
    Vec3 _offset{0};
};

/// Moves over the level plane while the mouse is at an edge of the screen.
class MoveCameraOnEdge : public Component {
public:
    float speed = 5;
    float boundary = 50;  ///< In pixels.

    static void Describe(Type<MoveCameraOnEdge>& type);
    void Update() override;
};

/// Takes its parent's turning since the first frame off its own angles, except while the frame's logic runs.
class UnInheritRotation : public Component {
public:
    void Start() override { _parentsFirst = ParentsAngles(); }
    void Update() override;
    void LateUpdate() override;

private:
    Vec3 ParentsAngles() const { return RotationOf(*Ref(transform->Parent())).Euler(); }
    void Turn(Vec3 angles);

    Vec3 _parentsFirst{0};
    Vec3 _change{0};
};

}  // namespace util::camera
