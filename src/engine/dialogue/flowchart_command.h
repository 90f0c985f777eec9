#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class Flowchart;

/// One step of the flowchart on its object or above it.
class FlowchartCommand : public Component {
public:
    static void Describe(Type<FlowchartCommand>& type);

    /// Begins the step, which lasts until `Continue` is called.
    virtual void OnEnter() = 0;
    /// What the step does, and its colour, for a tool that lists a flowchart.
    virtual std::string GetSummary() const { return {}; }
    virtual Color GetButtonColor() const { return {}; }

protected:
    Flowchart& Chart() const;
    void Continue();
};

}  // namespace engine
