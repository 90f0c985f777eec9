/*
 * Copies a Box2D world body by body and steps the copy with the game's own time step and iteration
 * counts, so that the solver can be timed apart from the rest of a frame. The constructor copies
 * the bodies first and then the hinges, which find their two ends through the map from source body
 * to copy. Each copied fixture keeps the address of its source, by which the contact filter puts
 * its question to the source world's filter. The source world therefore has to stay alive for as
 * long as a copy is stepped.
 */
#include <unordered_map>

#include <box2d/box2d.h>

#include "bench/measures.h"
#include "engine/core/clock.h"
#include "engine/physics/simulation/physics_world.h"

namespace bench {
namespace {

/// Lets the copies meet as the originals would: by the world's own filter, which reads its layers.
class SameFilter : public b2ContactFilter {
public:
    explicit SameFilter(b2ContactFilter* source) : _source(source) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // With no source filter, Box2D's base rule decides from the filter data that `CopyBody`
        // gave the copies.
        return _source ? _source->ShouldCollide(Original(a), Original(b))
                       : b2ContactFilter::ShouldCollide(a, b);
    }

private:
    static b2Fixture* Original(b2Fixture* copy) {
        // Undoes the cast made in `CopyBody`; the user data of a copied fixture can hold nothing
        // else.
        return reinterpret_cast<b2Fixture*>(copy->GetUserData().pointer);
    }

    b2ContactFilter* _source;
};

int AwakeBodies(const b2World& world) {
    int awake = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // The condition counts as 0 or 1.
        awake += body->GetType() != b2_staticBody && body->IsAwake();
    }
    return awake;
}

/// The same body in another world, with its fixtures and the mass that the game gave it.
b2Body* CopyBody(b2Body& body, b2World& world, BareWorld::Sleep sleep) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.linearDamping = body.GetLinearDamping();
    definition.angularDamping = body.GetAngularDamping();
    definition.gravityScale = body.GetGravityScale();
    definition.fixedRotation = body.IsFixedRotation();
    definition.bullet = body.IsBullet();
    // A body that was awake may sleep only under `Natural`. Under `KeepAwake`, one that was asleep
    // may go back to sleep after something wakes it. Under `Mirrored` none may fall asleep by
    // itself, since `Mirror` sets the state before each step.
    definition.allowSleep =
        body.IsSleepingAllowed() &&
        (sleep == BareWorld::Sleep::Natural || (sleep == BareWorld::Sleep::KeepAwake && !body.IsAwake()));
    definition.awake = body.IsAwake();
    definition.enabled = body.IsEnabled();
    b2Body* copy = world.CreateBody(&definition);
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef part;
        part.shape = fixture->GetShape();
        part.density = fixture->GetDensity();
        part.friction = fixture->GetFriction();
        part.restitution = fixture->GetRestitution();
        part.restitutionThreshold = fixture->GetRestitutionThreshold();
        part.isSensor = fixture->IsSensor();
        part.filter = fixture->GetFilterData();
        part.userData.pointer = reinterpret_cast<uintptr_t>(fixture);
        copy->CreateFixture(&part);
    }
    // `CreateFixture` recomputes the mass from the density, so the source's mass has to be set
    // after the last fixture or it would be overwritten.
    b2MassData mass;
    body.GetMassData(&mass);
    copy->SetMassData(&mass);
    return copy;
}

}  // namespace

WorldCount CountOf(const b2World& world) {
    return {world.GetBodyCount(), AwakeBodies(world), world.GetContactCount(), world.GetJointCount()};
}

BareWorld::BareWorld(b2World& source, Sleep sleep)
    : _source(source),
      _sleep(sleep),
      _filter(std::make_unique<SameFilter>(source.GetContactManager().m_contactFilter)),
      _world(std::make_unique<b2World>(source.GetGravity())) {
    // The world keeps only a raw pointer to the filter. `_filter` is declared before `_world`, so
    // it is destroyed after it.
    _world->SetContactFilter(_filter.get());
    for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        _copies[body] = CopyBody(*body, *_world, sleep);
    }
    for (b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext()) {
        // Other kinds of joint are left out, so the copy may count fewer joints than its source.
        if (joint->GetType() != e_revoluteJoint) {
            continue;
        }
        auto& hinge = *static_cast<b2RevoluteJoint*>(joint);
        b2RevoluteJointDef definition;
        // `at` throws for a body without a copy, which is why the loop over the bodies has to
        // finish first.
        definition.bodyA = _copies.at(hinge.GetBodyA());
        definition.bodyB = _copies.at(hinge.GetBodyB());
        definition.localAnchorA = hinge.GetLocalAnchorA();
        definition.localAnchorB = hinge.GetLocalAnchorB();
        definition.referenceAngle = hinge.GetReferenceAngle();
        definition.enableLimit = hinge.IsLimitEnabled();
        definition.lowerAngle = hinge.GetLowerLimit();
        definition.upperAngle = hinge.GetUpperLimit();
        _world->CreateJoint(&definition);
    }
}

BareWorld::~BareWorld() = default;

// Bodies that the game has made since are left out; one that took the place of another in memory stands in
// for it.
void BareWorld::Mirror() {
    for (const b2Body* body = _source.GetBodyList(); body; body = body->GetNext()) {
        const auto found = _copies.find(body);
        if (found == _copies.end() || body->GetType() == b2_staticBody) {
            continue;
        }
        b2Body& copy = *found->second;
        // Only kinematic bodies are put where the game has them. Dynamic ones follow the copy's
        // own solver and may drift from the game's.
        if (body->GetType() == b2_kinematicBody) {
            copy.SetTransform(body->GetPosition(), body->GetAngle());
            copy.SetLinearVelocity(body->GetLinearVelocity());
            copy.SetAngularVelocity(body->GetAngularVelocity());
        }
        // This comes last because setting a nonzero velocity wakes a body, and putting a body to
        // sleep clears its velocity.
        copy.SetAwake(body->IsAwake());
    }
}

double BareWorld::Step() {
    using engine::PhysicsWorld;
    if (_sleep == Sleep::Mirrored) {
        Mirror();
    }
    const double began = CpuMilliseconds();
    _world->Step(engine::Time::step, PhysicsWorld::velocityIterations, PhysicsWorld::positionIterations);
    return CpuMilliseconds() - began;
}

WorldCount BareWorld::Count() const {
    return CountOf(*_world);
}

BareStep BareStepMilliseconds(b2World& source, int steps, BareWorld::Sleep sleep) {
    BareWorld world(source, sleep);
    // Box2D looks for contacts during a step, so this count has none yet.
    const WorldCount start = world.Count();
    world.Step();  // The first one finds every contact.
    double total = 0;
    for (int i = 0; i < steps; ++i) {
        total += world.Step();
    }
    // `steps` must be above zero. The end is counted after one step more than were timed: 601 for
    // 600.
    return {total / steps, start, world.Count()};
}

}  // namespace bench
