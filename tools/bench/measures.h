#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class b2Body;
class b2ContactFilter;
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

    /// Of the values from `first` on.
    double Mean(size_t first = 0) const;
    /// 0.5 gives the median, and 1 the largest.
    double Quantile(double share) const;
};

struct WorldCount {
    int bodies = 0;
    int awake = 0;  ///< Of the bodies that are not static.
    int contacts = 0;
    int joints = 0;
};

WorldCount CountOf(const b2World& world);

struct BareStep {
    double milliseconds = 0;  ///< The mean of a step.
    WorldCount start;         ///< As it was copied,
    WorldCount end;           ///< and after the steps.
};

/// A copy of the world in bare Box2D: the same bodies, fixtures, masses, hinges and sleeping state, and
/// contacts between the same pairs, but none of the game's work around a step.
class BareWorld {
public:
    /// The game keeps some bodies awake by moving them, or what rides on them, which a copy cannot: it either
    /// keeps awake all that were awake, and does more work than the game, or lets them sleep, and does less;
    /// or, before each step, it takes from the game which bodies are awake and where its moving platforms
    /// are.
    enum class Sleep { KeepAwake, Natural, Mirrored };

    BareWorld(b2World& source, Sleep sleep);
    ~BareWorld();

    /// Gives its processor time, without that of mirroring the game.
    double Step();
    WorldCount Count() const;

private:
    void Mirror();

    b2World& _source;
    Sleep _sleep;
    std::unique_ptr<b2ContactFilter> _filter;
    std::unique_ptr<b2World> _world;
    std::unordered_map<const b2Body*, b2Body*> _copies;
};

/// Steps a copy over and over, which keeps it in the processor's caches.
BareStep BareStepMilliseconds(b2World& source, int steps, BareWorld::Sleep sleep);

}  // namespace bench
