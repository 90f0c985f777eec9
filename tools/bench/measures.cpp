/*
 * Supplies the benchmark's clocks, memory figures and statistics, and replaces the global
 * `operator new` to count calls to it.
 */
#include "bench/measures.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <numeric>

#include <box2d/box2d.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/physics/simulation/physics_world.h"

namespace {
// One counter per thread needs no lock, and leaves out what other threads allocate.
thread_local int64_t allocations = 0;
}

// The standard array form calls this one, so arrays are counted too.
void* operator new(size_t size) {
    ++allocations;
    if (void* block = std::malloc(size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, size_t) noexcept {
    std::free(block);
}

namespace bench {

namespace {

double Milliseconds(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double CpuMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

int64_t Allocations() {
    return allocations;
}

double ResidentMebibytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    // The file counts in pages: 256 pages of 4096 bytes make 1 MiB.
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

double Samples::Mean(size_t first) const {
    first = std::min(first, values.size());
    // With nothing left after `first`, this is 0 / 0, which is not a number.
    return std::accumulate(values.begin() + first, values.end(), 0.0) / (values.size() - first);
}

double Samples::Quantile(double share) const {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Needs at least one value, and rounds the index down: 0.99 of 600 values gives index 593.
    return sorted.at(static_cast<size_t>(share * (sorted.size() - 1)));
}

}  // namespace bench
