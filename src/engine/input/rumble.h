#pragma once

#include <vector>

#include "engine/reflection/describe.h"

namespace engine {

/// A stretch of a haptic effect. The two motors' strengths run from 0 to 1.
struct RumbleStep {
    float seconds = 0;
    float low = 0;
    float high = 0;

    static void Describe(Type<RumbleStep>& type);
};

/// What the gamepads' motors should be doing: `Service<Rumble>()`.
class Rumble {
public:
    bool isEnabled = true;

    void Play(std::vector<RumbleStep> steps);
    RumbleStep Current() const;

private:
    std::vector<RumbleStep> _steps;
    double _startTime = 0;
};

}  // namespace engine
