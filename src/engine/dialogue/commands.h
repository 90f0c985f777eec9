#pragma once

#include "engine/dialogue/flowchart_command.h"
#include "engine/reflection/event.h"

namespace engine {

/// Shows lines in the flowchart's box, each until the box has done with it.
class SayCommand : public FlowchartCommand {
public:
    static void Describe(Type<SayCommand>& type);
    void OnEnter() override { StartRoutine(Say()); }

    const std::vector<std::string>& Keys() const { return _keys; }
    /// Throws DataError for a key that the table does not hold.
    void SetKeys(const std::vector<std::string>& keys);

private:
    Task<> Say();

    std::vector<std::string> _keys;
};

/// Waits for a tap anywhere, or for one of the actions.
class WaitCommand : public FlowchartCommand {
public:
    std::vector<std::string> actions{"Submit"};
    float longest = infinity;  ///< Seconds after which it goes on by itself.

    static void Describe(Type<WaitCommand>& type);
    void OnEnter() override { StartRoutine(Wait()); }

private:
    Task<> Wait();
    bool IsAnswered() const;
};

/// Makes its calls, and goes on at once.
class CallCommand : public FlowchartCommand {
public:
    Event<> calls;

    static void Describe(Type<CallCommand>& type);
    void OnEnter() override;
};

}  // namespace engine
