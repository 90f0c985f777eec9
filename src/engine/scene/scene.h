#pragma once

#include <functional>
#include <span>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

/// Making, finding and ending the objects of the running scene.
namespace engine {

/// An empty, active object.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

/// A copy of the template, at the template's own pose relative to `parent`. `prepare` runs before any
/// `Awake`. Throws DataError for a template that is empty or faulty.
SceneObject& Instantiate(const Template& source, Transform* parent = nullptr,
                         const std::function<void(SceneObject&)>& prepare = {});
/// The same at a position in the world.
SceneObject& Instantiate(const Template& source, Vec3 position, Transform* parent = nullptr);
SceneObject& Instantiate(const Template& source, Vec2 position, Transform* parent = nullptr);
/// An object from data in the form of a template file. Errors name `origin` as the file.
SceneObject& InstantiateData(const Value& node, std::string_view origin);

/// Ends the object and all below it at the end of the frame, or of the one `delay` seconds from now.
void Destroy(SceneObject& object, float delay = 0);
/// Ends one component at the end of the frame; its object stays.
void Destroy(Component& component);
/// Makes the object a root that scene changes leave alone.
void KeepAcrossScenes(SceneObject& object);

std::span<Transform* const> SceneRoots();
/// These three look at active objects only, in the order of the hierarchy.
SceneObject* FindObject(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

/// These two walk the whole scene: keep the result in a Ref rather than asking every frame.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    return detail::FindComponent<T>(nullptr, detail::Scope::Scene, inactive);
}
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    return detail::FindComponents<T>(nullptr, detail::Scope::Scene, inactive);
}

}  // namespace engine
