/*
 * Links a command to the nearest flowchart on its object or above, and passes control back when
 * the step ends.
 */
#include "engine/dialogue/flowchart_command.h"

#include "engine/dialogue/flowchart.h"

namespace engine {

void FlowchartCommand::Describe(Type<FlowchartCommand>& type) {
    REFLECT(type, GetSummary, GetButtonColor);
}

Flowchart& FlowchartCommand::Chart() const {
    return *Ref(GetComponentInParent<Flowchart>());
}

void FlowchartCommand::Continue() {
    Chart().EnterNext();
}

}  // namespace engine
