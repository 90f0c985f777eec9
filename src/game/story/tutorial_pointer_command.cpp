/*
 * Runs a flowchart step that aims a pointer and a mask at parts of the interface. OnEnter treats
 * the two independently, each only where its references are set, and then calls Continue without
 * waiting for movement. The pointer's endless tween therefore outlasts the step, until a later
 * OnEnter or OnDestroy kills it.
 */
#include "game/story/tutorial_pointer_command.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"

void TutorialPointerCommand::Describe(Type<TutorialPointerCommand>& type) {
    type.Base<FlowchartCommand>();
    REFLECT(type, moveTransform, target, target2, moveTime, maskImage, targetMaskRectTransform, OnEnter);
}

void TutorialPointerCommand::OnDestroy() {
    if (moveTransform) {
        KillTweens(*moveTransform);
    }
}

void TutorialPointerCommand::OnEnter() {
    if (moveTransform && target) {
        // A tween left from an earlier run would go on moving the pointer away from its new place.
        KillTweens(*moveTransform);
        moveTransform->SetPosition(target->Position());
        if (target2) {
            TweenMove(this, *moveTransform, target2->Position(), moveTime)
                .SetLoops(Tween::endless, Loop::Yoyo);
        }
    }
    if (maskImage && targetMaskRectTransform) {
        const RectTransform& covered = *targetMaskRectTransform;
        RectTransform& mask = maskImage->GetRectTransform();
        // With equal pivots, placing both at the same position makes them cover the same area.
        mask.SetPivot(covered.Pivot());
        // Sizes are unscaled, so the element's scale is multiplied in and the mask's divided out:
        // width 100 at scale 2, under a mask of scale 0.5, gives 400. abs keeps mirrored elements
        // from giving a negative size.
        mask.SetSize(
            glm::abs(Vec2(covered.transform->Scale()) * covered.Size() / Vec2(mask.transform->Scale())));
        mask.transform->SetPosition(covered.transform->Position());
    }
    Continue();
}

std::string TutorialPointerCommand::GetSummary() const {
    // Only the pointer and its first target are reported as errors; target2 and the mask are
    // optional and extend the text when set.
    if (!moveTransform) {
        return "Error: 未选择要移动的物体";
    }
    if (!target) {
        return "Error: 目标物体未选择";
    }
    std::string summary = fmt::format("{} 移动到 {}", moveTransform->object->name, target->object->name);
    if (target2) {
        summary += fmt::format("然后 {} 秒内再移动到 {}", moveTime, target2->object->name);
    }
    if (maskImage && targetMaskRectTransform) {
        summary += fmt::format(" 并且{}遮罩移动到 {}", maskImage->object->name,
                               targetMaskRectTransform->object->name);
    }
    return summary;
}
