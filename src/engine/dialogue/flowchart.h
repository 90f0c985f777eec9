#pragma once

#include "engine/reflection/event.h"
#include "engine/scene/component.h"

namespace engine {

class FlowchartCommand;
class SpeechBox;

/// Runs the commands on its object and below it, one after another in the order of the hierarchy. Only one
/// flowchart speaks at a time: starting another skips the rest of this one.
class Flowchart : public Component {
public:
    Ref<SpeechBox> box;
    bool runOnStart = false;
    Event<> onFinished;

    static void Describe(Type<Flowchart>& type);
    void Start() override;

    /// Does nothing while it is under way.
    void Run();
    /// Drops the remaining lines and waits. The other commands still run, so nothing is left half done.
    void Skip() { _isSkipping = true; }
    bool IsSkipping() const { return _isSkipping; }

private:
    friend FlowchartCommand;

    void EnterNext();

    std::vector<Ref<FlowchartCommand>> _commands;
    size_t _next = 0;
    bool _isExecuting = false;
    bool _isSkipping = false;
};

}  // namespace engine
