/*
 * Registers the platform components in one call, including the renderer that draws a dotted path.
 */
#include "game/components.h"

#include "game/devices/platform/block_size.h"
#include "game/devices/platform/dotted_line.h"
#include "game/devices/platform/follow_on_collision.h"
#include "game/devices/platform/move_object_control.h"
#include "game/devices/platform/one_way_platform.h"

void RegisterPlatformComponents() {
    Register<BlockSize, DottedLine, FollowOnCollision, MoveObjectControl, OneWayPlatform>();
}
