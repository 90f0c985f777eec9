/*
 * Schedules the object's removal at its start and, if it has a mesh, a fade timed to finish just
 * then.
 */
#include "game/devices/obstacle/vanish_delay.h"

#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float shortestFade = 0.1f;

}  // namespace

void VanishDelay::Describe(Type<VanishDelay>& type) {
    REFLECT(type, VanishTime, fadeTime, OnChangeVanishTime);
}

void VanishDelay::Start() {
    if (auto* mesh = GetComponent<MeshRenderer>()) {
        // With the defaults the fade waits 0.8 seconds and takes 0.2.
        TweenFade(this, *mesh, 0, std::max(fadeTime, shortestFade)).SetDelay(VanishTime - fadeTime);
    }
    Destroy(*object, VanishTime);
}
