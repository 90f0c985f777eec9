/*
 * Plays one list of rumble steps at a time, timed from its start in unscaled time.
 */
#include "engine/input/rumble.h"

#include "engine/core/clock.h"
#include "engine/reflection/reflect.h"

namespace engine {

void RumbleStep::Describe(Type<RumbleStep>& type) {
    REFLECT(type, seconds, low, high);
}

void Rumble::Play(std::vector<RumbleStep> steps) {
    _steps = std::move(steps);
    _startTime = Time::UnscaledNow();
}

RumbleStep Rumble::Current() const {
    double end = _startTime;
    for (const RumbleStep& step : _steps) {
        // With steps of 0.5 and 0.25 seconds, 0.6 seconds in is before the second end, 0.75.
        end += step.seconds;
        if (isEnabled && Time::UnscaledNow() < end) {
            return step;
        }
    }
    return {};
}

}  // namespace engine
