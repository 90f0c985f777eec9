/*
 * Traces one beam a frame after a starting delay, while a looping sequence changes the beam's
 * colour and length. ChangeRayType sets the colour and SetRayLoop builds the sequence, whose
 * phases go through BeginPhase. Since rayType passes through warning and None during a cycle,
 * _cycleType keeps the real colour.
 */
#include "game/devices/laser/ray_emission.h"

#include "engine/render/line_renderer.h"
#include "game/devices/laser/ray_tracer.h"

namespace {

constexpr float growSeconds = 1;

}  // namespace

void RayEmission::Describe(Type<RayEmission>& type) {
    type.Base<RaySource>();
    REFLECT(type, delayRayTime, rayTime, notRayTime, preRayTime, maxRayDistance, rayDistance, rayPosition,
            isActivate, preAlpha, ChangeRayType, SetRayLoop, UpdateRayType, DelayStart);
}

void RayEmission::Start() {
    Invoke(&RayEmission::DelayStart, delayRayTime);
}

void RayEmission::Update() {
    if (!isActivate) {
        return;
    }
    linePoints.clear();
    if (rayType != RayType::None) {
        RayTracer::Trace({rayType, rayPosition->Position(), transform->Up(), rayDistance,
                          RayTracer::mostSegments, rayLayerMask},
                         RayTracer::Source::Emitter, linePoints);
    }
    DrawBeam();
}

void RayEmission::DelayStart() {
    // A cycle that was begun early may be in its dark phase, which is not the same as being off.
    ChangeRayType(sequence.IsActive() ? _cycleType : rayType);
    isActivate = true;
}

void RayEmission::ChangeRayType(RayType type) {
    rayType = type;
    SetRayLoop();
}

void RayEmission::SetRayLoop() {
    // The old cycle's callbacks would otherwise go on overwriting rayType and rayDistance.
    sequence.Kill();
    if (rayType == RayType::None || notRayTime == 0) {
        UpdateRayType();
        return;
    }
    // RealType allows a restart in the middle of a warning: PreRed gives Red again.
    _cycleType = RealType(rayType);
    const RayType warning = _cycleType == RayType::Red ? RayType::PreRed : RayType::PreGreen;
    const Tween grow = TweenValue(
        this, [] { return 0.f; }, [this](float now) { rayDistance = now; }, maxRayDistance, growSeconds);
    // Growing adds its own second: a warning of 1, a full beam of 2 and a darkness of 3 make a
    // round of 7 seconds.
    sequence = Sequence(this)
                   .AppendCallback([this, warning] { BeginPhase(warning, maxRayDistance); })
                   .AppendInterval(preRayTime)
                   .AppendCallback([this] { BeginPhase(_cycleType, 0); })
                   .Append(grow)
                   .AppendInterval(rayTime)
                   .AppendCallback([this] { BeginPhase(RayType::None, rayDistance); })
                   .AppendInterval(notRayTime)
                   .SetLoops(Tween::endless);
    // The sequence first runs after the updates: a real beam must not flash before its warning.
    BeginPhase(warning, maxRayDistance);
}

void RayEmission::BeginPhase(RayType type, float distance) {
    rayType = type;
    rayDistance = distance;
    UpdateRayType();
}

void RayEmission::UpdateRayType() {
    // A fade left over from Shine would otherwise keep writing its colour over that of the
    // warning.
    _tween.Kill();
    if (rayType == RayType::None) {
        TintBody(rayType);
    } else if (IsReal(rayType)) {
        TintBody(rayType);
        Shine();
    } else {
        // The body is not tinted here, so it keeps its former colour until the real beam begins.
        _lineRenderer->SetColor(ColorOf(rayType).WithAlpha(preAlpha));
        _lineRenderer->glow = 0;
    }
}
