#include "engine/scene/stages.h"

#include "engine/core/guard.h"

namespace engine {

void Stages::Run(Stage stage) {
    // A system may be created, and subscribe, while the stage runs.
    const auto& work = _work[static_cast<size_t>(stage)];
    for (size_t i = 0; i < work.size(); ++i) {
        Guard({}, work[i]);
    }
}

}  // namespace engine
