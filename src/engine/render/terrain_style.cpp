/*
 * Registers the style's fields by name with the reflection system, so that data can fill them.
 */
#include "engine/render/terrain_style.h"

#include "engine/reflection/reflect.h"

namespace engine {

void TerrainStyle::Describe(Type<TerrainStyle>& type) {
    REFLECT(type, fill, deepTint, depth, outline, outlineWidth, mossTop, mossMain, mossUnder, mossThickness,
            steepestMoss, plants, plantSpacing);
}

}  // namespace engine
