#include "game/components.h"

#include "game/story/control_guide.h"
#include "game/story/dialogue_language_bridge.h"
#include "game/story/dodge_drops.h"
#include "game/story/tutorial_pointer_command.h"

void RegisterStoryComponents() {
    Register<ControlGuide, DialogueLanguageBridge, DodgeDrops, TutorialPointerCommand>();
}
