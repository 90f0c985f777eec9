/*
 * Runs a flowchart's commands as a chain: `EnterNext` enters one, and its `Continue` calls
 * `EnterNext` again until none is left.
 */
#include "engine/dialogue/flowchart.h"

#include "engine/dialogue/flowchart_command.h"
#include "engine/dialogue/speech_box.h"

namespace engine {
namespace {

struct Speaker {
    Ref<Flowchart> latest;
};

}  // namespace

void Flowchart::Describe(Type<Flowchart>& type) {
    REFLECT(type, box, runOnStart, onFinished, _isExecuting, Run, Skip);
}

void Flowchart::Start() {
    if (runOnStart) {
        Run();
    }
}

void Flowchart::Run() {
    if (std::exchange(_isExecuting, true)) {
        return;
    }
    if (const Ref<Flowchart> earlier = std::exchange(Service<Speaker>().latest, this)) {
        earlier->Skip();
        if (box && earlier->box) {
            box->TakeOver(*earlier->box);
        }
    }
    // Must follow the `Skip` above, because `earlier` is this same flowchart when it runs twice in
    // a row.
    _isSkipping = false;
    const std::vector<FlowchartCommand*> commands = GetComponentsInChildren<FlowchartCommand>();
    _commands.assign(commands.begin(), commands.end());
    _next = 0;
    EnterNext();
}

void Flowchart::EnterNext() {
    if (_next < _commands.size()) {
        // `_next` moves on before `OnEnter`, which may call `Continue` at once and so come back
        // here.
        _commands[_next++]->OnEnter();
        return;
    }
    // Cleared before `onFinished`, so that a listener can run the flowchart again.
    _isExecuting = false;
    if (box) {
        box->Hide();
    }
    onFinished.Invoke();
}

}  // namespace engine
