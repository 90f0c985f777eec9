#pragma once

#include <algorithm>

#include "engine/core/service.h"

/// Gives out unit ids, for the whole run.
class IdGenerator {
public:
    /// A map file's ids beyond this are replaced, so that the counter can never run out.
    static constexpr int largestStoredId = 1'000'000'000;

    static int GeneratorId() { return ++engine::Service<Counter>().EditUnitId; }
    /// Makes sure that this id is never given out.
    static void MovePast(int id) {
        int& last = engine::Service<Counter>().EditUnitId;
        last = std::max(last, id);
    }

private:
    struct Counter {
        int EditUnitId = 0;
    };
};
