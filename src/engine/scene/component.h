#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/method_key.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/reflection/describe.h"
#include "engine/scene/component_queries.h"

namespace engine {

class Collider;
class Transform;
struct Collision;
struct ComponentType;

/// A part of a scene object's behaviour. Override the calls that you need, publicly; the others cost nothing.
///
/// Fields and references from data are in place before `Awake`. Of objects that come to life together, every
/// `Awake` precedes any `OnEnable`, and `Start` comes before the component's first update. An object that is
/// switched off gets none of these until it is switched on.
class Component : public Trackable, public ComponentQueries<Component> {
public:
    /// The object that owns this component, and its transform. Set just after construction, and never null.
    SceneObject* object = nullptr;
    Transform* transform = nullptr;

    static void Describe(Type<Component>& type);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has had its `Awake`.
    virtual void OnDestroy() {}

    /// Contacts go to the components on the collider's object and on its body's, even to disabled ones.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnParticleCollision(SceneObject& /*emitter*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _running; }
    bool IsAwake() const { return _awake; }
    /// `Destroy` has been asked for, for this or for its object; it takes effect at the end of the frame.
    bool IsDoomed() const { return _doomed; }
    /// Whether its object has this tag.
    bool HasTag(std::string_view tag) const;

    /// Calls one of this component's operations after `delay` seconds, also while it is switched off, but not
    /// once it is destroyed: `Invoke(&PlayerFSM::PlayerDied, 1)`.
    template <class Self>
    void Invoke(void (Self::*operation)(), float delay) {
        CallLater(operation, delay, [self = static_cast<Self*>(this), operation] { (self->*operation)(); });
    }
    void Invoke(std::function<void()> call, float delay) { CallLater({}, delay, std::move(call)); }
    void CancelInvoke(MethodKey operation);
    void CancelInvoke();

    /// Runs the task at once, up to its first wait. It ends, wherever it waits, when this component is
    /// destroyed.
    void StartRoutine(Task<> task);
    void StopRoutines();

    const ComponentType& GetComponentType() const { return *_type; }
    /// See `detail::classKey`.
    const void* ClassKey() const { return _classKey; }
    const TypeInfo& GetType() const final;
    std::string Label() const final;

private:
    friend class SceneObject;
    friend class World;
    friend ComponentQueries;

    const SceneObject* OwnObject() const { return object; }
    void CallLater(MethodKey key, float delay, std::function<void()> call);

    // What data and the driver see of the object, through any of its components.
    Vec3 ObjectPosition() const;
    void SetObjectPosition(Vec3 position);
    float ObjectAngle() const;
    void SetObjectAngle(float degrees);
    Vec3 ObjectScale() const;
    void SetObjectScale(Vec3 scale);
    bool ObjectActive() const;
    void SetObjectActive(bool active);

    const ComponentType* _type = nullptr;
    const void* _classKey = nullptr;
    std::array<uint32_t, 3> _updateSlots{};  ///< Its places in the world's three update lists.
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _updating = false;
    bool _doomed = false;
};

}  // namespace engine
