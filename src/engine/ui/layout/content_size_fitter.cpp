#include "engine/ui/layout/content_size_fitter.h"

#include "engine/reflection/reflect.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    REFLECT(type, fitWidth, fitHeight, minSize, maxSize);
}

void ContentSizeFitter::Arrange(int axis) {
    const float fitted = FittedSize(axis);
    Vec2 size = GetRectTransform().Size();
    if (fitted >= 0 && !Approximately(fitted, size[axis])) {
        size[axis] = fitted;
        GetRectTransform().SetSize(size);
    }
}

float ContentSizeFitter::FittedSize(int axis) {
    if (!(axis == 0 ? fitWidth : fitHeight) || !IsEnabled()) {
        return -1;
    }
    if (!_content) {
        // A group counts for more than the picture behind it.
        ILayoutElement* group = GetComponent<LayoutGroup>();
        _content = Ref<ILayoutElement>::Cast(
            dynamic_cast<Component*>(group ? group : GetComponent<ILayoutElement>()));
    }
    const float preferred = _content ? _content->PreferredSize(axis) : -1;
    if (preferred < 0) {
        return -1;
    }
    return std::min(std::max(preferred, minSize[axis]), maxSize[axis] > 0 ? maxSize[axis] : infinity);
}

}  // namespace engine
