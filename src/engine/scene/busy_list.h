#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/guard.h"

namespace engine {

/// Those components of a system that have work to do, so that the idle ones cost nothing. T befriends this
/// class, and keeps a `bool _isListed` for it.
template <class T>
class BusyList {
public:
    void Add(T& component) {
        if (!std::exchange(component._isListed, true)) {
            _listed.emplace_back(component);
        }
    }

    /// Calls `work` on each running component, and keeps those for which it returns true or that are added
    /// again meanwhile.
    template <class Work>
    void Run(Work work) {
        _running.swap(_listed);
        for (const Ref<T>& entry : _running) {
            if (T* component = entry.Get()) {
                component->_isListed = false;
                Guard(entry.GetHandle(), [&] {
                    if (component->IsRunning() && std::invoke(work, *component)) {
                        Add(*component);
                    }
                });
            }
        }
        _running.clear();
    }

private:
    std::vector<Ref<T>> _listed;
    std::vector<Ref<T>> _running;
};

}  // namespace engine
