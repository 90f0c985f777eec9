#pragma once

#include "game/core/prelude.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Sizes a light, a shelter, a wind or a rain with one field. The area starts at its object, in the middle of
/// one side, and the colliders and cutters on that object fill it.
class WeatherArea : public Component {
public:
    bool isSideways = false;                   ///< It reaches along +x, and not downwards.
    std::vector<Ref<SpriteRenderer>> fills;    ///< Take the whole size.
    std::vector<Ref<SpriteRenderer>> sources;  ///< Take the breadth of the starting side as their width.
    Ref<ParticleSystem> stream;                ///< Leaves the starting side, and dies at the other.
    float streamDensity = 1;  ///< Particles for each unit of breadth: in each burst, or else in each second.

    static void Describe(Type<WeatherArea>& type);
    void Awake() override { Fit(); }

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void Fit();
    void FitStream(float breadth, float reach);

    Vec2 _size{4, 8};
};
