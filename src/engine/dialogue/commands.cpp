/*
 * Carries out the steps of a flowchart that show lines, wait, or make calls. Each one ends with
 * `Continue`, which enters the next command, so it has to come last and just once.
 */
#include "engine/dialogue/commands.h"

#include "engine/core/clock.h"
#include "engine/dialogue/flowchart.h"
#include "engine/dialogue/speech_box.h"
#include "engine/input/input.h"
#include "engine/localisation/localization.h"

namespace engine {

void SayCommand::Describe(Type<SayCommand>& type) {
    type.Base<FlowchartCommand>();
    type.Property<&SayCommand::Keys, &SayCommand::SetKeys>("keys");
}

void SayCommand::SetKeys(const std::vector<std::string>& keys) {
    // All keys are checked before `_keys` changes, so a throw leaves the old ones in place.
    std::ranges::for_each(keys, Localization::RequireKey);
    _keys = keys;
}

Task<> SayCommand::Say() {
    for (size_t line = 0; line < _keys.size() && !Chart().IsSkipping(); ++line) {
        Chart().box->Show(_keys[line]);
        while (!Chart().box->IsDone() && !Chart().IsSkipping()) {
            co_await NextFrame();
        }
    }
    Continue();
}

void WaitCommand::Describe(Type<WaitCommand>& type) {
    type.Base<FlowchartCommand>();
    REFLECT(type, actions, longest);
}

bool WaitCommand::IsAnswered() const {
    return std::ranges::any_of(actions, Input::ActionPressed) ||
           std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

Task<> WaitCommand::Wait() {
    for (float waited = 0; waited < longest && !Chart().IsSkipping(); waited += Time::Delta()) {
        // Waiting a frame before the first check keeps the press that ended the previous step from
        // answering this one too. With an infinite `longest`, only an answer or a skip ends the
        // loop.
        co_await NextFrame();
        if (IsAnswered()) {
            break;
        }
    }
    Continue();
}

void CallCommand::Describe(Type<CallCommand>& type) {
    type.Base<FlowchartCommand>();
    REFLECT(type, calls);
}

void CallCommand::OnEnter() {
    calls.Invoke();
    Continue();
}

}  // namespace engine
