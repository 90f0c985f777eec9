/*
 * Plays queued touch events into the list of current touches, once a frame. Add and CancelAll just
 * append to _waiting; Advance drops the touches that were over, resets the rest to Stationary, and
 * then applies the queue in order.
 */
#include "engine/input/touch_tracker.h"

#include <span>

namespace engine {

void TouchTracker::CancelAll() {
    // The braces copy both lists, and the loop needs that: Add appends to _waiting, which must not
    // grow while it is walked. A surplus cancel for an id finds no touch later and is dropped.
    for (const std::vector<Touch>& known : {_touches, _waiting}) {
        for (const Touch& touch : known) {
            Add(touch.id, TouchPhase::Canceled, touch.position);
        }
    }
}

void TouchTracker::Advance() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    size_t kept = 0;
    for (const Touch& event : _waiting) {
        // Once one event of a finger waits, its later ones wait behind it, or they would overtake
        // it. A tap whose Began and Ended come together shows Began in this frame and Ended in the
        // next.
        const auto earlier = std::span(_waiting).first(kept);
        if (std::ranges::find(earlier, event.id, &Touch::id) != earlier.end() || !Apply(event)) {
            _waiting[kept++] = event;
        }
    }
    _waiting.resize(kept);
}

bool TouchTracker::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    if (touch == _touches.end()) {
        if (event.phase == TouchPhase::Began) {
            _touches.push_back(event);
        }
        return true;
    }
    // Began and an end each keep their frame to themselves, and a move is shown before the end
    // that follows it.
    if (touch->phase == TouchPhase::Began || touch->IsOver() ||
        (touch->phase == TouchPhase::Moved && event.IsOver())) {
        return false;
    }
    // Moves within a frame add up: from x 10 to 14 to 20 gives a delta of 10. An Ended at a new
    // place keeps that delta too, though its phase then replaces Moved.
    if (event.phase != TouchPhase::Canceled && event.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    if (event.IsOver()) {
        touch->phase = event.phase;
    }
    return true;
}

}  // namespace engine
