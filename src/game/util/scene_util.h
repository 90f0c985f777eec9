#pragma once

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "game/core/prelude.h"

namespace engine {
class Camera;
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace sarnel::scripts::util {

/// These two look their object up by its tag, and remember it for as long as it exists.
struct CameraUtil {
    static Ref<Camera> GetMainCamera();
};

struct CanvasUtil {
    static Ref<Canvas> GetMainCanvas();
};

struct AnimatorUtil {
    static std::vector<AnimatorParameter> GetFloatParameters(const Animator& animator);
    static bool CheckParameterExist(const Animator& animator, std::string_view name) {
        return animator.HasParameter(name);
    }
    static void SetAllFloatZero(Animator& animator, std::string_view exception = {});
};

struct MaterialUtil {
    /// What the renderers at and below the transform are drawn with, each once. A material here is a picture.
    static std::vector<Sprite> getChildrenRendererMaterials(const Transform& t);
};

struct ResourceLoadingUtil {
    /// The picture at that path under art/; empty where there is none.
    static Sprite LoadSprite(std::string_view path) { return Sprite::Exists(path) ? Sprite(path) : Sprite(); }
};

struct VFXAdjustingUtil {
    static std::vector<ParticleSystem*> getAllParticleSystems(const Transform& parent);
};

}  // namespace sarnel::scripts::util
