/*
 * Registers the dialogue components in one call; `FlowchartCommand` is not among them, being an
 * abstract base.
 */
#include "engine/components.h"

#include "engine/dialogue/commands.h"
#include "engine/dialogue/dialogue_localization.h"
#include "engine/dialogue/flowchart.h"
#include "engine/dialogue/speech_box.h"
#include "engine/scene/component_type.h"

namespace engine {

void RegisterDialogueComponents() {
    Register<CallCommand, DialogueLocalization, Flowchart, SayCommand, SpeechBox, WaitCommand>();
}

}  // namespace engine
