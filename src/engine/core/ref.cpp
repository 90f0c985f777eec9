/*
 * Hands each Trackable a slot in a shared table and takes it back on Retire. A handle matches only
 * while its generation equals the slot's, so reusing a slot does not revive old handles.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace engine {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

// Slot 0 stays empty, for handles that name nothing.
std::vector<Handle::Slot> Handle::_slots(1);

Trackable::Trackable() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(Handle::_slots.size()));
        Handle::_slots.emplace_back();
    }
    _handle._index = freeSlots.back();
    freeSlots.pop_back();
    Handle::Slot& slot = Handle::_slots[_handle._index];
    slot.target = this;
    _handle._generation = slot.generation;
}

Trackable::~Trackable() {
    Retire();
}

void Trackable::Retire() {
    if (_handle.IsAlive()) {
        // Raising the generation makes existing handles read as dead, this object's own included,
        // so the destructor's second Retire does nothing and the slot is not freed twice.
        Handle::_slots[_handle._index] = {nullptr, _handle._generation + 1};
        freeSlots.push_back(_handle._index);
    }
}

void detail::ThrowEmptyRef() {
    throw std::logic_error("used a reference that is empty, or whose target is destroyed");
}

}  // namespace engine
