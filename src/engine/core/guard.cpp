/*
 * Counts an exception caught by Guard, keeps its text as the latest failure, prefixed by the
 * owner's label if that still lives, and logs it.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {

void Failures::Report(Handle owner, const std::exception& error) {
    Failures& failures = Service<Failures>();
    ++failures.count;
    failures.last =
        owner.IsAlive() ? fmt::format("{}: {}", owner.Target()->Label(), error.what()) : error.what();
    Log::Error("exception: {}", failures.last);
}

}  // namespace engine
