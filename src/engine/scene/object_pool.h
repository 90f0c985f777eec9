#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Hands out copies of one template again, in place of making and destroying them.
class ObjectPool {
public:
    /// A returned copy, switched on again, or else a new one below `parent`.
    SceneObject& Take(const Template& source, Transform* parent) {
        std::erase(_idle, nullptr);
        if (_idle.empty()) {
            return Instantiate(source, parent);
        }
        SceneObject& reused = *_idle.back();
        _idle.pop_back();
        reused.SetActive(true);
        return reused;
    }

    /// Switches the copy off. One that is off already has been returned before.
    void Return(SceneObject& copy) {
        if (copy.IsActiveSelf()) {
            copy.SetActive(false);
            _idle.emplace_back(copy);
        }
    }

private:
    std::vector<Ref<SceneObject>> _idle;
};

}  // namespace engine
