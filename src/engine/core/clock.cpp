/*
 * Keeps the game's scaled and unscaled time and turns calendar times into text and back.
 * BeginFrame adds one frame to both clocks; NextStep then takes 0.02 s physics steps until they
 * have caught up with scaled time. It has to be called until it returns false, because that last
 * call also clears the flag that makes Delta and Now answer for a step. A pinned WallClock follows
 * the unscaled time.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct PinnedClock {
    std::optional<DateTime> start;
    double since = 0;
};

std::tm LocalParts(DateTime time) {
    // Floor keeps times before 1970 right: -1 ms belongs to second -1, not to second 0.
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(time.unixMilliseconds)).count();
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

Time::State Time::_state;

float Time::StepFraction() {
    // At 0.05 s with two steps taken this is (0.05 - 0.04) / 0.02 = 0.5.
    return Clamp01(static_cast<float>((_state.now - StepNow()) / exactStep));
}

void Time::BeginFrame(double seconds) {
    _state.unscaledDelta = static_cast<float>(seconds);
    _state.delta = static_cast<float>(seconds * _state.scale);
    _state.unscaledNow += seconds;
    _state.now += seconds * _state.scale;
    ++_state.frames;
}

bool Time::NextStep() {
    constexpr double roundingSlack = 1e-7;
    // Summed frame lengths can end a hair short of a multiple of 0.02; without the slack that step
    // would slip into the next frame.
    _state.inStep = StepNow() + exactStep <= _state.now + roundingSlack;
    _state.steps += _state.inStep;
    return _state.inStep;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    for (const char* pattern : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm parts{};
        // strptime returns null on a mismatch and otherwise the first unread character, so
        // trailing text is refused too.
        if (strptime(terminated.c_str(), pattern, &parts) != terminated.c_str() + terminated.size()) {
            continue;
        }
        const int day = parts.tm_mday;
        parts.tm_isdst = -1;
        const std::time_t seconds = std::mktime(&parts);
        // mktime turns 30 February into a day of March.
        if (parts.tm_mday == day) {
            return DateTime{seconds * 1000};
        }
    }
    return std::nullopt;
}

std::string DateTime::ToString(const char* pattern) const {
    const std::tm parts = LocalParts(*this);
    char text[128];
    // strftime returns 0 where the result does not fit, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

int DateTime::Hour() const {
    return LocalParts(*this).tm_hour;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return {unixMilliseconds + std::llround(seconds * 1000)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(unixMilliseconds - earlier.unixMilliseconds) / 1000;
}

DateTime WallClock::Now() {
    if (const auto& pinned = Service<PinnedClock>(); pinned.start) {
        return pinned.start->AddSeconds(Time::UnscaledNow() - pinned.since);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count()};
}

void WallClock::Set(DateTime time) {
    Service<PinnedClock>() = {time, Time::UnscaledNow()};
}

}  // namespace engine
