/*
 * Spends up to the given real time on HTTP work, and sleeps out the rest while a transport is
 * open.
 */
#include "engine/net/pacing.h"

#include <chrono>
#include <thread>

#include "engine/core/service.h"
#include "engine/net/http_pool.h"
#include "engine/net/transport.h"

namespace engine {

void WaitForNetwork(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::ceil<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    if (HttpPool* pool = ExistingService<HttpPool>()) {
        pool->WorkUntil(deadline);
    }
    if (Transport::AnyOpen()) {
        // Both waits share one deadline, so time spent in the pool shortens this sleep.
        std::this_thread::sleep_until(deadline);
    }
}

}  // namespace engine
