#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Turns fingers and the mouse into the events of pointer.h.
class PointerRouter {
public:
    void Update();

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<SceneObject>> entered;
        Ref<SceneObject> releaseTarget;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        bool isDragging = false;
        bool isPresent = false;
    };

    /// Finds or adds the pointer, and brings it to a position.
    Pointer& Track(int id, Vec2 position);
    void Hover(Pointer& pointer, SceneObject* hit);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    std::vector<Pointer> _pointers;
    Ref<SceneObject> _lastPressed;
    double _lastPressTime = 0;
    int _clickCount = 0;
};

}  // namespace engine
