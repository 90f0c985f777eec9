/*
 * Hands the level's component types to the engine's registration in two calls, with the goal in a
 * call of its own.
 */
#include "game/components.h"

#include "game/level/camera_follow_2d.h"
#include "game/level/camera_machine.h"
#include "game/level/drop_trigger.h"
#include "game/level/final_destination.h"
#include "game/level/level_manager.h"
#include "game/level/parallex_background.h"

void RegisterLevelComponents() {
    Register<CameraFollow2D, CameraMachine, DropTrigger, LevelManager, ParallexBackground>();
    Register<FinalDestination>();
}
