#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Sizes its object, around its pivot, to what the object's layout group, text or picture asks for.
class ContentSizeFitter final : public UIComponent, public ILayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize{0};
    Vec2 maxSize{0};  ///< Zero sets no limit.

    static void Describe(Type<ContentSizeFitter>& type);
    void Awake() override { GetRectTransform(); }
    void Arrange(int axis) override;

    /// Negative for an axis that it leaves alone.
    float FittedSize(int axis);

private:
    Ref<ILayoutElement> _content;
};

}  // namespace engine
