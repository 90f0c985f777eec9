/*
 * Registers the component types for rendering, from cameras and sprites to particles and water, in
 * one function; a new one needs its header included here and its name added to a Register call.
 */
#include "engine/components.h"

#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/shape_cutter.h"
#include "engine/render/spline_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/render/water_surface.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterRenderComponents() {
    Register<Camera, Renderer, SpriteRenderer, SpriteMask, LineRenderer, SplineRenderer, Backdrop>();
    Register<ParticleSystem, TileMap, MeshRenderer, ShapeCutter, WaterSurface>();
}

}  // namespace engine
