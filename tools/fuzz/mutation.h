#pragma once

#include <string>

#include "engine/core/random.h"

namespace fuzz {

/// A changed copy of the input, perhaps with pieces of the donor. JSON mostly stays well formed, so that the
/// change gets past the parser.
std::string Mutated(const std::string& input, const std::string& donor, engine::RandomStream& random);

}  // namespace fuzz
