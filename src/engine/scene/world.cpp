/*
 * Keeps the scene objects and drives the life of their components. Objects are created dormant and
 * woken together; each change of activity passes through `RefreshActive`, which collects the
 * components concerned, and `Settle`, which makes their `Awake`, `OnEnable` and `OnDisable` calls
 * and keeps the update lists in step. Destruction has two stages: `Doom` only marks and queues,
 * and `Bury` later makes the last calls and frees the objects.
 */
#include "engine/scene/world.h"

#include "engine/core/guard.h"
#include "engine/core/scheduler.h"
#include "engine/core/service.h"

namespace engine {
namespace {

void Call(Component& component, void (Component::*hook)()) {
    Guard(component.GetHandle(), [&] { (component.*hook)(); });
}

// Parents come before their children.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& tree) {
    tree.push_back(&object);
    for (const Transform* child : object.transform->Children()) {
        CollectTree(*child->object, tree);
    }
}

}  // namespace

SceneObject& World::CreateDormant(std::string name, Transform* parent) {
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object._slot = _objects.size() - 1;
    // Set before any component is added: a dormant object never counts as active, so `Settle`
    // neither awakens nor runs its components.
    object._dormant = true;
    // The transform is added first, and `Write` in the snapshot code skips the first component on
    // that ground. The parent is set directly because a dormant object has no activity to
    // reconcile.
    object.AddComponent<Transform>()._parent = parent;
    object.transform->Siblings().push_back(object.transform);
    return object;
}

void World::Wake(std::span<SceneObject* const> objects) {
    std::vector<SceneObject*> trees;
    for (SceneObject* object : objects) {
        CollectTree(*object, trees);
    }
    // All marks are cleared before any activity is worked out, and all trees are collected before
    // the first call, so an `Awake` finds the other new objects already active.
    for (SceneObject* object : trees) {
        object->_dormant = false;
        // Where an object was put while it was built is no movement to be shown.
        object->transform->_movedInStep = -1;
    }
    std::vector<Component*> changed;
    for (SceneObject* object : objects) {
        RefreshActive(*object, changed);
    }
    Settle(changed);
}

void World::Reconcile(SceneObject& object) {
    std::vector<Component*> changed;
    RefreshActive(object, changed);
    Settle(changed);
}

void World::Reconcile(Component& component) {
    Component* const changed[] = {&component};
    Settle(changed);
}

void World::RefreshActive(SceneObject& object, std::vector<Component*>& changed) {
    const Transform* parent = object.transform->Parent();
    const bool active = object._activeSelf && !object._dormant && (!parent || parent->object->_active);
    // Descendants depend on this object through `_active` alone, so if that stays the same,
    // nothing below can change. It must be stored before the recursion, which reads it as the
    // parent's state.
    if (std::exchange(object._active, active) == active) {
        return;
    }
    for (const auto& component : object._components) {
        changed.push_back(component.get());
    }
    for (const Transform* child : object.transform->Children()) {
        RefreshActive(*child->object, changed);
    }
}

// Any call here may switch other objects on or off, so each component's state is read afresh at its turn.
void World::Settle(std::span<Component* const> changed) {
    // Two passes, so that every `Awake` in the batch comes before the first `OnEnable`.
    for (Component* component : changed) {
        Awaken(*component);
    }
    for (Component* component : changed) {
        const bool wanted = component->_awake && component->_enabled && component->object->_active;
        // A doomed component is not started any more, but one that is running goes on until it is
        // buried or switched off.
        SetRunning(*component, wanted && (component->_running || !component->_doomed));
    }
}

void World::Awaken(Component& component) {
    // The flag is set last and only if the other conditions hold, so a component on an inactive
    // object gets its `Awake` when the object is first activated.
    if (component.object->_active && !component._doomed && !std::exchange(component._awake, true)) {
        Call(component, &Component::Awake);
    }
}

void World::SetRunning(Component& component, bool running) {
    if (std::exchange(component._running, running) == running) {
        return;
    }
    // A component with a `Start` joins the update lists after that call, in `RunStarts`. Switched
    // off and on before then it is queued twice, but `_started` lets only one call through.
    if (running && !component._started && component._type->Overrides(Hook::Start)) {
        _starting.emplace_back(component);
    } else {
        SetUpdating(component, running);
    }
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::SetUpdating(Component& component, bool updating) {
    if (std::exchange(component._updating, updating) == updating) {
        return;
    }
    for (size_t i = 0; i < _updates.size(); ++i) {
        // The index serves both as a `Hook` and as a place in the `hooks` array of `RunUpdates`,
        // so the first values of `Hook` must keep that array's order.
        if (!component._type->Overrides(static_cast<Hook>(i))) {
            continue;
        }
        UpdateList& list = _updates[i];
        if (updating) {
            component._updateSlots[i] = static_cast<uint32_t>(list.components.size());
            list.components.push_back(&component);
        } else {
            // Leaves a hole instead of erasing, because the list may be in the middle of a run and
            // the other slots must stay valid. Removing B from A, B, C leaves A, null, C; the next
            // run closes the gap and C's slot goes from 2 to 1.
            list.components[component._updateSlots[i]] = nullptr;
            list.hasHoles = true;
        }
    }
}

void World::RunStarts() {
    // Goes by index, as a `Start` may queue further components, which then get theirs in the same
    // pass.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // A component that is switched off at its turn loses its place here, and is queued again
        // by `SetRunning` when it next runs.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            Call(*component, &Component::Start);
            // `Start` may have switched the component off, so `_running` is read again.
            SetUpdating(*component, component->_running);
        }
    }
    _starting.clear();
}

void World::RunUpdates(Hook update) {
    static constexpr std::array hooks{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    RunStarts();
    const auto index = static_cast<size_t>(update);
    auto& [components, hasHoles] = _updates.at(index);
    if (std::exchange(hasHoles, false)) {
        std::erase(components, nullptr);
        for (uint32_t slot = 0; slot < components.size(); ++slot) {
            components[slot]->_updateSlots[index] = slot;
        }
    }
    // The count is fixed beforehand: components added during the run wait for the next one.
    // Indexing stays valid if the list grows.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (components[i]) {
            Call(*components[i], hooks[index]);
        }
    }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component :
         detail::FindComponents<Component>(nullptr, detail::Scope::Scene, Inactive::Skip)) {
        // Asked at each component's turn, since an earlier call may have switched it off.
        if (component->_running) {
            Guard(component->GetHandle(), [&] { call(*component); });
        }
    }
}

void World::Doom(SceneObject& object) {
    if (!std::exchange(object._doomed, true)) {
        _doomedObjects.emplace_back(object);
        // Only the object's own components are marked here; those of its descendants are marked
        // when `Bury` gathers the tree.
        for (const auto& component : object._components) {
            component->_doomed = true;
        }
    }
}

void World::Doom(Component& component) {
    if (&component == component.transform) {
        throw std::logic_error("a transform ends only with its object");
    }
    if (!std::exchange(component._doomed, true)) {
        _doomedComponents.emplace_back(component);
    }
}

void World::Keep(SceneObject& object) {
    // Made a root first, because `Unload` looks at `_kept` on roots only.
    object.transform->SetParent(nullptr);
    object._kept = true;
}

// `OnDisable` comes before `OnDestroy`, and a component that never had its `Awake` gets no
// `OnDestroy`. A second call does nothing more, as both flags are cleared by then.
void World::End(Component& component) {
    component._doomed = true;
    SetRunning(component, false);
    if (std::exchange(component._awake, false)) {
        Call(component, &Component::OnDestroy);
    }
}

void World::Bury() {
    // The last calls may doom more. Each queue is swapped out before it is worked on, so new
    // entries land in a fresh one and are taken in the next round.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                End(*component);
                component->Retire();
                Service<Scheduler>().Sweep();
                ++component->object->_componentsVersion;
                // Taken apart, it is less and less of its class, as a dynamic cast sees and a key would not.
                component->_classKey = nullptr;
                std::erase_if(component->object->_components,
                              [&](const auto& own) { return own.get() == component; });
            }
        }

        // The last calls may move objects into or out of the doomed trees, so these are gathered until none
        // is new.
        const auto tops = std::exchange(_doomedObjects, {});
        std::vector<SceneObject*> trees;
        for (bool calledAny = true; calledAny;) {
            calledAny = false;
            trees.clear();
            for (const Ref<SceneObject>& top : tops) {
                if (top) {
                    CollectTree(*top, trees);
                }
            }
            // Everything in the doomed trees is switched off before the first `OnDestroy` of the
            // pass. With one awake component, the first pass ends it and a second finds none awake
            // and stops the loop.
            for (SceneObject* object : trees) {
                // By index, as a last call may add components to the object.
                for (size_t i = 0; i < object->_components.size(); ++i) {
                    Component& component = *object->_components[i];
                    calledAny = calledAny || component._awake;
                    component._doomed = true;
                    SetRunning(component, false);
                }
            }
            for (SceneObject* object : trees) {
                for (size_t i = 0; i < object->_components.size(); ++i) {
                    End(*object->_components[i]);
                }
            }
        }
        Free(trees);
        Service<Scheduler>().Sweep();
        _buried.clear();
    }
}

// For trees that were never woken: they are freed without any last calls.
void World::Discard(SceneObject& dormant) {
    std::vector<SceneObject*> tree;
    CollectTree(dormant, tree);
    Free(tree);
}

void World::Free(std::span<SceneObject* const> objects) {
    std::vector<std::vector<Transform*>*> siblingLists;
    for (SceneObject* object : objects) {
        // An object doomed together with one of its ancestors is gathered twice; the second time
        // its handle is dead already.
        if (!object->GetHandle().IsAlive()) {
            continue;
        }
        object->Retire();
        for (const auto& component : object->_components) {
            component->Retire();
        }
        if (auto* siblings = &object->transform->Siblings();
            siblingLists.empty() || siblingLists.back() != siblings) {
            siblingLists.push_back(siblings);
        }
        // The last object takes the freed slot: freeing B from A, B, C, D moves D to slot 1 and
        // leaves A, D, C. For the last object itself this changes nothing.
        _objects.back()->_slot = object->_slot;
        std::swap(_objects[object->_slot], _objects.back());
        _buried.push_back(std::move(_objects.back()));
        _objects.pop_back();
    }
    std::ranges::sort(siblingLists);
    siblingLists.erase(std::unique(siblingLists.begin(), siblingLists.end()), siblingLists.end());
    for (auto* siblings : siblingLists) {
        // Cleaned once per list after all handles are dead. The freed objects are still held in
        // `_buried`, so their transforms can be asked here.
        std::erase_if(*siblings, [](const Transform* sibling) { return !sibling->GetHandle().IsAlive(); });
    }
}

void World::Unload(bool keptToo) {
    const auto leaves = [keptToo](const Transform* root) {
        // Dormant roots stay as well, unless kept ones are to go too.
        return keptToo || !(root->object->_kept || root->object->_dormant);
    };
    _unloading = true;
    // Whatever the last calls create belongs to the old scene too; the limit stops objects that re-create
    // each other.
    constexpr int mostRounds = 8;
    for (int round = 0; round < mostRounds && std::ranges::any_of(roots, leaves); ++round) {
        for (const Transform* root : roots) {
            if (leaves(root)) {
                Doom(*root->object);
            }
        }
        Bury();
    }
    _unloading = false;
}

}  // namespace engine
