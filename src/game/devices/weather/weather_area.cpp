/*
 * Spreads one stored size over the colliders, cutters, sprites and particles of an area. Waking
 * and resizing both end in Fit, which derives a rectangle in the object's own space, hands it out,
 * and passes breadth and reach on to FitStream if there is a stream.
 */
#include "game/devices/weather/weather_area.h"

#include "engine/physics/colliders.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/shape_cutter.h"
#include "engine/render/sprite_renderer.h"

void WeatherArea::Describe(Type<WeatherArea>& type) {
    REFLECT(type, isSideways, fills, sources, stream, streamDensity);
    type.Property<&WeatherArea::Size, &WeatherArea::SetSize>("size");
}

void WeatherArea::SetSize(Vec2 size) {
    _size = size;
    // Before waking the size is just stored, and Awake fits it.
    if (IsAwake()) {
        Fit();
    }
}

void WeatherArea::Fit() {
    // The centre lies half the reach from the object: a downward 4 by 8 area runs from (-2, -8) to
    // (2, 0).
    const Rect area = Rect::Around(isSideways ? Vec2(_size.x / 2, 0) : Vec2(0, -_size.y / 2), _size);
    const std::vector<Vec2> outline{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    if (auto* polygon = GetComponent<PolygonCollider>()) {
        polygon->SetPoints(outline);
    }
    for (ShapeCutter* cutter : GetComponents<ShapeCutter>()) {
        cutter->outline = outline;
    }
    for (const Ref<SpriteRenderer>& fill : fills) {
        fill->SetSize(_size);
    }
    const float breadth = isSideways ? _size.y : _size.x;
    for (const Ref<SpriteRenderer>& source : sources) {
        source->SetSize({breadth, source->Size().y});
    }
    if (stream) {
        FitStream(breadth, isSideways ? _size.x : _size.y);
    }
}

void WeatherArea::FitStream(float breadth, float reach) {
    stream->boxSize[isSideways ? 1 : 0] = breadth;
    // A particle lives just long enough to cross: a reach of 8 at speed 2 gives 4 seconds.
    const float life = reach / stream->speed.Magnitude();
    stream->life = {life, life};
    const float count = streamDensity * breadth;
    // With bursts the steady rate is zero, or both would emit.
    stream->rate = stream->bursts.empty() ? count : 0;
    for (ParticleSystem::Burst& burst : stream->bursts) {
        // A density of 0.1 over a breadth of 4 rounds to 0, and is raised to 1 so that the burst
        // still shows.
        burst.count = std::max(1, RoundToInt(count));
    }
}
