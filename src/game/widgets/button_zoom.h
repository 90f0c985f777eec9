#pragma once

#include "engine/ui/pointer.h"
#include "game/core/prelude.h"

/// Grows under the pointer, and meanwhile shows its first child as a caption.
class ButtonZoom : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler {
public:
    bool isFade = true;  ///< Off leaves the first child alone.
    float scaleFactor = 1.2f;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.2f;
    bool isHaveText = true;
    bool isClick = false;  ///< While set, it ignores the pointer.

    static void Describe(Type<ButtonZoom>& type);
    void Awake() override;
    void Start() override { ShowCaption(false); }
    void OnPointerEnter(const PointerEvent&) override { Zoom(true); }
    void OnPointerExit(const PointerEvent&) override { Zoom(false); }
    void OnPointerDown(const PointerEvent&) override;

    void SetClick(bool isClickEnd) { isClick = isClickEnd; }

private:
    void Zoom(bool isIn);
    void ShowCaption(bool shown);

    Ref<SceneObject> buttonBox;
    float startScale = 1;
};
