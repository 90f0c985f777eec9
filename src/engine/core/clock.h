#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The game's clocks, in seconds. They move only when the engine is handed a frame. Main thread only.
class Time {
public:
    static constexpr float step = 0.02f;  ///< The length of a physics step.

    /// The frame's scaled length; during a physics step, the step's.
    static float Delta() { return _state.inStep ? step : _state.delta; }
    static float UnscaledDelta() { return _state.unscaledDelta; }
    /// Scaled time since the start; during a physics step, that step's time.
    static double Now() { return _state.inStep ? StepNow() : _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }
    /// The time of the latest physics step.
    static double StepNow() { return static_cast<double>(_state.steps) * exactStep; }
    static int64_t FrameCount() { return _state.frames; }
    static int64_t StepCount() { return _state.steps; }
    static bool InStep() { return _state.inStep; }
    /// How far the frame lies past the latest physics step, 0..1.
    static float StepFraction();

    static float Scale() { return _state.scale; }
    static void SetScale(float scale) { _state.scale = scale; }

private:
    friend class Engine;
    static constexpr double exactStep = 0.02;

    struct State {
        double now = 0;
        double unscaledNow = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        int64_t frames = 0;
        int64_t steps = 0;
        bool inStep = false;
    };

    static void BeginFrame(double seconds);
    /// Enters the next physics step if one is due, and otherwise returns to the frame.
    static bool NextStep();

    static State _state;
};

/// A moment of calendar time. Texts and calendar parts are in the device's time zone.
struct DateTime {
    int64_t unixMilliseconds = 0;

    /// Reads "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd"; nothing where the text is not such a time.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "yyyy-MM-dd HH:mm:ss", or any other strftime pattern.
    std::string ToString(const char* pattern = "%Y-%m-%d %H:%M:%S") const;
    /// "yyyy-MM-dd"
    std::string Date() const { return ToString("%Y-%m-%d"); }
    int Hour() const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;
};

/// The device's clock. Main thread only.
class WallClock {
public:
    static DateTime Now();
    /// For the rest of the run the clock starts from this time and moves with the frames.
    static void Set(DateTime time);
};

}  // namespace engine
