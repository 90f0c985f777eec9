/*
 * Holds each object's local pose and derives the world pose from it on demand. Setters for world
 * values convert them to local ones; a change marks the transform and all below it stale and tells
 * the watchers, and the next read recomputes through the parents. Moves made during a physics step
 * also record how far they went, from which `DrawMatrix` shows the way in between.
 */
#include "engine/scene/transform.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A step that goes further than these is a jump to another place, which is not shown in between.
constexpr float longestGlide = 2.5f;
constexpr float widestTurn = 85;

// Below a parent flattened to scale 0 no local value gives the wanted one; 0 is taken, where a
// division would give a value that is not finite.
float Quotient(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

// Mirroring one axis reverses the sense of turning, mirroring both does not: (-1, 1) gives -1,
// (-1, -1) gives 1.
float TurnSense(Vec3 parentScale) {
    return parentScale.x * parentScale.y < 0 ? -1 : 1;
}

bool CheckFinite(const Transform& transform, Vec3 value) {
    const bool finite = IsFinite(value) && std::isfinite(value.z);
    if (!finite) {
        Log::Error("{}: ignored a position, angle or scale that is not finite", transform.object->Label());
    }
    return finite;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Property<&Transform::LocalPosition, Overload<Vec3>(&Transform::SetLocalPosition)>("localPosition");
    type.Property<&Transform::LocalAngle, &Transform::SetLocalAngle>("localAngle");
    type.Property<&Transform::LocalScale, Overload<Vec3>(&Transform::SetLocalScale)>("localScale");
    type.Property<&Transform::ChildCount>("childCount");
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(Vec3 position) {
    // Setting the same position again changes no version and wakes no watcher. NaN is unequal to
    // everything, so it gets as far as the check.
    if (position != _position && CheckFinite(*this, position)) {
        MoveTo(position, _angle);
    }
}

float Transform::Angle() const {
    // Called to bring the cached world values up to date; the matrix itself is not used.
    Matrix();
    return _worldAngle;
}

void Transform::SetAngle(float degrees) {
    // Below a parent at 30 degrees mirrored in x, a wanted 50 gives (50 - 30) * -1 = -20, stored
    // as 340; `Refresh` gets 30 - 340 = -310, which is 50 again.
    SetLocalAngle(_parent ? (degrees - _parent->Angle()) * TurnSense(_parent->Scale()) : degrees);
}

void Transform::SetLocalAngle(float degrees) {
    // Compared after normalizing, so 370 on a transform at 10 is no change.
    if (CheckFinite(*this, Vec3(degrees)) && NormalizeAngle(degrees) != _angle) {
        MoveTo(_position, NormalizeAngle(degrees));
    }
}

Vec3 Transform::Scale() const {
    Matrix();
    return _worldScale;
}

void Transform::SetScale(Vec3 scale) {
    const Vec3 above = _parent ? _parent->Scale() : Vec3(1);
    SetLocalScale(Vec3(Quotient(scale.x, above.x), Quotient(scale.y, above.y), Quotient(scale.z, above.z)));
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale != _scale && CheckFinite(*this, scale)) {
        _scale = scale;
        Invalidate();
    }
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return {TransformPoint(Vec2(local)), Position().z + local.z * Scale().z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return {InverseTransformPoint(Vec2(world)), Quotient(world.z - Position().z, Scale().z)};
}

Affine Transform::DrawMatrix() const {
    const Transform* moved = this;
    // Looks for the nearest transform, from this one upwards, that moved in the current step. If
    // there is none, the cached matrix is already right.
    while (moved && !moved->IsBetweenSteps()) {
        moved = moved->_parent;
    }
    if (!moved) {
        return Matrix();
    }
    // If x went from 1 to 3 in the step and the step fraction is 0.25, `behind` is 0.75 and x is
    // drawn at 3 - 2 * 0.75 = 1.5. Where only a parent moved, the own pose is used as it is.
    const float behind = IsBetweenSteps() ? 1 - Time::StepFraction() : 0;
    const Affine local =
        Affine::From(Vec2(_position) - _stepTravel * behind, _angle - _stepTurn * behind, _scale);
    return _parent ? _parent->DrawMatrix() * local : local;
}

Transform& Transform::Root() {
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    if (parent && parent->IsBelow(*this)) {
        Log::Error("{} cannot be put below {}", object->Label(), parent->object->Label());
        return;
    }
    // Read while the old parent still applies. Reading also clears the stale mark, so that the
    // `Invalidate` below takes effect and reaches the watchers.
    const Vec3 position = Position();
    const float angle = Angle();
    const Vec3 scale = Scale();
    // `Siblings` depends on `_parent`: this must come before the new parent is set, and the
    // insertion after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    Invalidate();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetAngle(angle);
        SetScale(scale);
    }
    // The recorded travel is local to the old parent and means nothing below the new one.
    _movedInStep = -1;
    Service<World>().Reconcile(*object);
}

bool Transform::IsBelow(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->object->name == path.substr(0, slash)) {
            // Children may share a name: if the rest of the path fails below one, the search goes
            // on with the next.
            if (Transform* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

void Transform::DestroyChildren() {
    for (Transform* child : _children) {
        Destroy(*child->object);
    }
}

void Transform::Refresh() const {
    _world = Affine::From(_position, _angle, _scale);
    _worldZ = _position.z;
    _worldAngle = _angle;
    _worldScale = _scale;
    if (_parent) {
        // `Matrix` has to come first: it refreshes the parent, whose cached values the following
        // lines read directly.
        _world = _parent->Matrix() * _world;
        _worldZ = _parent->_worldZ + _worldZ * _parent->_worldScale.z;
        _worldAngle = NormalizeAngle(_parent->_worldAngle + _angle * TurnSense(_parent->_worldScale));
        _worldScale *= _parent->_worldScale;
    }
    // Counted on refreshing, not on changing, so several changes between two reads raise the
    // version once.
    ++_version;
    _stale = false;
}

// A transform becomes fresh only after its parent has, so a fresh one never lies below a stale
// one. That is why the walk may stop at the first stale transform.
void Transform::Invalidate() {
    // Whatever lies below a stale transform is stale already.
    if (!std::exchange(_stale, true)) {
        for (TransformWatcher* watcher : _watchers) {
            watcher->OnTransformChanged();
        }
        for (Transform* child : _children) {
            child->Invalidate();
        }
    }
}

void Transform::MoveTo(Vec3 position, float angle) {
    if (Time::InStep()) {
        // The first move in a step starts the sums anew, and later ones add to them. A jump sets
        // its sum to zero, so only what follows the jump is shown as movement.
        if (std::exchange(_movedInStep, Time::StepCount()) != Time::StepCount()) {
            _stepTravel = {};
            _stepTurn = 0;
        }
        const Vec2 travel = position - _position;
        const float turn = DeltaAngle(_angle, angle);
        _stepTravel = Length(travel) > longestGlide ? Vec2(0) : _stepTravel + travel;
        _stepTurn = std::abs(turn) > widestTurn ? 0 : _stepTurn + turn;
    }
    _position = position;
    _angle = angle;
    Invalidate();
}

bool Transform::IsBetweenSteps() const {
    return _movedInStep == Time::StepCount();
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Service<World>().roots;
}

}  // namespace engine
