#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/scene/component_type.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace engine {

/// A named thing in the scene: a transform, and the components that make it what it is.
/// Made by `CreateObject` or `Instantiate`, and ended by `Destroy` (scene.h).
class SceneObject final : public Trackable, public ComponentQueries<SceneObject> {
public:
    std::string name;
    std::string tag = "Untagged";
    Transform* transform = nullptr;  ///< Never null.

    static void Describe(Type<SceneObject>& type);

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, as is every object above it.
    bool IsActive() const { return _active; }
    /// The components' `Awake`, `OnEnable` and `OnDisable` run before this returns.
    void SetActive(bool active);
    /// `Destroy` has been asked for; it takes effect at the end of the frame.
    bool IsDoomed() const { return _doomed; }

    /// On an active object, the component's `Awake` and `OnEnable` run before this returns, but after
    /// `prepare`.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    template <class T, class Prepare>
    T& AddComponent(Prepare prepare) {
        return static_cast<T&>(
            AddComponent(ComponentTypeOf<T>(), [&](Component& added) { prepare(static_cast<T&>(added)); }));
    }
    Component& AddComponent(const ComponentType& type, const std::function<void(Component&)>& prepare = {});
    /// The transform first. Adding a component invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    /// Changes whenever a component is added or removed.
    uint32_t ComponentsVersion() const { return _componentsVersion; }

    const TypeInfo& GetType() const override;
    std::string Label() const override;

private:
    friend class World;
    friend ComponentQueries;

    const SceneObject* OwnObject() const { return this; }

    std::vector<std::unique_ptr<Component>> _components;
    uint32_t _componentsVersion = 0;
    size_t _slot = 0;  ///< Its place in the world's list of objects.
    Layer _layer;
    bool _activeSelf = true;
    bool _active = false;
    bool _dormant = false;  ///< Still being built from data; counts as switched off.
    bool _doomed = false;
    bool _kept = false;
};

}  // namespace engine
