/*
 * Carries motion both ways between a transform with its Body and a Box2D body, one step at a time.
 * Prepare reads the frame, fits body and fixtures and works out _goal with the motions arriving
 * and leaving; riding may adjust those before Launch hands them to Box2D, and Finish stores the
 * outcome and clears the step's forces and destination. _pose, the last agreed pose, ties this
 * together: a frame that differs from it has been moved from outside. A dynamic body takes its new
 * pose from Box2D, anything else is driven to _goal. After Finish, Settle decides whether the rig
 * stays busy.
 */
#include "engine/physics/simulation/rig.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

// What is moved further than this between two steps has jumped, and pushes nothing on its way.
constexpr float longestGlide = b2_maxTranslation;
constexpr float widestGlideTurn = 45;

constexpr float lightest = 1e-4f;
constexpr float heaviest = 1e6f;
/// Far beyond any speed, force or scale that makes sense, and still safe to compute with.
constexpr float absurd = 1e12f;

// A position that is not finite becomes the origin, because clamping cannot mend a NaN.
Vec2 InRange(Vec2 position) {
    return IsFinite(position) ? glm::clamp(position, -Figure::farthest, Figure::farthest) : Vec2(0);
}

template <class... Numbers>
void ClearAbsurd(const Body& body, Numbers&... numbers) {
    // Asks whether all are in range and negates that, so a NaN, which fails every comparison, is
    // caught too. Only the offending numbers become 0: a velocity of (NaN, 3) turns into (0, 3),
    // in the Body's own field.
    if (!((std::abs(numbers) < absurd) && ...)) {
        Log::Error("{}: ignored a velocity, force or factor that is out of range", body.Label());
        ((numbers = std::abs(numbers) < absurd ? numbers : 0), ...);
    }
}

}  // namespace

Rig::Rig(Transform& frame, Body* body) : frame(frame), body(body), _world(Service<PhysicsWorld>()) {
    // Only a rig with a Body comes to rest, so only that one needs to hear that its transform has
    // changed.
    if (body) {
        frame.AddWatcher(*this);
    }
    MarkBusy();
}

Rig::~Rig() {
    _world.Forget(*this);
    if (body) {
        frame.RemoveWatcher(*this);
    }
    // Remove shortens the list, which ends the loop. It also clears the fixture sets while the
    // Box2D bodies still exist; destroying a body first would free fixtures that the sets still
    // hold.
    while (!_proxies.empty()) {
        _proxies.back()->MarkStale();
        Remove(*_proxies.back());
    }
    DropTwin();
    if (_native) {
        _world.DestroyBody(*_native);
    }
}

void Rig::Add(Proxy& proxy) {
    _proxies.push_back(&proxy);
    proxy.rig = this;
}

void Rig::Remove(Proxy& proxy) {
    MarkBusy();
    Unfit(proxy);
    std::erase(_proxies, &proxy);
    proxy.rig = nullptr;
}

void Rig::Unfit(Proxy& proxy) {
    // Has to come before the fixtures go: the neighbours are found through contacts, and Box2D
    // destroys those along with the fixtures.
    WakeNeighbours();
    proxy.fixtures.Clear();
    proxy.twinFixtures.Clear();
    proxy.needsFitting = true;
}

// A resting rig returns by way of the world. For the others the flag keeps a rig from entering
// busyRigs twice, however often this is called.
void Rig::MarkBusy() {
    if (IsResting()) {
        _world.Wake(*this);
    } else if (!std::exchange(_isBusy, true)) {
        _world.busyRigs.push_back(this);
    }
}

Rig::StillCollider Rig::StillCollider::Of(const Collider& collider) {
    return {&collider, collider.density, collider.forceSendLayers};
}

Rig::Still Rig::Still::Of(const Body& body, const Collider& first, const Collider* second) {
    // The values are matched to the fields of Still by position alone. Several neighbours are
    // floats, so two in the wrong order would still compile.
    return {body.kind,
            body.velocity,
            body.angularVelocity,
            body.gravityScale,
            body.drag,
            body.angularDrag,
            body._mass,
            body.freezeRotation,
            body.useAutoMass,
            body.continuous,
            body.excludeLayers,
            StillCollider::Of(first),
            second ? StillCollider::Of(*second) : StillCollider{}};
}

Rig::Still Rig::StillOf() const {
    // Needs at least one collider, which CanRest makes sure of before a rig may rest.
    return Still::Of(*body, _proxies[0]->collider, _proxies.size() > 1 ? &_proxies[1]->collider : nullptr);
}

bool Rig::AreOthersChanged() const {
    return std::ranges::any_of(
        _others, [](const StillCollider& still) { return !(StillCollider::Of(*still.collider) == still); });
}

void Rig::OnTransformChanged() {
    if (IsResting()) {
        _world.Wake(*this);
    }
}

/// Whether a step, run again, would change nothing, and Box2D has it asleep. Joints and colliders without a
/// Body take part in whatever Box2D does, so their rigs never rest.
bool Rig::CanRest() const {
    if (!_isPrepared || !_native || _proxies.empty() || _native->GetJointList() ||
        (_twin && _twin->GetJointList()) || IsAwake(*_native)) {
        return false;
    }
    // These are exact comparisons. A driven body that has just stopped still has its old speed in
    // `arriving` while `leaving` is already zero, so it waits for another step.
    return lastTravel == Vec2(0) && shift == Vec2(0) && keptShift == Vec2(0) && leaving.linear == Vec2(0) &&
           leaving.angular == 0 && arriving == leaving && _goal == _pose && body->velocity == Vec2(0) &&
           body->angularVelocity == 0 && FramePose() == _pose;
}

void Rig::AddForce(Vec2 force, float torque) {
    MarkBusy();
    _force += force;
    _torque += torque;
}

// The last call before a step wins, whereas the forces of several AddForce calls add up. The
// position is kept as given and brought into range when the step is prepared.
void Rig::SetDestination(Vec2 position) {
    // Game code that holds a body where it lies should not cost a step.
    if (IsResting() && InRange(position) == _pose.position) {
        return;
    }
    MarkBusy();
    _destination = position;
}

void Rig::Prepare() {
    _isPrepared = true;
    const Pose pose = FramePose();
    // The first pose counts as the starting point, not as a move; otherwise a collider would turn
    // mobile just by being placed.
    if (!std::exchange(_isPlaced, true)) {
        _pose = pose;
    }
    // Once set, this stays set. It has to be known before FitBody, which makes a static thing
    // kinematic once it has moved.
    _hasMoved = _hasMoved || pose != _pose;
    if (body) {
        ClearAbsurd(*body, body->velocity.x, body->velocity.y, body->angularVelocity, body->gravityScale,
                    body->drag, body->angularDrag, _force.x, _force.y, _torque);
        if (std::exchange(_excludeLayers, body->excludeLayers) != body->excludeLayers) {
            std::ranges::for_each(_proxies, &Proxy::MarkStale);
            WakeNeighbours();
        }
    }
    FitBody(pose);
    if (IsDynamic()) {
        PrepareDynamic(pose);
    } else {
        PrepareDriven(pose);
    }
}

void Rig::FitBody(Pose pose) {
    const b2BodyType type = IsDynamic() ? b2_dynamicBody : IsMobile() ? b2_kinematicBody : b2_staticBody;
    if (!_native) {
        // Without a Body and without a solid collider there is nothing for Box2D to hold, so
        // _native stays null and later steps must allow for that.
        if (!body && std::ranges::none_of(_proxies, &Proxy::IsSolid)) {
            return;
        }
        b2BodyDef definition;
        definition.type = type;
        definition.position = ToNative(pose.position);
        definition.angle = Radians(pose.angle);
        _native = _world.native.CreateBody(&definition);
        _pose = pose;
    } else if (_native->GetType() != type) {
        // Fixtures come off before the type changes, since SetType drops the contacts through
        // which Unfit wakes the neighbours.
        for (Proxy* proxy : _proxies) {
            Unfit(*proxy);
            proxy->MarkStale();
        }
        _native->SetType(type);
    }

    const auto isSpared = [this](const Proxy* proxy) {
        return proxy->IsSolid() && _world.withheldLayers.Contains(proxy->layer);
    };
    if (!IsDynamic()) {
        DropTwin();
    } else if (!_twin && std::ranges::any_of(_proxies, isSpared)) {
        b2BodyDef definition;
        definition.type = b2_kinematicBody;
        definition.position = _native->GetPosition();
        definition.angle = _native->GetAngle();
        _twin = _world.native.CreateBody(&definition);
        // Fitting all of them again gives the new twin its fixtures; those already fitted to the
        // main body would otherwise be passed over.
        for (Proxy* proxy : _proxies) {
            proxy->needsFitting = true;
        }
    }
    FitFixtures();
}

void Rig::FitFixtures() {
    bool changed = false;
    for (Proxy* proxy : _proxies) {
        if (!std::exchange(proxy->needsFitting, false)) {
            continue;
        }
        if (proxy->IsSolid()) {
            WakeNeighbours();
            proxy->fixtures.Fit(*_native, *proxy);
            if (_twin) {
                proxy->twinFixtures.Fit(*_twin, *proxy);
            }
            changed = true;
        } else if (!proxy->fixtures.IsEmpty()) {
            // Unfit raises needsFitting again, so the next step looks at this proxy once more,
            // finds no fixtures and leaves it alone.
            Unfit(*proxy);
        }
    }
    if (changed) {
        // This brings the broad phase up to date with fixtures that were changed in place.
        _native->SetTransform(_native->GetPosition(), _native->GetAngle());
    }
}

void Rig::PrepareDynamic(Pose pose) {
    _native->SetFixedRotation(body->freezeRotation);
    _native->SetBullet(body->continuous);
    _native->SetLinearDamping(std::max(body->drag, 0.f));
    _native->SetAngularDamping(std::max(body->angularDrag, 0.f));
    if (_native->GetGravityScale() != body->gravityScale) {
        _native->SetGravityScale(body->gravityScale);
        _native->SetAwake(true);
    }
    // Box2D works out a mass of its own when the type, the fixtures or the fixed rotation change,
    // so this follows all of those. A sleeping body is left alone unless its mass differs.
    if (_native->IsAwake() || _native->GetMass() != Weigh().mass) {
        const Weight weight = Weigh();
        const b2MassData data{weight.mass, ToNative(weight.center), weight.inertia};
        _native->SetMassData(&data);
    }

    _goal = {InRange(_destination.value_or(pose.position)), pose.angle};
    // Moved by game code from x = 2 to x = 5, the body has a shift of 3. All of it counts unless
    // riding lowers keptShift.
    keptShift = shift = _goal.position - _pose.position;
    // The world centre is right only after SetMassData. The velocity comes from the Body, whose
    // fields hold the truth between steps.
    arriving = leaving = {FromNative(_native->GetWorldCenter()), body->velocity,
                          body->freezeRotation ? 0 : Radians(body->angularVelocity)};
}

void Rig::PrepareDriven(Pose pose) {
    _goal = pose;
    if (body && body->IsKinematic()) {
        _goal.position = _destination.value_or(pose.position + body->velocity * Time::step);
        _goal.angle += body->freezeRotation ? 0 : body->angularVelocity * Time::step;
    } else {
        _goal.position = _destination.value_or(pose.position);
    }
    _goal.position = InRange(_goal.position);

    const Vec2 travel = _goal.position - _pose.position;
    const float turn = DeltaAngle(_pose.angle, _goal.angle);
    // Takes over the speeds of the step before, so it must run before `leaving` is overwritten.
    arriving = {_pose.position, leaving.linear, leaving.angular};
    // The speed that covers the way in exactly one step: 0.5 units in a step of 0.02 seconds would
    // make 25 units a second.
    leaving = {_pose.position, travel / Time::step, Radians(turn) / Time::step};
    const bool jumps = Length(travel) > longestGlide || std::abs(turn) > widestGlideTurn;
    // A jump is no motion, so both speeds become zero and the body is put straight at its goal;
    // nothing in between is pushed.
    if (jumps) {
        arriving = leaving = {};
    }
    if (_native && _goal != _pose) {
        // Starting each glide from the exact pose keeps rounding from adding up.
        const Pose from = jumps ? _goal : _pose;
        Place(from.position, from.angle);
    }
}

void Rig::Launch() {
    if (!_native) {
        return;
    }
    if (IsDynamic()) {
        if (_goal != _pose) {
            // Takes back the part of the shift that does not count. Moved from 2 to 5 with a
            // keptShift of 1, the body starts at 5 - (3 - 1) = 3.
            Place(_goal.position - (shift - keptShift), _goal.angle);
        }
        if (_force != Vec2(0) || _torque != 0) {
            _native->ApplyForceToCenter(ToNative(_force), true);
            _native->ApplyTorque(_torque, true);
        }
    }
    // Setting a velocity, even the same one, keeps a body from falling asleep.
    if (!Approximately(FromNative(_native->GetLinearVelocity()), leaving.linear) ||
        !Approximately(_native->GetAngularVelocity(), leaving.angular)) {
        _native->SetLinearVelocity(ToNative(leaving.linear));
        _native->SetAngularVelocity(leaving.angular);
    }
    if (_twin) {
        if (_native->IsAwake() || _twin->GetPosition() != _native->GetPosition()) {
            _twin->SetTransform(_native->GetPosition(), _native->GetAngle());
        }
        // A kinematic body turns about its origin, a dynamic one about its centre of mass. Copying
        // the plain linear velocity would let the twin drift off when a body with an off-centre
        // mass spins.
        _twin->SetLinearVelocity(_native->GetLinearVelocityFromLocalPoint({0, 0}));
        _twin->SetAngularVelocity(leaving.angular);
    }
}

void Rig::Finish() {
    const Pose before = _pose;
    if (IsDynamic()) {
        body->velocity = FromNative(_native->GetLinearVelocity());
        body->angularVelocity = Degrees(_native->GetAngularVelocity());
        // A body moved by game code may be asleep and still needs its pose agreed anew.
        const bool wasMoved = _goal != _pose;
        if (wasMoved || _native->IsAwake()) {
            Publish({FromNative(_native->GetPosition()),
                     body->freezeRotation ? _goal.angle : Degrees(_native->GetAngle())});
        }
    } else if (body && (_destination || body->velocity != Vec2(0) || body->angularVelocity != 0)) {
        Publish(_goal);
        // Publish has already brought _pose in line with the frame, so the next Prepare would not
        // notice this move by itself.
        _hasMoved = _hasMoved || _pose != before;
    } else {
        _pose = _goal;
    }
    lastTravel = _pose.position - before.position;
    _destination.reset();
    _force = {};
    _torque = 0;
}

bool Rig::Restore() {
    if (!IsDynamic() || !frame.Parent() || FramePose() == _pose) {
        return false;
    }
    // The step's result is still in the Box2D body and in _pose, neither of which follows the
    // parent.
    Publish({FromNative(_native->GetPosition()), _pose.angle});
    return true;
}

bool Rig::Settle() {
    if (!body) {
        _isBusy = lastTravel != Vec2(0) || leaving.angular != 0;
        return !_isBusy;
    }
    const bool rests = CanRest();
    // Cleared whatever the answer, so a rig can rest only after a step that prepared it.
    _isPrepared = false;
    if (rests) {
        _others.clear();
        // Starts at the third collider, because Still already covers the first two.
        for (size_t i = 2; i < _proxies.size(); ++i) {
            _others.push_back(StillCollider::Of(_proxies[i]->collider));
        }
        _isBusy = false;
        _world.Rest(*this);
    }
    return rests;
}

Rig::Pose Rig::FramePose() const {
    return {InRange(frame.Position()), frame.Angle()};
}

Rig::Weight Rig::Weigh() const {
    Weight sum;
    for (const Proxy* proxy : _proxies) {
        if (proxy->IsSolid()) {
            // Without useAutoMass each density counts as 1: areas alone then decide the centre and
            // the spread, and body->_mass sets the total.
            const Figure::Extent extent = proxy->figure.Measure();
            const float density =
                body->useAutoMass ? std::min(heaviest, std::max(lightest, proxy->collider.density)) : 1;
            sum.area += extent.area;
            sum.mass += density * extent.area;
            sum.center += density * extent.area * extent.center;
            // The parallel axis rule moves each inertia from the figure's own centre to the
            // frame's origin, where Box2D expects it.
            sum.inertia += density * (extent.inertia + extent.area * SquaredLength(extent.center));
        }
    }
    // Nothing solid, or a NaN, gives a unit mass at the origin, which also keeps the divisions
    // below from dividing by zero.
    if (!(sum.mass > 0)) {
        sum = {.mass = 1, .inertia = 1};
    }
    const float wanted = body->useAutoMass ? sum.mass : body->_mass;
    const float mass = std::min(heaviest, std::max(lightest, wanted));
    const Vec2 center = sum.center / sum.mass;
    // Box2D takes the centre's share off again, and aborts unless something is left.
    const float least = SquaredLength(center) * 1.001f + lightest;
    return {mass, center, mass * std::max(least, sum.inertia / sum.mass), sum.area};
}

Vec2 Rig::CenterOfMass() const {
    _world.Refresh();
    return FramePose().Map().Point(Weigh().center);
}

Vec2 Rig::Acceleration() const {
    // The forces count only until Finish clears them, and the division needs the Box2D body that
    // Prepare makes.
    return Physics::gravity * body->gravityScale + _force / _native->GetMass();
}

LayerMask Rig::WithheldLayers() const {
    LayerMask withheld;
    for (const Proxy* proxy : _proxies) {
        withheld = withheld | ~proxy->collider.forceSendLayers;
    }
    return withheld;
}

// Box2D's angles run on past a whole turn, and a hinge counts on that.
void Rig::Place(Vec2 position, float degrees) {
    WakeNeighbours();
    const float angle = _native->GetAngle();
    // A body at 730 degrees that is sent to 20 turns on by 10, to 740, and does not spin back.
    _native->SetTransform(ToNative(position), angle + Radians(DeltaAngle(Degrees(angle), degrees)));
}

void Rig::WakeNeighbours() {
    for (b2Body* own : {_native, _twin}) {
        if (own) {
            own->SetAwake(true);
            // Box2D keeps a contact as soon as two bounding boxes overlap, so this can also wake
            // bodies that are near without touching.
            for (b2ContactEdge* edge = own->GetContactList(); edge; edge = edge->next) {
                edge->other->SetAwake(true);
                // Between steps, Box2D would not tell.
                if (Rig* other = FixtureSet::ProxyOf(*edge->other->GetFixtureList()).rig;
                    other->IsResting()) {
                    other->MarkBusy();
                }
            }
        }
    }
}

void Rig::DropTwin() {
    if (_twin) {
        for (Proxy* proxy : _proxies) {
            proxy->twinFixtures.Clear();
        }
        _world.DestroyBody(*std::exchange(_twin, nullptr));
    }
}

void Rig::Publish(Pose pose) {
    frame.SetPosition(pose.position);
    if (pose.angle != frame.Angle()) {
        frame.SetAngle(pose.angle);
    }
    // Reads the frame back, since going through a parent may round the values; the next Prepare
    // would take the difference for a move.
    _pose = FramePose();
}

}  // namespace engine
