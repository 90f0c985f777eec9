/*
 * Looks up the main camera and canvas, and gathers parameters, pictures and particle systems from
 * what it is given. The two lookups share Tagged, which remembers its result; the rest keep no
 * state and collect anew at each call.
 */
#include "game/util/scene_util.h"

#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas.h"
#include "game/core/lists.h"

namespace sarnel::scripts::util {
namespace {

// There is one slot for each component type, not for each tag: asking for a second tag with the
// same T would return the first tag's component.
template <class T>
struct Remembered {
    Ref<T> component;
};

template <class T>
Ref<T> Tagged(std::string_view tag) {
    Ref<T>& component = Service<Remembered<T>>().component;
    // Searches only while the slot holds no living component. If no object has the tag, the slot
    // stays empty and the next call searches again.
    if (const SceneObject* object = component ? nullptr : FindWithTag(tag)) {
        component = object->GetComponent<T>();
    }
    return component;
}

}  // namespace

Ref<Camera> CameraUtil::GetMainCamera() {
    return Tagged<Camera>("MainCamera");
}

Ref<Canvas> CanvasUtil::GetMainCanvas() {
    return Tagged<Canvas>("MainCanvas");
}

std::vector<AnimatorParameter> AnimatorUtil::GetFloatParameters(const Animator& animator) {
    std::vector<AnimatorParameter> parameters = animator.Parameters();
    std::erase_if(parameters, [](const AnimatorParameter& parameter) {
        return parameter.kind != AnimatorParameter::Kind::Float;
    });
    return parameters;
}

void AnimatorUtil::SetAllFloatZero(Animator& animator, std::string_view exception) {
    for (const AnimatorParameter& parameter : GetFloatParameters(animator)) {
        if (parameter.name != exception) {
            animator.SetFloat(parameter.name, 0);
        }
    }
}

std::vector<Sprite> MaterialUtil::getChildrenRendererMaterials(const Transform& t) {
    std::vector<Sprite> materials;
    for (Renderer* renderer : t.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        // Not every renderer type has this field, so it is found by name through reflection. The
        // cast relies on a field called "sprite" being a Sprite.
        if (renderer->GetType().HasField("sprite")) {
            AddOnce(materials, *static_cast<const Sprite*>(Place::Of(*renderer).Child("sprite").address));
        }
    }
    // Renderers without a picture add the default Sprite, which is not wanted in the result.
    std::erase(materials, Sprite());
    return materials;
}

std::vector<ParticleSystem*> VFXAdjustingUtil::getAllParticleSystems(const Transform& parent) {
    // Switched-off objects count too, so effects that are not showing yet are found.
    return parent.GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

}  // namespace sarnel::scripts::util
