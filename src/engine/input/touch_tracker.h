#pragma once

#include <vector>

#include "engine/input/touch.h"

namespace engine {

/// Turns finger events into one phase a finger a frame. What does not fit in a frame waits for the next.
class TouchTracker {
public:
    void Add(int id, TouchPhase phase, Vec2 position) { _waiting.push_back({id, phase, position}); }
    void CancelAll();
    void Advance();
    const std::vector<Touch>& Touches() const { return _touches; }

private:
    /// False where the event must wait.
    bool Apply(const Touch& event);

    std::vector<Touch> _touches;
    std::vector<Touch> _waiting;
};

}  // namespace engine
