#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

/// A component hears pointers by implementing these. An event goes to the nearest object, from the graphic
/// that was hit upwards, that has a running handler for it, and there to each such handler. Enter and exit go
/// to every object on that way. Up, drag and end-drag follow the press, even once its object is hidden.
namespace engine {

class SceneObject;

struct PointerEvent {
    int pointerId = 0;  ///< The touch's.
    Vec2 position{0};   ///< In screen pixels from the bottom left.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    float scroll = 0;      ///< Wheel notches; up is positive.
    int clickCount = 0;    ///< 2 for the second of two quick presses on one object.
    Ref<SceneObject> hit;  ///< The topmost graphic's object under the pointer.
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released on one object, and not dragged away by another.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// The nearest object with this or `IBeginDragHandler` takes a drag. A press on another object then ends.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine
