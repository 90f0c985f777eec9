#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every scene object and runs the components' life cycle. The engine's own: game code uses scene.h.
class World {
public:
    std::vector<Transform*> roots;

    /// A new object whose components get no calls until `Wake`.
    SceneObject& CreateDormant(std::string name, Transform* parent);
    /// Brings objects to life together: every `Awake`, then every `OnEnable`.
    void Wake(std::span<SceneObject* const> objects);
    /// Makes whatever calls are due after a switch or a parent has changed.
    void Reconcile(SceneObject& object);
    void Reconcile(Component& component);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void Keep(SceneObject& object);
    /// Destroys what is doomed. No game code may be running.
    void Bury();
    /// Destroys objects that never woke, without waiting for the end of the frame.
    void Discard(SceneObject& dormant);
    /// Destroys the scene: every root but the dormant ones and, unless `keptToo`, those kept across scenes.
    void Unload(bool keptToo);
    bool IsUnloading() const { return _unloading; }

    void RunStarts();
    /// One of the three updates, after any `Start` that is due.
    void RunUpdates(Hook update);
    /// Calls every running component.
    void Broadcast(const std::function<void(Component&)>& call);

private:
    /// Components in the order in which they started; those that have stopped leave holes until the next run.
    struct UpdateList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    void RefreshActive(SceneObject& object, std::vector<Component*>& changed);
    void Settle(std::span<Component* const> changed);
    void Awaken(Component& component);
    void SetRunning(Component& component, bool running);
    void SetUpdating(Component& component, bool updating);
    void End(Component& component);
    void Free(std::span<SceneObject* const> objects);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<SceneObject>> _buried;  ///< Kept until the routines that used them are gone.
    std::array<UpdateList, 3> _updates;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    bool _unloading = false;
};

}  // namespace engine
