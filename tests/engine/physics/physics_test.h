/*
 * Provides the fixture with which the physics tests build objects, and the probe that records what
 * happens to them. Make turns a JSON fragment into a scene object, adds a ContactProbe and returns
 * both in a Thing, together with the Body and Collider if there are any. A test then assigns the
 * probe's callbacks and reads its counters after time has passed.
 */
#pragma once

#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

/// Counts the contact calls of its object, and runs what a test hands it.
class ContactProbe : public engine::Component {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;
    // From the latest collision enter; a trigger leaves both this and the normal as they were.
    engine::Vec2 impact{0};
    engine::Vec2 normal{0};
    // The callbacks start as empty lambdas because calling a std::function that holds nothing
    // throws.
    std::function<void()> onStep = [] {};
    std::function<void()> onFrame = [] {};
    std::function<void()> onEnter = [] {};
    std::function<void()> onStay = [] {};

    void FixedUpdate() override { onStep(); }
    void Update() override { onFrame(); }
    void OnCollisionEnter(const engine::Collision& collision) override {
        impact = collision.relativeVelocity;
        normal = collision.normal;
        // Forwarding lets enters and onEnter cover collisions as well as triggers. It comes last,
        // so that onEnter already finds the impact and the normal.
        OnTriggerEnter(collision.collider);
    }
    // Only counts: onStay runs for triggers alone.
    void OnCollisionStay(const engine::Collision&) override { ++stays; }
    void OnCollisionExit(const engine::Collision&) override { ++exits; }
    void OnTriggerEnter(engine::Collider&) override {
        ++enters;
        onEnter();
    }
    void OnTriggerStay(engine::Collider&) override {
        ++stays;
        onStay();
    }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

class PhysicsTest : public EngineTest {
protected:
    // Handles to an object that the scene owns, so a Thing must not be used after Restart. Body
    // and collider are pointers because some objects have none, such as the floor, which has no
    // Body.
    struct Thing {
        engine::SceneObject& object;
        engine::Transform& transform;
        engine::Body* body;
        engine::Collider* collider;
        ContactProbe& probe;

        engine::Vec2 Position() const { return transform.Position(); }
    };

    /// `members` are those of an object in a scene file.
    Thing Make(engine::Vec2 position, std::string_view members) {
        // The members follow a comma inside the braces, so they must not be empty.
        auto& object = Build(fmt::format(R"({{"position": [{}, {}], {}}})", position.x, position.y, members));
        return {object, *object.transform, object.GetComponent<engine::Body>(),
                object.GetComponent<engine::Collider>(), object.AddComponent<ContactProbe>()};
    }
    /// Its top is at y = 0.
    Thing Floor() { return Make({0, -0.5f}, R"("layer": "Ground", "BoxCollider": {"size": [200, 1]})"); }
    // A capsule as wide as it is high is a circle, here of radius 0.6. Without friction and
    // rotation it slides, and its strong gravity brings it down quickly.
    Thing Ball(engine::Vec2 position) {
        return Make(
            position,
            R"("layer": "Player", "CapsuleCollider": {"size": [1.2, 1.2], "friction": 0, "density": 5},
            "Body": {"gravityScale": 10, "freezeRotation": true, "useAutoMass": true})");
    }
    Thing Crate(engine::Vec2 position) {
        return Make(position, R"("layer": "Ground", "Body": {}, "BoxCollider": {})");
    }
};
