#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// False where nothing was hit.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{0};
    Vec2 normal{0};  ///< Faces the ray.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

enum class Triggers { Hit, Skip };

/// Questions about the colliders, as their transforms are at this moment. The pointers are good until the end
/// of the frame. The `All` forms replace the contents of `found`, so that a buffer can be used again.
class Physics {
public:
    static constexpr Vec2 gravity{0, -9.81f};

    /// The nearest hit. A ray hits neither a collider that it starts in, nor the surface that it starts on.
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = infinity,
                              LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
    /// The nearest hit on a collider that `accepts`: the first that it accepts of those that RaycastAll
    /// finds.
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                              Triggers triggers, const std::function<bool(const Collider&)>& accepts);
    /// One hit for each collider, the nearest first.
    static void RaycastAll(std::vector<RaycastHit>& found, Vec2 origin, Vec2 direction,
                           float distance = infinity, LayerMask layers = LayerMask::All(),
                           Triggers triggers = Triggers::Hit);
    static RaycastHit Linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Hit) {
        return Raycast(from, to - from, Distance(from, to), layers, triggers);
    }

    /// Whether any collider, by its loose bounds, reaches into the area. Where none does, nothing there can
    /// be hit or overlapped, which one search tells.
    static bool IsAnyNear(const Rect& area, LayerMask layers = LayerMask::All(),
                          Triggers triggers = Triggers::Hit);

    /// Overlaps are ordered by z, the nearest first, then by age. These two give the first, or null.
    static Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All(),
                                   Triggers triggers = Triggers::Hit);
    static Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Hit) {
        return OverlapCircle(point, 0, layers, triggers);
    }
    static void OverlapCircleAll(std::vector<Collider*>& found, Vec2 center, float radius,
                                 LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
    static void OverlapPointAll(std::vector<Collider*>& found, Vec2 point,
                                LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit) {
        OverlapCircleAll(found, point, 0, layers, triggers);
    }
};

}  // namespace engine
