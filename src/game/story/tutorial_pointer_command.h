#pragma once

#include "engine/dialogue/flowchart_command.h"
#include "game/core/prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// Places a pointer and fits a highlight over an element of the interface; the flowchart goes on at once.
class TutorialPointerCommand : public FlowchartCommand {
public:
    Ref<Transform> moveTransform;  ///< The pointer.
    Ref<Transform> target;
    Ref<Transform> target2;  ///< Where set, the pointer travels there and back, endlessly.
    float moveTime = 1;
    Ref<Image> maskImage;
    Ref<RectTransform> targetMaskRectTransform;

    static void Describe(Type<TutorialPointerCommand>& type);
    void OnDestroy() override;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return {0.99215686f, 0.99215686f, 0.5882353f, 1}; }
};
