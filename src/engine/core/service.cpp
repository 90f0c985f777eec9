/*
 * Runs the registered ending functions last in, first out, including those that are added while it
 * does so.
 */
#include "engine/core/service.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()> endings;

}  // namespace

void EndWithRun(void (*end)()) {
    endings.push_back(end);
}

void EndServices() {
    while (!endings.empty()) {
        const auto end = endings.back();
        endings.pop_back();
        end();
    }
}

}  // namespace engine::detail
