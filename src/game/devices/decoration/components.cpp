/*
 * Registers the decoration component types with the engine in one call.
 */
#include "game/components.h"

#include "game/devices/decoration/change_tilemap.h"
#include "game/devices/decoration/star_blink.h"
#include "game/devices/decoration/uv_move.h"

void RegisterDecorationComponents() {
    Register<ChangeTilemap, StarBlink, UVMove>();
}
