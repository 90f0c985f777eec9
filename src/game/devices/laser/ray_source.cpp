/*
 * Gives emitters and changers their shared look: the body's tint, the line's fade and glow, and
 * the sparks at the beam's end. A caller fills linePoints before DrawBeam, which passes them to
 * the line.
 */
#include "game/devices/laser/ray_source.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float glowReach = 0.2f;

}  // namespace

void RaySource::Describe(Type<RaySource>& type) {
    REFLECT(type, rayType, _lineRenderer, linePoints, rayLayerMask, raySprites, impact);
}

void RaySource::TintBody(RayType type) const {
    for (const auto& sprite : raySprites) {
        sprite->color = ColorOf(type);
    }
}

void RaySource::Shine() {
    _tween.Kill();
    _tween = TweenProperty(this, *_lineRenderer, &LineRenderer::GetColor, &LineRenderer::SetColor,
                           ColorOf(rayType), fadeSeconds);
    _lineRenderer->glow = glowReach;
}

void RaySource::DrawBeam() const {
    _lineRenderer->points = linePoints;
    if (impact) {
        // A warning beam is not real and shows no sparks. The test for points also keeps back()
        // off an empty list.
        const bool isLit = IsReal(rayType) && !linePoints.empty();
        if (isLit) {
            impact->SetPosition(linePoints.back());
        }
        impact->object->SetActive(isLit);
    }
}
