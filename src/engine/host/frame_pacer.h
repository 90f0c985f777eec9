#pragma once

namespace engine {

/// Decides how far apart frames are, and how long the game is told that each one took. Times are seconds.
class FramePacer {
public:
    struct Rates {
        int target = 60;  ///< Zero or less: as fast as the display.
        int refresh = 0;  ///< Zero where it is not known.
        bool hasVsync = false;
    };

    /// The least time from the start of one frame to the start of the next.
    static double ShortestFrame(Rates rates);

    /// The measured time without the timer's jitter: a frame that was shown for a whole number of refreshes
    /// counts as exactly that. What is left over is paid back gradually, so the game's clock keeps time.
    double Smooth(double measured, Rates rates);

private:
    double _owed = 0;
};

}  // namespace engine
