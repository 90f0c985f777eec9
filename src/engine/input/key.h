#pragma once

#include <string_view>

#include "engine/reflection/describe.h"

namespace engine {

/// A key by its place on the keyboard, under its SDL name: "D", "Space", "Left Ctrl", "Return", "Backspace".
class Key {
public:
    static constexpr int count = 512;

    constexpr Key() = default;
    constexpr explicit Key(int code) : _code(code > 0 && code < count ? code : 0) {}
    /// Throws DataError where no key has that name.
    Key(std::string_view name);
    Key(const char* name) : Key(std::string_view(name)) {}

    constexpr int Code() const { return _code; }
    std::string_view Name() const;
    explicit operator bool() const { return _code != 0; }
    bool operator==(const Key&) const = default;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    int _code = 0;
};

}  // namespace engine
