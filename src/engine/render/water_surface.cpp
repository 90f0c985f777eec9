/*
 * Simulates ripples on a row of springs and draws the water below them. A collider that enters or
 * leaves near the surface reaches `Cross`, which pushes the springs through `Disturb`;
 * `FixedUpdate` moves them until they are calm, and `DrawBody` adds their height to waves computed
 * from the time. `Fit` must follow each change of size, since it sets the number of springs, the
 * collider and the foam. Both drawing passes refill the same buffers, so `Draw` can use the line
 * only after its own `DrawBody`.
 */
#include "engine/render/water_surface.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float columnWidth = 0.2f;
constexpr float mostColumns = 4096;
constexpr float thinnest = 0.02f;

// Each column is a damped spring that also pulls on its neighbours.
constexpr float stiffness = 14;
// Together with `stiffness` this limits the fixed step: the springs stay stable up to steps of
// about 0.037 s, and a higher tension needs shorter ones.
constexpr float tension = 700;
constexpr float damping = 1.8f;
constexpr float calm = 0.002f;

constexpr float slowestSplash = 2.5f;
constexpr float loudestSplash = 20;
constexpr float pushPerSpeed = 0.35f;
constexpr float pushRadius = 0.7f;

constexpr float swellSeconds = 0.6f;
constexpr float highestWave = 1;
constexpr float lineWidth = 0.08f;

float Wave(float x, float swell) {
    const double now = Time::Now();
    return static_cast<float>(0.045 * std::sin(x * 2.6 + now * 1.9) + 0.025 * std::sin(x * 1.1 - now * 1.3) +
                              0.1 * swell * std::sin(x * 1.8 - now * 6));
}

}  // namespace

void WaterSurface::Describe(Type<WaterSurface>& type) {
    type.Base<Renderer>();
    REFLECT(type, topColor, bottomColor, lineColor, rearLayer, frontOpacity, bubble, bubbleDensity, sineWaves,
            splash, foam, splashSound, Disturb, RippleAt);
    type.Property<&WaterSurface::Size, &WaterSurface::SetSize>("size");
}

void WaterSurface::SetSize(Vec2 size) {
    _size = size;
    // Before `Awake` the size is only stored; `Awake` then calls `Fit`, when the references from
    // data are in place.
    if (IsAwake()) {
        Fit();
    }
}

void WaterSurface::Fit() {
    // A width of 4 gives 21 columns, one at each end. `RippleAt` reads two neighbours, so there
    // must never be fewer than 2. Columns that remain keep their ripples.
    _columns.resize(static_cast<size_t>(std::clamp(_size.x / columnWidth + 1, 2.f, mostColumns)));
    if (auto* box = GetComponent<BoxCollider>()) {
        box->SetSize(glm::max(_size, thinnest));
    }
    if (foam) {
        foam->transform->SetLocalPosition(Vec2(0, _size.y / 2));
        foam->boxSize.x = _size.x;
    }
}

void WaterSurface::FixedUpdate() {
    _swell = MoveTowards(_swell, sineWaves ? 1 : 0, Time::step / swellSeconds);
    // The flag is cleared here and set again below while some column still moves, so calm water
    // costs no simulation.
    if (!std::exchange(_isRippling, false)) {
        return;
    }
    const size_t last = _columns.size() - 1;
    for (size_t index = 0; index <= last; ++index) {
        Column& column = _columns[index];
        // An end column stands in for its own missing neighbour, so nothing pulls on it from
        // outside. A column at 0.1 between two at 0 has a bend of -0.2.
        const float bend = _columns[index > 0 ? index - 1 : 0].height +
                           _columns[std::min(index + 1, last)].height - 2 * column.height;
        column.speed += (tension * bend - stiffness * column.height - damping * column.speed) * Time::step;
    }
    // Heights change only after all speeds are known; in a single loop a column would see its left
    // neighbour already moved, and ripples would favour one direction.
    for (Column& column : _columns) {
        column.height += column.speed * Time::step;
        _isRippling |= std::abs(column.height) > calm || std::abs(column.speed) > calm;
    }
}

float WaterSurface::ColumnAt(float x) const {
    // With a width of 4 and 21 columns, x 0 gives 10 and x 1 gives 15. An x beyond the edge gives
    // the end column, and `thinnest` prevents a division by zero.
    return Clamp01(x / std::max(_size.x, thinnest) + 0.5f) * static_cast<float>(_columns.size() - 1);
}

void WaterSurface::Disturb(float x, float speed) {
    const float middle = ColumnAt(x);
    for (float index = 0; Column & column : _columns) {
        // The push fades as a parabola: in full at the middle, 0.75 of it at 0.35 units, nothing
        // from 0.7 on. It adds to the speed that a column already has.
        const float distance = (index++ - middle) * columnWidth / pushRadius;
        column.speed += speed * std::max(0.f, 1 - distance * distance);
    }
    _isRippling = true;
}

float WaterSurface::RippleAt(float x) const {
    const float place = ColumnAt(x);
    // At the right edge the place is the last column itself; stepping back one keeps `left + 1` in
    // range, with a fraction of 1.
    const size_t left = std::min(static_cast<size_t>(place), _columns.size() - 2);
    return Lerp(_columns[left].height, _columns[left + 1].height, place - static_cast<float>(left));
}

void WaterSurface::Cross(const Collider& other) {
    const Body* body = other.AttachedBody();
    if (!IsRunning() || !body || other.IsTrigger() || !other.IsRunning()) {
        return;
    }
    const Vec2 place = transform->InverseTransformPoint(other.Bounds().Center());
    const float speed = std::clamp(body->velocity.y, -loudestSplash, loudestSplash);
    const float surface = _size.y / 2;
    // Only crossings at the top count, not those through the sides or the bottom. In water 2 high,
    // a body 1 high must have its centre at 0.5 or above.
    if (place.y < surface - other.Bounds().Size().y / 2 || std::abs(place.x) > _size.x / 2) {
        return;
    }
    // The sign is kept, so a falling body presses the surface down and a leaping one lifts it. A
    // fall at 10 pushes with -3.5 and, further down, plays the sound at half volume.
    Disturb(place.x, speed * pushPerSpeed);
    if (std::abs(speed) < slowestSplash) {
        return;
    }
    if (splash) {
        splash->transform->SetLocalPosition(Vec2(place.x, surface));
        splash->Play();
    }
    if (splashSound) {
        splashSound->volume = std::abs(speed) / loudestSplash;
        splashSound->Play();
    }
}

Rect WaterSurface::Bounds() const {
    return transform->Matrix().Bounds(Rect::Around({0, 0}, _size).Grown(highestWave));
}

void WaterSurface::DrawBody(DrawList& list, float opacity) {
    _line.clear();
    _corners.clear();
    _indices.clear();
    const Vec2 half = _size / 2.f;
    const Rect view = list.VisibleArea();
    const float left = std::max(-half.x, view.min.x - columnWidth);
    const float right = std::min(half.x, view.max.x + columnWidth);
    // The buffers are already empty here, which tells `Draw` to leave out the bubbles and the
    // line.
    if (_size.y <= 0 || left >= right) {
        return;
    }
    const Color top = topColor.WithAlpha(topColor.a * opacity);
    const Color bottom = bottomColor.WithAlpha(bottomColor.a * opacity);
    // Points lie on a fixed grid, so that the line does not crawl as the camera moves.
    const int first = static_cast<int>(std::floor(left / columnWidth));
    const int last = static_cast<int>(std::ceil(right / columnWidth));
    for (int step = first; step <= last; ++step) {
        const float x = std::clamp(static_cast<float>(step) * columnWidth, left, right);
        // The wave takes the world x, so waters side by side continue one another; ripples belong
        // to this water and take the local x.
        const float lift = Wave(x + transform->Position().x, _swell) + RippleAt(x);
        // The lower limit stops the surface at the bottom edge, so the strip cannot turn inside
        // out.
        _line.emplace_back(x, half.y + std::clamp(lift, -_size.y, highestWave));
        if (const int at = static_cast<int>(_corners.size()); at > 0) {
            // Corners alternate between top and bottom, and `at` is the top one about to be added.
            // For `at` 2 the triangles are 0, 1, 2 and 1, 3, 2.
            _indices.insert(_indices.end(), {at - 2, at - 1, at, at - 1, at + 1, at});
        }
        _corners.push_back({_line.back(), top});
        _corners.push_back({{x, -half.y}, bottom});
    }
    list.AddTriangles(_corners, _indices);
}

void WaterSurface::DrawBubbles(DrawList& list) const {
    // Each bubble's way is a function of the time, so there is nothing to simulate. The water is tiled with
    // cells of one bubble each, counted from the bottom so that they stay put as it rises.
    const Rect water = Rect::Around({0, 0}, _size);
    const Rect shown = water.Intersection(list.VisibleArea().Grown(2));
    const float cell = 1 / std::sqrt(bubbleDensity);
    const Vec2Int from((shown.min - water.min) / cell);
    const Vec2Int to((shown.max - water.min) / cell);
    for (int row = from.y; row <= to.y; ++row) {
        for (int column = from.x; column <= to.x; ++column) {
            // The cell seeds the stream, so a bubble gets the same numbers in every frame. Adding
            // or reordering the draws below changes all bubbles.
            RandomStream random(static_cast<uint64_t>(row) << 32 | static_cast<uint32_t>(column));
            const double pace = random.Range(0.15f, 0.3f);
            const float age = static_cast<float>(std::fmod(Time::Now() * pace + random.Unit(), 1));
            const float size = random.Range(0.1f, 0.26f);
            const Vec2 place = water.min + (Vec2(column, row) + Vec2(random.Unit(), age)) * cell +
                               Vec2(0.06f * std::sin(age * 14), 0);
            if (water.Grown(-size).Contains(place)) {
                // The sine is 0 at both ends of a bubble's life, which hides its jump back to the
                // bottom of the cell. The last factor fades it out over the half unit below the
                // surface.
                const float alpha = 0.7f * std::sin(age * pi) * Clamp01(2 * (water.max.y - size - place.y));
                list.AddSprite(bubble, Rect::Around(place, Vec2(size)), {lineColor.WithAlpha(alpha)});
            }
        }
    }
}

void WaterSurface::DrawRear(DrawList& list) {
    DrawBody(list, 1);
}

void WaterSurface::Draw(DrawList& list, const Camera&) {
    DrawBody(list, frontOpacity);
    if (_line.empty()) {
        return;
    }
    if (bubble && bubbleDensity > 0) {
        DrawBubbles(list);
    }
    list.AddPolyline(_line, {.width = lineWidth, .color = lineColor});
}

}  // namespace engine
