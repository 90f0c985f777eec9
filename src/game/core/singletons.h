#pragma once

#include "game/core/prelude.h"

/// The base of a manager that lives in a scene. A manager that overrides `Awake` without calling this one
/// skips the check for a second copy.
template <class T>
class SceneSingleton : public Component {
public:
    /// The registered copy, else the scene's first active one, else a bare new one after a warning.
    static T& Instance() {
        if (T* existing = Existing()) {
            return *existing;
        }
        const std::string& name = ComponentTypeOf<T>().name;
        Log::Warning("{}是空的，生成一个", name);
        return CreateObject(name).template AddComponent<T>(
            [](T& created) { Service<Registration>().instance = created; });
    }

    /// The same, but null where the scene has none: for callers that must not create one.
    static T* Existing() {
        Ref<T>& instance = Service<Registration>().instance;
        if (!instance) {
            instance = FindFirst<T>();
        }
        return instance.Get();
    }

    void Awake() override { CheckInstance(); }

protected:
    /// A second copy removes itself, leaving its object, and gets false.
    bool CheckInstance() {
        const bool isTheOne = this == &Instance();
        if (!isTheOne) {
            Destroy(*this);
        }
        return isTheOne;
    }

private:
    struct Registration {
        Ref<T> instance;
    };
};

namespace common {

/// The base of a manager that is placed in a scene, and from then on kept across scene changes.
template <class T>
class Singleton : public Component {
public:
    /// Empty where there is none; it never creates one. Throws where it has to choose among several.
    static Ref<T> instance() {
        Ref<T>& cached = Service<Registration>()._instance;
        if (!cached) {
            const std::vector<T*> found = FindAll<T>();
            if (found.size() > 1) {
                throw std::logic_error("singleton class should have only one instance");
            }
            cached = found.empty() ? nullptr : found.front();
        }
        return cached;
    }

    /// A later copy takes the place of an earlier one.
    void Awake() override {
        Service<Registration>()._instance = static_cast<T*>(this);
        KeepAcrossScenes(*object);
    }

private:
    struct Registration {
        Ref<T> _instance;
    };
};

/// The base of a manager that makes itself on first use, at most once a run, and is kept across scene
/// changes.
template <class T>
class CustomAutoGenerateSingleton : public Component {
public:
    /// Empty only after a copy that was placed in a scene has gone with it.
    static Ref<T> Instance() {
        Registration& registration = Service<Registration>();
        if (!std::exchange(registration.isInitialized, true)) {
            SceneObject& holder = CreateObject(ComponentTypeOf<T>().name);
            KeepAcrossScenes(holder);
            registration._ins = holder.AddComponent<T>();
        }
        return registration._ins;
    }

    void Awake() override { Service<Registration>() = {static_cast<T*>(this), true}; }

private:
    struct Registration {
        Ref<T> _ins;
        bool isInitialized = false;
    };
};

}  // namespace common
