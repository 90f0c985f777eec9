#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace engine {

class Codec;
using CodecGetter = const Codec& (*)();

/// How values are written. Both notations can be read.
enum class Notation {
    Readable,  ///< For people: enumerations by name, and properties beside the fields.
    Stored,    ///< For save files: enumerations by number, and fields only.
};

/// The surroundings in which data is read. This plain one knows no scene, and so refuses references.
class Reader {
public:
    using Listener = std::function<void(void* const* arguments)>;

    /// Strict reading refuses unknown fields and enumeration numbers; stored data may hold both.
    explicit Reader(bool strict = true) : strict(strict) {}
    virtual ~Reader() = default;

    /// The object or component that a reference names, among those that `accepts` takes.
    virtual Trackable& Resolve(std::string_view reference, bool (*accepts)(Trackable&),
                               const std::type_info& wanted);
    /// One entry of an event list whose event passes arguments of these types.
    virtual Listener Bind(const Value& entry, std::span<const CodecGetter> argumentTypes);

    const bool strict;
};

/// A value somewhere in memory, with the means to read, write and look inside it.
struct Place {
    void* address = nullptr;
    const Codec* codec = nullptr;
    std::shared_ptr<void> copy;     ///< Holds the value where it is a property's result.
    std::function<void()> commit;   ///< Hands that copy back to the property's setter, or refuses.
    std::function<void()> refresh;  ///< Brings that copy up to date.

    static Place Of(Trackable& target);
    /// A read-only number, such as a list's length.
    static Place Count(size_t count);

    Value Get() const;
    void Set(const Value& value, Reader& reader) const;
    /// A field, a property, a vector's "x", a list's "count" or "3". Throws DataError where there is none.
    Place Child(std::string_view name) const;
    /// Calls an operation of the record or component here, and returns its result or null.
    Value Call(std::string_view operation, std::span<const Value> arguments, Reader& reader) const;
    /// The same, or the target where this holds a reference or pointer. Throws DataError where that is empty.
    Place Followed() const;
};

/// Turns one C++ type into data and back. `CodecOf<T>()` (codecs.h) gives the one for T.
class Codec {
public:
    virtual ~Codec() = default;

    /// The name under which save files store the type: "float", "Vector2", "UnitIndex[]".
    virtual std::string Name() const = 0;
    /// Throws DataError. A record keeps the fields that the data leaves out; a list is replaced whole.
    virtual void Read(void* target, const Value& value, Reader& reader) const = 0;
    virtual Value Write(const void* source, Notation notation) const = 0;
    virtual Place Child(const Place& self, std::string_view name) const;
    virtual Place Follow(const Place& self) const { return self; }

protected:
    /// A part that lies inside `self`, so that setting it sets `self`.
    static Place Inside(const Place& self, void* address, const Codec& codec) {
        return {address, &codec, self.copy, self.commit, self.refresh};
    }
    /// The index that `name` spells; throws DataError unless it is below `count`.
    static size_t ParseIndex(std::string_view name, size_t count);
};

/// "PlatformUnit.PlatformUnitData": the C++ name with dots, and without the engine's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine
