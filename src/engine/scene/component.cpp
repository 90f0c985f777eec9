/*
 * Connects a component to the services and the object around it. Delayed calls and routines go to
 * the scheduler under the component's handle, so they can be cancelled together, and switching on
 * or off is left to the world. The remaining methods pass position, angle, scale and activity on
 * to the object.
 */
#include "engine/scene/component.h"

#include "engine/core/scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    // Only `enabled` belongs to the component itself; the other four act on the whole object and
    // so on its other components too.
    type.Property<&Component::IsEnabled, &Component::SetEnabled>("enabled");
    type.Property<&Component::ObjectActive, &Component::SetObjectActive>("active");
    type.Property<&Component::ObjectPosition, &Component::SetObjectPosition>("position");
    type.Property<&Component::ObjectAngle, &Component::SetObjectAngle>("angle");
    type.Property<&Component::ObjectScale, &Component::SetObjectScale>("scale");
}

void Component::SetEnabled(bool enabled) {
    // The flag must be set first, since `Reconcile` receives only the component and has to find
    // the new wish there.
    _enabled = enabled;
    Service<World>().Reconcile(*this);
}

bool Component::HasTag(std::string_view tag) const {
    return object->tag == tag;
}

void Component::CallLater(MethodKey key, float delay, std::function<void()> call) {
    Service<Scheduler>().CallLater(GetHandle(), key, delay, std::move(call));
}

void Component::CancelInvoke(MethodKey operation) {
    Service<Scheduler>().CancelCalls(GetHandle(), operation);
}

void Component::CancelInvoke() {
    Service<Scheduler>().CancelCalls(GetHandle());
}

void Component::StartRoutine(Task<> task) {
    Service<Scheduler>().Start(GetHandle(), std::move(task));
}

void Component::StopRoutines() {
    Service<Scheduler>().StopRoutines(GetHandle());
}

const TypeInfo& Component::GetType() const {
    return _type->info;
}

std::string Component::Label() const {
    return object->Label() + ":" + _type->name;
}

// This is `Position`, not the `LocalPosition` that a blueprint sets, so under a parent the two can
// differ.
Vec3 Component::ObjectPosition() const {
    return transform->Position();
}

void Component::SetObjectPosition(Vec3 position) {
    transform->SetPosition(position);
}

float Component::ObjectAngle() const {
    return transform->Angle();
}

void Component::SetObjectAngle(float degrees) {
    transform->SetAngle(degrees);
}

Vec3 Component::ObjectScale() const {
    return transform->Scale();
}

void Component::SetObjectScale(Vec3 scale) {
    transform->SetScale(scale);
}

bool Component::ObjectActive() const {
    return object->IsActive();
}

void Component::SetObjectActive(bool active) {
    object->SetActive(active);
}

}  // namespace engine
