#pragma once

#include <exception>
#include <string>

#include "engine/core/ref.h"

namespace engine {

/// The exceptions that game code has let out in this run: `Service<Failures>()`.
struct Failures {
    int count = 0;
    std::string last;

    static void Report(Handle owner, const std::exception& error);
};

/// Runs game code for the engine. An exception ends that one call, and is logged with its owner's name.
template <class Call>
void Guard(Handle owner, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Failures::Report(owner, error);
    }
}

}  // namespace engine
