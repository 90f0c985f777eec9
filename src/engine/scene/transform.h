#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Is told when a transform's version is about to change, and not again until the transform has been read.
class TransformWatcher {
public:
    /// Only takes note: it must neither read nor change any transform.
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

/// An object's place in the hierarchy and in the world: a 3D position, an angle about the view axis, and a
/// scale, which mirrors where it is negative. Unless "Local" is said, values are in the world. Smaller z is
/// nearer. A setter that takes a Vec2 keeps z. A value that is not finite is logged and ignored.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vec3 Position() const {
        const Vec2 origin = Matrix().origin;
        return {origin, _worldZ};
    }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    void Translate(Vec2 offset) { Translate(Vec3(offset, 0)); }
    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }

    /// In [0, 360).
    float Angle() const;
    void SetAngle(float degrees);
    void Rotate(float degrees) { SetAngle(Angle() + degrees); }
    float LocalAngle() const { return _angle; }
    void SetLocalAngle(float degrees);
    /// The unit axes. They follow the angle, and no mirroring.
    Vec2 Right() const { return Direction(Angle()); }
    Vec2 Up() const { return Perpendicular(Right()); }

    /// The product of the scales up the hierarchy.
    Vec3 Scale() const;
    void SetScale(Vec3 scale);
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    /// From local space to the world.
    const Affine& Matrix() const {
        if (_stale) {
            Refresh();
        }
        return _world;
    }
    Vec3 TransformPoint(Vec3 local) const;
    Vec2 TransformPoint(Vec2 local) const { return Matrix().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 InverseTransformPoint(Vec2 world) const { return Matrix().Inverse().Point(world); }

    /// The matrix to draw with: whatever was moved during a physics step is shown on its way from the step
    /// before.
    Affine DrawMatrix() const;
    /// Changes whenever this transform or one above it is moved or given another parent, or the object
    /// another layer.
    uint32_t Version() const {
        Matrix();
        return _version;
    }

    /// Changes the version, for something else that gives the object its shape.
    void MarkChanged() { Invalidate(); }
    void AddWatcher(TransformWatcher& watcher) { _watchers.push_back(&watcher); }
    void RemoveWatcher(TransformWatcher& watcher) { std::erase(_watchers, &watcher); }

    enum class Keep { WorldPose, LocalPose };

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Null makes it a root. A parent that lies below this transform is refused with an error in the log.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// True also for itself.
    bool IsBelow(const Transform& ancestor) const;

    /// Destroyed children stay listed until the end of the frame. Adding or moving a child invalidates the
    /// span.
    std::span<Transform* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws where there is no such child.
    Transform& Child(int index) const { return *_children.at(index); }
    /// A descendant by its path of names, "RotateCenter/RotationHandle", or null.
    Transform* Find(std::string_view path) const;
    void DestroyChildren();

private:
    friend class SceneObject;
    friend class World;

    void Refresh() const;
    void Invalidate();
    void MoveTo(Vec3 position, float angle);
    bool IsBetweenSteps() const;
    std::vector<Transform*>& Siblings() const;

    Vec3 _position{0};
    float _angle = 0;
    Vec3 _scale{1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<TransformWatcher*> _watchers;

    mutable Affine _world;
    mutable Vec3 _worldScale{1};
    mutable float _worldZ = 0;
    mutable float _worldAngle = 0;
    mutable uint32_t _version = 0;
    mutable bool _stale = true;

    int64_t _movedInStep = -1;
    Vec2 _stepTravel{0};  ///< How far that step moved it, locally.
    float _stepTurn = 0;
};

}  // namespace engine
