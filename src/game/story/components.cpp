/*
 * Passes the story's component types to Register in one call, so a new type needs its header
 * included above and its name added to the list.
 */
#include "game/components.h"

#include "game/story/control_guide.h"
#include "game/story/dialogue_language_bridge.h"
#include "game/story/dodge_drops.h"
#include "game/story/end_scene_ui.h"
#include "game/story/ending_game_control.h"
#include "game/story/game_ending.h"
#include "game/story/story_start_ui.h"
#include "game/story/tutorial_pointer_command.h"

void RegisterStoryComponents() {
    Register<ControlGuide, DialogueLanguageBridge, DodgeDrops, EndingGameControl, EndSceneUI, GameEnding,
             StoryStartUI, TutorialPointerCommand>();
}
