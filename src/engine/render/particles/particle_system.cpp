/*
 * Emits particles, moves them, lets them hit colliders and draws them as sprites. `Begin` enters a
 * system in the shared busy list, which advances it at the effects stage. `Advance` first works
 * off owed time in fixed steps and then simulates the frame: the particles drift, those that died
 * or hit something are removed, and new ones are emitted. `_extent` is rebuilt in each simulated
 * step and serves as the bounds. Positions and velocities are local or in the world depending on
 * `space`, so movement, collision and drawing each convert them accordingly.
 */
#include "engine/render/particles/particle_system.h"

#include <bit>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/busy_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/stages.h"

namespace engine {
namespace {

// Keeps the cycle above zero, since it is divided by and used with `fmod`.
constexpr float shortestCycle = 0.05f;
/// How far a test for collisions may see past a particle's path, by rounding.
constexpr float castRounding = 0.05f;
constexpr float catchUpStep = 0.1f;
/// An emitter that goes further in one frame has been put somewhere else, and leaves no trail.
constexpr float longestTrail = 5;

// The factors are spread evenly over a share of 0 to 1. With {1, 3, 0} a share of 0.75 falls at
// place 1.5, halfway from 3 to 0, and gives 1.5.
float FactorAt(const std::vector<float>& factors, float share) {
    if (factors.empty()) {
        return 1;
    }
    const float place = share * static_cast<float>(factors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(factors[index], factors[std::min(index + 1, factors.size() - 1)], place - std::floor(place));
}

// One scale for an uneven map, by area: 2 across and 8 up give 4. A mirrored map has a negative
// cross product, hence the `abs`.
float ScaleOf(const Affine& map) {
    return std::sqrt(std::abs(Cross(map.x, map.y)));
}

template <class Visit>
void ForEachSystem(const Component& root, Visit visit) {
    // The lambda captures nothing; `visit` reaches it through the context pointer.
    const auto call = [](Component& component, void* context) {
        if (auto* system = dynamic_cast<ParticleSystem*>(&component)) {
            (*static_cast<Visit*>(context))(*system);
        }
        return false;
    };
    detail::VisitComponents(root.object, detail::Scope::Children, Inactive::Include, call, &visit);
}

}  // namespace

/// Advances the systems that are playing.
class ParticleSystems {
public:
    BusyList<ParticleSystem> busy;

    ParticleSystems() {
        Service<Stages>().On(Stage::Effects, [this] { Advance(); });
    }

private:
    // The views are gathered once for all systems. Without a camera the list is empty, and then no
    // system rests for being out of sight.
    void Advance() {
        _views.clear();
        for (const Camera* camera : Camera::All()) {
            _views.push_back(camera->ViewBounds());
        }
        busy.Run([this](ParticleSystem& system) {
            system.Advance(Time::Delta(), _views);
            return system.IsPlaying();
        });
    }

    std::vector<Rect> _views;
};

void FloatRange::Read(const Value& value, Reader&) {
    // A single number sets both ends, and a pair may come in either order: (5, 2) becomes 2 to 5.
    const Vec2 ends = value.IsNumber() ? Vec2(value.AsFloat()) : FromValue<Vec2>(value);
    *this = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

Value FloatRange::Write() const {
    return least == most ? Value(least) : Value(Value::Array{least, most});
}

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
    REFLECT(type, time, count);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    REFLECT(type, sprite, startColor, additive, duration, looping, prewarm, playOnAwake, rate,
            rateOverDistance, bursts, maxParticles, shape, radius, boxSize, direction, spread, space);
    REFLECT(type, life, speed, size, rotation, spin, gravity, drag, sizeOverLife, alphaOverLife, stretch,
            collidesWith, Play, Stop, Clear);
    type.Property<&ParticleSystem::IsEmitting>("isEmitting");
    type.Property<&ParticleSystem::IsPlaying>("isPlaying");
    type.Property<&ParticleSystem::ParticleCount>("particleCount");
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake || _isEmitting) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    ForEachSystem(*this, [](ParticleSystem& system) {
        // A looping system that is already emitting is left as it is. One that does not loop
        // starts its time again, while its flying particles live on.
        if (system.object->IsActive() && system.IsEnabled() && !(system.looping && system._isEmitting)) {
            system.Begin();
        }
    });
}

void ParticleSystem::Stop() {
    // Only emission ends; the particles in flight live out their time.
    ForEachSystem(*this, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(*this, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Begin() {
    _isEmitting = true;
    _isFresh = true;
    _time = 0;
    // Prewarming owes one longest lifetime, which the next `Advance` simulates before its own
    // frame.
    _owedSeconds = looping && prewarm ? life.most : 0;
    Service<ParticleSystems>().busy.Add(*this);
}

void ParticleSystem::Advance(float seconds, std::span<const Rect> views) {
    const Vec2 position = transform->Position();
    // Seeded once, so playing again goes on with the random stream instead of repeating it.
    if (!std::exchange(_isSeeded, true)) {
        // From its own values, so that adding decoration elsewhere never changes where its particles hit.
        _random = RandomStream(std::bit_cast<uint64_t>(std::array{position.x, position.y}) +
                               std::bit_cast<uint32_t>(life.most + speed.most));
    }
    // Starting the trail at the present position makes it zero long, so the jump itself emits
    // nothing.
    if (std::exchange(_isFresh, false) || Distance(position, _lastPosition) > longestTrail) {
        _lastPosition = position;
    }
    // An unseen loop can rest, but one that collides must go on, as its hits reach other objects,
    // and one that does not loop must come to its end. Both new particles (`reach`) and those
    // already flying (`bounds`) have to be out of view.
    if (looping && _isEmitting && collidesWith == LayerMask() && !views.empty()) {
        const Rect reach = Reach();
        const Rect bounds = Bounds();
        if (std::ranges::none_of(
                views, [&](const Rect& view) { return view.Overlaps(reach) || view.Overlaps(bounds); })) {
            // Anything older than the longest life would have died by now, so more need not be
            // made up: after 10 seconds away with a life of 2, just 2 are owed.
            _owedSeconds = std::min(_owedSeconds + seconds, life.most);
            _lastPosition = position;
            return;
        }
    }
    // Rounds up to whole steps: 0.25 owed seconds take three steps of 0.1.
    for (; _owedSeconds > 0; _owedSeconds -= catchUpStep) {
        Simulate(catchUpStep);
    }
    if (seconds > 0) {
        Simulate(seconds);
    }
    // Last, because a listener may stop or clear this system.
    for (const Ref<SceneObject>& struck : _struck) {
        // The reference and the size are tested anew each time round, since a listener may destroy
        // the object or change its components.
        for (size_t i = 0; struck && i < struck->Components().size(); ++i) {
            Component& listener = *struck->Components()[i];
            Guard(listener.GetHandle(), [&] { listener.OnParticleCollision(*object); });
        }
    }
    _struck.clear();
}

Rect ParticleSystem::Reach() const {
    const float start = shape == EmitterShape::Box ? Length(boxSize) / 2 : radius;
    // Speed over the whole life plus the fall: speed 3, gravity 2, life 2 and no stretch give (3 +
    // 2) * 2 = 10. Drag is left out.
    const float flight = (speed.Magnitude() + std::abs(gravity) * life.most / 2) * (life.most + stretch);
    const Affine& map = transform->Matrix();
    const float scale = std::max(Length(map.x), Length(map.y));
    return Rect{map.origin, map.origin}.Grown((start + flight + size.most) * scale);
}

void ParticleSystem::Simulate(float seconds) {
    _extent = Rect::Empty();
    // All move first, so that one search can tell when none of their paths comes near a collider.
    const Affine map = space == ParticleSpace::Local ? transform->Matrix() : Affine();
    Rect paths = Rect::Empty();
    _starts.clear();
    size_t kept = 0;
    for (Particle& particle : _particles) {
        const Vec2 start = particle.position;
        if (Drift(particle, seconds)) {
            // Survivors move up in place and keep their order. `_starts` gets one entry for each,
            // so both share an index in the loop below.
            _particles[kept++] = particle;
            _starts.push_back(start);
            paths.Include(map.Point(start));
            paths.Include(map.Point(particle.position));
        }
    }
    _particles.resize(kept);
    const bool mayHit = collidesWith != LayerMask() && kept > 0 &&
                        Physics::IsAnyNear(paths.Grown(castRounding), collidesWith, Triggers::Skip);
    kept = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        if (Land(_particles[i], _starts[i], mayHit)) {
            _particles[kept++] = _particles[i];
        }
    }
    _particles.resize(kept);
    // Emitted after the others have moved, because `Spawn` already moves each new particle for its
    // share of the frame.
    if (_isEmitting) {
        Emit(seconds);
    }
}

void ParticleSystem::Emit(float seconds) {
    const float cycle = std::max(duration, shortestCycle);
    // A system that does not loop stops exactly at its cycle: at time 0.95 of 1, a step of 0.1
    // ends at 1 and emits for 0.05.
    const float end = looping ? _time + seconds : std::clamp(cycle, _time, _time + seconds);
    const Vec2 position = transform->Position();
    // Points back from the present position to the last one, which is replaced at the same time.
    const Vec2 trail = std::exchange(_lastPosition, position) - position;

    _owedParticles += rate * (end - _time) + rateOverDistance * Length(trail);
    // Fractions carry over: 2.7 owed gives 2 now and leaves 0.7. Whole particles above
    // `maxParticles` are dropped, not put off.
    const int steady = static_cast<int>(std::min(_owedParticles, static_cast<float>(maxParticles)));
    _owedParticles -= std::floor(_owedParticles);
    // Spread over the frame's time and way, so that they do not come in clumps.
    for (int i = steady - 1; i >= 0; --i) {
        // Four particles get 0.75, 0.5, 0.25 and 0 of the frame, the oldest first.
        const float ago = static_cast<float>(i) / static_cast<float>(steady);
        Spawn(trail * ago, seconds * ago);
    }
    for (int i = std::min(BurstsBetween(_time, end), maxParticles); i > 0; --i) {
        Spawn({0, 0}, 0);
    }
    _isEmitting = looping || end < cycle;
    _time = std::fmod(end, cycle);
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    const float cycle = std::max(duration, shortestCycle);
    int count = 0;
    for (const Burst& burst : bursts) {
        if (burst.time < cycle) {
            // Counts the times burst.time + k * cycle from `from` up to but not including `to`, so
            // adjoining frames do not count one twice. With a cycle of 2 and a burst at 0.5, the
            // span 1.9 to 2.6 gives ceil(1.05) - ceil(0.7) = 1.
            count += burst.count * static_cast<int>(std::ceil((to - burst.time) / cycle) -
                                                    std::ceil((from - burst.time) / cycle));
        }
    }
    return count;
}

void ParticleSystem::Spawn(Vec2 worldShift, float age) {
    if (ParticleCount() >= maxParticles) {
        return;
    }
    const Vec2 heading = Direction(direction + spread * _random.Range(-0.5f, 0.5f));
    Vec2 start{0};
    if (shape == EmitterShape::Circle) {
        // The root spreads the particles evenly over the area; without it they would crowd at the
        // centre.
        start = heading * (radius * std::sqrt(_random.Unit()));
    } else if (shape == EmitterShape::Box) {
        start = boxSize * Vec2{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)};
    }
    // Braces evaluate from left to right, so this order fixes which random number goes where.
    // Changing it changes the pattern that a seed gives.
    Particle particle{start,
                      heading * speed.Pick(_random),
                      startColor,
                      size.Pick(_random),
                      rotation.Pick(_random),
                      spin.Pick(_random),
                      life.Pick(_random)};
    if (space == ParticleSpace::World) {
        const Affine& map = transform->Matrix();
        // World particles take on the emitter's placement once, here, and then no longer follow
        // it. Local ones keep moving with it, so they ignore `worldShift`.
        particle.position = map.Point(start) + worldShift;
        particle.velocity = map.Vector(particle.velocity);
        particle.size *= ScaleOf(map);
    }
    // A particle may die or hit something within its first part of a frame, and is then not added.
    if (Move(particle, age)) {
        _particles.push_back(particle);
    }
}

bool ParticleSystem::Move(Particle& particle, float seconds) {
    const Vec2 start = particle.position;
    return Drift(particle, seconds) && Land(particle, start, collidesWith != LayerMask());
}

bool ParticleSystem::Drift(Particle& particle, float seconds) {
    particle.age += seconds;
    // A life of zero ends here too, so the divisions by `life` elsewhere see only positive lives.
    if (particle.age >= particle.life) {
        return false;
    }
    const bool isLocal = space == ParticleSpace::Local;
    // Brings the world's down into local space, so that particles fall downwards even if the
    // emitter is turned.
    const Vec2 down =
        isLocal && gravity != 0 ? Normalized(transform->Matrix().Inverse().Vector({0, -1})) : Vec2(0, -1);
    const Vec2 before = particle.velocity;
    // Dividing lets positive drag slow a particle without turning it back: speed 10 with drag 2
    // over 0.5 seconds becomes 10 / 2 = 5. The mean of both speeds then moves it 15 * 0.25 = 3.75.
    particle.velocity = (before + down * (gravity * seconds)) / (1 + drag * seconds);
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
    return true;
}

bool ParticleSystem::Land(const Particle& particle, Vec2 from, bool mayHit) {
    if (mayHit && Hits(from, particle.position)) {
        return false;
    }
    const Vec2 extent = ExtentOf(particle);
    // The longer full side, not half of it, covers the sprite at any rotation.
    const float margin = std::max(extent.x, extent.y) + stretch * Length(particle.velocity);
    _extent.Include(particle.position - margin);
    _extent.Include(particle.position + margin);
    return true;
}

bool ParticleSystem::Hits(Vec2 from, Vec2 to) {
    const Affine map = space == ParticleSpace::Local ? transform->Matrix() : Affine();
    const Vec2 start = map.Point(from);
    const Vec2 end = map.Point(to);
    // Most particles fly in the open, which one search tells.
    if (!Physics::IsAnyNear(Rect{glm::min(start, end), glm::max(start, end)}.Grown(castRounding),
                            collidesWith, Triggers::Skip)) {
        return false;
    }
    const Collider* hit = Physics::Linecast(start, end, collidesWith, Triggers::Skip).collider;
    if (!hit) {
        // A collider that moves may have swallowed the particle, and no ray hits what it starts in.
        hit = Physics::OverlapPoint(end, collidesWith, Triggers::Skip);
    }
    // An object is listed once per `Advance`, however many particles strike it.
    if (hit && std::find(_struck.begin(), _struck.end(), hit->object) == _struck.end()) {
        _struck.emplace_back(hit->object);
    }
    return hit != nullptr;
}

Vec2 ParticleSystem::ExtentOf(const Particle& particle) const {
    const float width = particle.size * FactorAt(sizeOverLife, particle.age / particle.life);
    // The height follows the picture: 64 by 32 pixels at a width of 2 gives 1.
    return {width, sprite ? width * sprite.PixelSize().y / sprite.PixelSize().x : width};
}

Rect ParticleSystem::Bounds() const {
    if (_particles.empty()) {
        return Rect::Empty();
    }
    return space == ParticleSpace::Local ? transform->Matrix().Bounds(_extent) : _extent;
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
    // Taken before the loop, which overwrites `list.transform` for each particle.
    const Affine toPixels = space == ParticleSpace::Local ? list.transform : camera.DrawMatrix();
    list.additive = additive;
    for (const Particle& particle : _particles) {
        const Vec2 extent = ExtentOf(particle);
        if (extent.x <= 0) {
            continue;
        }
        Affine pose = Affine::From({0, 0}, particle.angle, {1, 1});
        if (stretch > 0) {
            // Adds `stretch` times the speed to the width: 0.2 wide at speed 5 with stretch 0.1
            // gives 1 + 0.5 / 0.2 = 3.5, so 0.7. A width of zero has been skipped above, as it
            // would divide by zero.
            const float lengthening = 1 + stretch * Length(particle.velocity) / extent.x;
            pose = Affine::From({0, 0}, AngleOf(particle.velocity), {lengthening, 1}) * pose;
        }
        pose.origin = particle.position;
        list.transform = toPixels * pose;
        const float alpha = particle.color.a * FactorAt(alphaOverLife, particle.age / particle.life);
        list.AddSprite(sprite, Rect::Around({0, 0}, extent), {.color = particle.color.WithAlpha(alpha)});
    }
}

}  // namespace engine
