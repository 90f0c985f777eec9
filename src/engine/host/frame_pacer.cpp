#include "engine/host/frame_pacer.h"

#include <cmath>

namespace engine {
namespace {

double RefreshTime(FramePacer::Rates rates) {
    constexpr int commonRate = 60;
    return 1.0 / (rates.refresh > 0 ? rates.refresh : commonRate);
}

}  // namespace

double FramePacer::ShortestFrame(Rates rates) {
    const double refresh = RefreshTime(rates);
    const double wanted = rates.target > 0 ? 1.0 / rates.target : refresh;
    if (!rates.hasVsync) {
        return wanted;
    }
    // Only a whole number of refreshes looks even. With one, the monitor sets the pace; the limit is then for
    // drivers that promise to wait and do not.
    constexpr double headroom = 0.95;
    const double refreshes = std::round(wanted / refresh);
    return refresh * (refreshes > 1 ? refreshes : headroom);
}

double FramePacer::Smooth(double measured, Rates rates) {
    constexpr double mostJitter = 0.3;
    constexpr double paidBack = 0.05;
    const double beat = rates.hasVsync ? RefreshTime(rates) : ShortestFrame(rates);
    const double whole = std::round(measured / beat) * beat;
    if (whole == 0 || std::abs(measured - whole) > mostJitter * beat) {
        return measured;
    }
    _owed += measured - whole;
    const double payment = _owed * paidBack;
    _owed -= payment;
    return whole + payment;
}

}  // namespace engine
