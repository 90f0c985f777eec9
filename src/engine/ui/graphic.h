#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList;

/// Something that a canvas draws in a rectangle, and that pointers can hit. A plain Graphic is an invisible
/// touch target.
class Graphic : public UIComponent {
public:
    Color color;
    bool raycastTarget = true;
    Color stateTint;  ///< A Selectable's look: multiplies `color`, and above 1 brightens it.

    static void Describe(Type<Graphic>& type);
    /// An override calls this too.
    void Awake() override { GetRectTransform(); }

    /// The list comes set to this object's local space. `tint` is `color` with the state's tint and the
    /// groups' alpha worked in.
    virtual void Draw(DrawList& /*list*/, const Rect& /*rect*/, Color /*tint*/) {}
    /// Asked only about local points that lie within the rectangle.
    virtual bool HitTest(Vec2 /*local*/) const { return true; }
};

}  // namespace engine
