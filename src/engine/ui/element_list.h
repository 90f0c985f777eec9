#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawList;
class Graphic;
class SceneObject;
class Selectable;

/// A graphic or a control, with what it takes from the objects above it.
struct Element {
    Graphic* graphic = nullptr;  ///< One of these two is set.
    Selectable* selectable = nullptr;
    int order = 0;   ///< Its canvas's sorting order,
    int canvas = 0;  ///< its canvas's turn,
    int serial = 0;  ///< and its own.
    int end = 0;     ///< The serial after those of its object and all below it.
    Rect clip{Vec2(-infinity), Vec2(infinity)};
    Affine squash;  ///< Applies to world positions, for drawing only.
    float alpha = 1;
    bool blocksPointer = true;
    bool interactable = true;
    bool navigable = true;
};

/// What some canvases show, from back to front. It holds good only until game code next runs.
class ElementList {
public:
    void Clear();
    void Add(SceneObject& root) { Gather(root, {}); }
    void Sort();

    std::span<const Element> Elements() const { return _elements; }
    /// The topmost graphic that takes pointers at a world position, or null.
    const Element* At(Vec2 point) const;
    /// `list` must be set to world space. `over`, where given, is painted over the control `marked` and all
    /// that lies below it, and under what sorts higher or is painted later over the control itself.
    void Paint(DrawList& list, const Selectable* marked = nullptr,
               const std::function<void()>& over = {}) const;

private:
    void Gather(SceneObject& object, Element inherited);

    std::vector<Element> _elements;
    int _canvases = 0;
};

}  // namespace engine
