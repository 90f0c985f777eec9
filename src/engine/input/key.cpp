/*
 * Converts keys to and from SDL's scancode names, with code 0 as no key.
 */
#include "engine/input/key.h"

#include <SDL_keyboard.h>
#include <fmt/core.h>

#include "engine/core/value.h"

namespace engine {

// Codes index arrays of this size.
static_assert(Key::count == SDL_NUM_SCANCODES);

// Copied into a string because SDL needs a terminated one, which a view does not promise.
Key::Key(std::string_view name) : _code(SDL_GetScancodeFromName(std::string(name).c_str())) {
    if (_code == SDL_SCANCODE_UNKNOWN) {
        throw DataError(fmt::format("there is no key \"{}\"", name));
    }
}

std::string_view Key::Name() const {
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(_code));
}

void Key::Read(const Value& value, Reader&) {
    *this = value.IsNull() ? Key() : Key(value.AsString());
}

Value Key::Write() const {
    return *this ? Value(Name()) : Value();
}

}  // namespace engine
