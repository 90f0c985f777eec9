#pragma once

#include <cstdint>
#include <vector>

class b2World;

namespace bench {

/// This process's processor time, which other work on the machine hardly disturbs. Apart from the game's
/// thread, only those that rasterise large pictures do any work here.
double CpuMilliseconds();
/// The time that a player waits.
double WallMilliseconds();
/// How often this thread has called `operator new`.
int64_t Allocations();
double ResidentMebibytes();

struct Samples {
    std::vector<double> values;

    double Mean() const;
    /// 0.5 gives the median, and 1 the largest.
    double Quantile(double share) const;
};

/// The mean time of a step of bare Box2D, on a copy of the world's bodies, in milliseconds.
double BareStepMilliseconds(const b2World& source, int steps);

}  // namespace bench
