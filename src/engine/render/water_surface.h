#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace engine {

class AudioSource;
class ParticleSystem;

/// A rectangle of water centred on its object, whose box collider it keeps at its own size. Bodies that cross
/// the surface splash and send ripples along it; the waves are for the eye alone. The water is drawn twice,
/// behind and in front of what swims in it.
class WaterSurface : public Renderer {
public:
    Color topColor;
    Color bottomColor;
    Color lineColor;
    SortingLayer rearLayer;
    float frontOpacity = 0.35f;  ///< Of the front copy, as a share of the colours' own.
    Sprite bubble;
    float bubbleDensity = 0.4f;  ///< Bubbles in a square unit.
    bool sineWaves = false;      ///< A swell builds up on top of the gentle waves that are always there.
    Ref<ParticleSystem> splash;
    Ref<ParticleSystem> foam;  ///< Kept along the surface, for others to play.
    Ref<AudioSource> splashSound;

    static void Describe(Type<WaterSurface>& type);
    void Awake() override { Fit(); }
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override { Cross(other); }
    void OnTriggerExit(Collider& other) override { Cross(other); }

    Vec2 Size() const { return _size; }
    /// Keeps the centre where it is.
    void SetSize(Vec2 size);
    /// Pushes the surface at a local x with this upward speed.
    void Disturb(float x, float speed);
    /// How far ripples have lifted the surface at a local x.
    float RippleAt(float x) const;

    Rect Bounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;
    const SortingLayer* RearLayer() const override { return &rearLayer; }
    void DrawRear(DrawList& list) override;

private:
    struct Column {
        float height = 0;
        float speed = 0;
    };

    void Fit();
    void Cross(const Collider& other);
    /// The place of a local x among the columns, with a fraction.
    float ColumnAt(float x) const;
    /// Traces the visible stretch of the surface, and fills what lies below it.
    void DrawBody(DrawList& list, float opacity);
    void DrawBubbles(DrawList& list) const;

    Vec2 _size{4, 2};
    std::vector<Column> _columns{2};
    bool _isRippling = false;
    float _swell = 0;  ///< 0..1.
    std::vector<Vec2> _line;
    std::vector<DrawList::Corner> _corners;
    std::vector<int> _indices;
};

}  // namespace engine
