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
        return _source ? _source->ShouldCollide(Original(a), Original(b))
                       : b2ContactFilter::ShouldCollide(a, b);
    }

private:
    static b2Fixture* Original(b2Fixture* copy) {
        return reinterpret_cast<b2Fixture*>(copy->GetUserData().pointer);
    }

    b2ContactFilter* _source;
};

int AwakeBodies(const b2World& world) {
    int awake = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        awake += body->GetType() != b2_staticBody && body->IsAwake();
    }
    return awake;
}

/// The same body in another world, with its fixtures and the mass that the game gave it.
b2Body* CopyBody(b2Body& body, b2World& world) {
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
    // What the game keeps awake, by moving it or by what rides on it, stays awake.
    definition.allowSleep = body.IsSleepingAllowed() && !body.IsAwake();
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
    b2MassData mass;
    body.GetMassData(&mass);
    copy->SetMassData(&mass);
    return copy;
}

}  // namespace

WorldCount CountOf(const b2World& world) {
    return {world.GetBodyCount(), AwakeBodies(world), world.GetContactCount(), world.GetJointCount()};
}

BareStep BareStepMilliseconds(b2World& source, int steps) {
    using engine::PhysicsWorld;
    b2World world(source.GetGravity());
    SameFilter filter(source.GetContactManager().m_contactFilter);
    world.SetContactFilter(&filter);
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        copies[body] = CopyBody(*body, world);
    }
    for (b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext()) {
        if (joint->GetType() != e_revoluteJoint) {
            continue;
        }
        auto& hinge = *static_cast<b2RevoluteJoint*>(joint);
        b2RevoluteJointDef definition;
        definition.bodyA = copies.at(hinge.GetBodyA());
        definition.bodyB = copies.at(hinge.GetBodyB());
        definition.localAnchorA = hinge.GetLocalAnchorA();
        definition.localAnchorB = hinge.GetLocalAnchorB();
        definition.referenceAngle = hinge.GetReferenceAngle();
        definition.enableLimit = hinge.IsLimitEnabled();
        definition.lowerAngle = hinge.GetLowerLimit();
        definition.upperAngle = hinge.GetUpperLimit();
        world.CreateJoint(&definition);
    }
    const auto step = [&] {
        world.Step(engine::Time::step, PhysicsWorld::velocityIterations, PhysicsWorld::positionIterations);
    };
    const WorldCount start = CountOf(world);
    step();  // The first one finds every contact.
    const double began = CpuMilliseconds();
    for (int i = 0; i < steps; ++i) {
        step();
    }
    return {(CpuMilliseconds() - began) / steps, start, CountOf(world)};
}

}  // namespace bench
