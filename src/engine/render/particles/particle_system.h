#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace engine {

template <class T>
class BusyList;

/// A number that each particle draws for itself. Data writes one number, or [least, most].
struct FloatRange {
    float least = 0;
    float most = 0;

    float Pick(RandomStream& random) const { return random.Range(least, most); }
    float Magnitude() const { return std::max(std::abs(least), std::abs(most)); }
    void Read(const Value& value, Reader& reader);
    Value Write() const;
};

enum class EmitterShape { Point, Circle, Box };
REFLECT_ENUM(EmitterShape, Point, Circle, Box)

enum class ParticleSpace { World, Local };
REFLECT_ENUM(ParticleSpace, World, Local)

/// Throws out small pictures that move, fade and die (docs/engine/particles.md). Lengths follow the object's
/// scale. Switching it off removes its particles.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;  ///< Seconds into each cycle.
        int count = 0;

        static void Describe(Type<Burst>& type);
    };

    Sprite sprite;
    Color startColor;
    bool additive = false;

    float duration = 1;  ///< Seconds of one cycle of emission.
    bool looping = false;
    bool prewarm = false;        ///< A looping system starts as if it had long been running.
    bool playOnAwake = true;     ///< It plays whenever it is switched on.
    float rate = 0;              ///< Particles a second.
    float rateOverDistance = 0;  ///< Particles for each unit that its object travels.
    std::vector<Burst> bursts;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Point;  ///< Particles leave a circle outwards, the others in a cone.
    float radius = 0.5f;
    Vec2 boxSize{1};
    float direction = 90;                        ///< The middle of the cone or arc, as a local angle.
    float spread = 360;                          ///< Its whole width in degrees.
    ParticleSpace space = ParticleSpace::World;  ///< Local particles move with the object.

    FloatRange life{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.2f, 0.2f};  ///< The picture's width in units.
    FloatRange rotation;
    FloatRange spin;    ///< Degrees a second.
    float gravity = 0;  ///< Downwards in the world, in units a second squared.
    float drag = 0;     ///< The rate at which speed is lost, for each second.
    /// Factors spread evenly from birth to death; none means 1.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    /// Above 0 the picture's right points along its way, and it is longer by this many seconds of travel.
    float stretch = 0;
    /// A particle dies on a solid collider of these layers, whose object gets `OnParticleCollision`.
    LayerMask collidesWith;

    static void Describe(Type<ParticleSystem>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// These three also reach the systems below this one. Playing a looping system that is already emitting
    /// changes nothing; any other starts its cycle afresh, and keeps the particles that it has.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();

    bool IsEmitting() const { return _isEmitting; }
    /// It is emitting, or particles are still alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    friend class ParticleSystems;
    friend BusyList<ParticleSystem>;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float life;
        float age = 0;
    };

    void Begin();
    /// Runs a frame, or puts it off while nobody can see it.
    void Advance(float seconds, std::span<const Rect> views);
    Rect Reach() const;
    void Simulate(float seconds);
    void Emit(float seconds);
    int BurstsBetween(float from, float to) const;
    void Spawn(Vec2 worldShift, float age);
    /// False where the particle has died.
    bool Move(Particle& particle, float seconds);
    /// Ages and moves it, and gives false once its life is over.
    bool Drift(Particle& particle, float seconds);
    /// False where it struck something on its way from `from`; otherwise takes it into the extent.
    bool Land(const Particle& particle, Vec2 from, bool mayHit);
    bool Hits(Vec2 from, Vec2 to);
    Vec2 ExtentOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    std::vector<Ref<SceneObject>> _struck;
    std::vector<Vec2> _starts;  ///< Of the particles' paths in a frame.
    RandomStream _random;
    Rect _extent = Rect::Empty();  ///< Around the particles, in their own space.
    Vec2 _lastPosition{0};
    float _time = 0;
    float _owedParticles = 0;
    float _owedSeconds = 0;
    bool _isFresh = false;  ///< It has not run since it was told to play.
    bool _isSeeded = false;
    bool _isEmitting = false;
    bool _isListed = false;
};

}  // namespace engine
