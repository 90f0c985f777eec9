/*
 * Makes, finds and ends objects by way of the World service. New objects start dormant, are placed
 * and prepared, and are woken only as the last step, so their components never wake half set up.
 * Searches by name or tag walk the active transforms afresh on each call.
 */
#include "engine/scene/scene.h"

#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

SceneObject& Wake(SceneObject& object) {
    SceneObject* const woken[] = {&object};
    Service<World>().Wake(woken);
    return object;
}

SceneObject& Instantiate(const Blueprint& blueprint, Transform* parent,
                         const std::function<void(SceneObject&)>& prepare) {
    SceneObject& object = *Blueprint::Build({&blueprint, 1}).front();
    try {
        // The parent comes before `prepare`, which may set a world position. Under a parent at x =
        // 10, a wanted x of 3 stays 3; in the other order, keeping the local pose would make it
        // 13.
        object.transform->SetParent(parent, Transform::Keep::LocalPose);
        if (prepare) {
            prepare(object);
        }
    } catch (const std::exception&) {
        // The copy has not been woken yet, so it is discarded here rather than left dormant in the
        // world.
        Service<World>().Discard(object);
        throw;
    }
    return Wake(object);
}

std::vector<SceneObject*> FindObjects(std::string SceneObject::*field, std::string_view wanted) {
    std::vector<SceneObject*> found;
    for (const Transform* transform : FindAll<Transform>()) {
        if (transform->object->*field == wanted) {
            found.push_back(transform->object);
        }
    }
    return found;
}

SceneObject* FirstOf(const std::vector<SceneObject*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

SceneObject& CreateObject(std::string name, Transform* parent) {
    return Wake(Service<World>().CreateDormant(std::move(name), parent));
}

SceneObject& Instantiate(const Template& source, Transform* parent,
                         const std::function<void(SceneObject&)>& prepare) {
    return Instantiate(Blueprint::Of(source), parent, prepare);
}

SceneObject& Instantiate(const Template& source, Vec3 position, Transform* parent) {
    return Instantiate(source, parent,
                       [position](SceneObject& copy) { copy.transform->SetPosition(position); });
}

SceneObject& Instantiate(const Template& source, Vec2 position, Transform* parent) {
    return Instantiate(source, Vec3(position, 0), parent);
}

SceneObject& InstantiateData(const Value& node, std::string_view origin) {
    // Optional, so that the blueprint can be built inside the try block and still be used after
    // it.
    std::optional<Blueprint> blueprint;
    try {
        blueprint.emplace(node, origin);
    } catch (const DataError& error) {
        throw error.In(origin);
    }
    return Instantiate(*blueprint, nullptr, {});
}

void Destroy(SceneObject& object, float delay) {
    if (delay > 0) {
        // When the delay is over, the call comes back with a delay of 0 and takes the other
        // branch.
        Service<Scheduler>().CallLater(object.GetHandle(), {}, delay, [&object] { Destroy(object); });
    } else {
        Service<World>().Doom(object);
    }
}

void Destroy(Component& component) {
    Service<World>().Doom(component);
}

void KeepAcrossScenes(SceneObject& object) {
    Service<World>().Keep(object);
}

std::span<Transform* const> SceneRoots() {
    return Service<World>().roots;
}

SceneObject* FindObject(std::string_view name) {
    // Gathers every match before taking the first, so an early hit costs as much as a full walk.
    return FirstOf(FindObjects(&SceneObject::name, name));
}

SceneObject* FindWithTag(std::string_view tag) {
    return FirstOf(FindAllWithTag(tag));
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    return FindObjects(&SceneObject::tag, tag);
}

}  // namespace engine
