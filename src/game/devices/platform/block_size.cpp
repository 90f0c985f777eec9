/*
 * Copies one size onto the box collider and the sprite renderer of each listed object when it
 * awakes. A part may have both, one or neither.
 */
#include "game/devices/platform/block_size.h"

#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"

void BlockSize::Describe(Type<BlockSize>& type) {
    REFLECT(type, size, parts);
}

void BlockSize::Awake() {
    for (const Ref<SceneObject>& part : parts) {
        if (auto* collider = part->GetComponent<BoxCollider>()) {
            collider->SetSize(size);
        }
        if (auto* picture = part->GetComponent<SpriteRenderer>()) {
            picture->SetSize(size);
        }
    }
}
