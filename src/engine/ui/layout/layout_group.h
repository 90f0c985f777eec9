#pragma once

#include <span>
#include <vector>

#include "engine/text/alignment.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ContentSizeFitter;
class LayoutElement;

/// The base of what places its active children, from the left and from the top. A child asks for the size
/// that it has been given by anyone else, or that its `ContentSizeFitter` finds. One whose anchors
/// stretch asks for nothing on that axis, and is flexible.
class LayoutGroup : public UIComponent, public ILayoutController, public ILayoutElement {
public:
    Margins padding;
    Alignment alignment = Alignment::TopLeft;

    static void Describe(Type<LayoutGroup>& type);
    void Awake() override { GetRectTransform(); }
    void Arrange(int axis) final;
    float PreferredSize(int axis) final;

protected:
    /// One child along one axis. `offset` counts from the left or top of the padded area.
    struct Extent {
        float size = 0;
        float flexibility = 0;
        float offset = 0;
    };

    /// The room that the children ask for together.
    virtual float Measure(int axis, std::span<const Extent> children) const = 0;
    /// Gives each child its offset, and perhaps another size.
    virtual void Distribute(int axis, float room, std::span<Extent> children) const = 0;
    /// The offset at which the alignment puts something of this size.
    float Aligned(int axis, float room, float size) const;

private:
    /// What is remembered of a child, so that an unchanged one costs no search and is not placed again.
    struct Slot {
        Ref<Transform> child;
        uint32_t componentsSeen = -1u;
        Ref<RectTransform> rect;
        Ref<LayoutElement> element;
        Ref<ContentSizeFitter> fitter;
        Vec2 ownSize{0};
        Vec2 size{-1};    ///< As last seen or given.
        float start = 0;  ///< Where it lies on the axis last gathered.
    };

    void UpdateSlots();
    /// Fills `_taking` and `_extents`.
    void Gather(int axis);

    Ref<ContentSizeFitter> _fitter;  ///< Its own, looked for again when its object's components change.
    uint32_t _componentsSeen = -1u;
    std::vector<Slot> _slots;
    std::vector<Slot*> _taking;
    std::vector<Extent> _extents;
};

}  // namespace engine
