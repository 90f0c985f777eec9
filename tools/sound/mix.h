#pragma once

#include "recipe.h"

namespace sound {

/// The finished clip, at exactly the recipe's length and peak, and the same every time.
/// What rings past the end of a loop sounds at its start; any other clip fades out.
Channels Mix(const Recipe& recipe);

}  // namespace sound
