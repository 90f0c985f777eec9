/*
 * Chooses, at compile time, the codec that reads and writes a given C++ type. CodecOf sends plain
 * types to PlainCodec, described records to TypeOf, and the rest to a CodecFor specialization, of
 * which it keeps one shared instance per type. Containers hold no conversion logic for their
 * contents: they call CodecOf for the inner type, so nested types are handled by recursion.
 * ToValue and FromValue are the short way in for code that has a typed object and no scene.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/reflection/describe.h"
#include "engine/reflection/type_info.h"

/// The types that data can hold:
///   - bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec2Int, Color, Rect and Value;
///   - enumerations with a REFLECT_ENUM, and records with a static `Describe(Type<T>&)`;
///   - std::vector, std::array, std::optional, std::shared_ptr and std::map (by text or enumeration) of
///   these;
///   - Ref<T>, and any type with `void Read(const Value&, Reader&)` and `Value Write() const`.
namespace engine {

// Both are declared ahead because the codecs below call them for their inner types. TypeOf is
// defined in reflect.h, which code that uses the codec of a described record must include.
template <class T>
const TypeInfo& TypeOf();
template <class T>
const Codec& CodecOf();

namespace detail {

/// Defined in codecs.cpp for each of the plain types above.
template <class T>
const Codec& PlainCodec();

// Only Read is tested, but the codec for such a type calls Write as well, so the type needs both.
template <class T>
concept SelfCoded = requires(T& target, const Value& value, Reader& reader) {
    target.Read(value, reader);
};

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

int ReadEnum(const Value& value, std::span<const EnumMember> members, bool strict);
Value WriteEnum(int number, std::span<const EnumMember> members, Notation notation);

// Left undefined on purpose of the specializations below: a type that none of them matches stops
// the build in CodecOf.
template <class T>
struct CodecFor;

// EnumMembers is found through its argument's namespace, so REFLECT_ENUM must stand in the
// namespace of the enumeration. The value T{} only selects the overload.
template <class T>
requires std::is_enum_v<T>
struct CodecFor<T> final : Codec {
    std::string Name() const override { return TypeName(typeid(T)); }
    void Read(void* target, const Value& value, Reader& reader) const override {
        *static_cast<T*>(target) = static_cast<T>(ReadEnum(value, EnumMembers(T{}), reader.strict));
    }
    Value Write(const void* source, Notation notation) const override {
        return WriteEnum(static_cast<int>(*static_cast<const T*>(source)), EnumMembers(T{}), notation);
    }
};

template <SelfCoded T>
struct CodecFor<T> final : Codec {
    std::string Name() const override { return TypeName(typeid(T)); }
    void Read(void* target, const Value& value, Reader& reader) const override {
        static_cast<T*>(target)->Read(value, reader);
    }
    Value Write(const void* source, Notation) const override {
        return static_cast<const T*>(source)->Write();
    }
};

/// What every list shares, so that each list type adds only three small functions.
class ListCodec : public Codec {
public:
    // Keeps the getter and not the codec, so the item's codec is fetched when it is first needed
    // and not while this one is being made.
    explicit ListCodec(CodecGetter item) : _item(item) {}

    // Nested lists add up, as in "int[][]". A fixed array has the same name as a vector of its
    // items.
    std::string Name() const override { return _item().Name() + "[]"; }
    void Read(void* target, const Value& value, Reader& reader) const override;
    Value Write(const void* source, Notation notation) const override;
    Place Child(const Place& self, std::string_view name) const override;

private:
    /// Leaves `count` default items, or as many as the list's fixed length.
    virtual void Reset(void* list, size_t count) const = 0;
    virtual size_t Size(const void* list) const = 0;
    virtual void* Item(void* list, size_t index) const = 0;

    CodecGetter _item;
};

template <class List>
struct ListCodecFor : ListCodec {
    ListCodecFor() : ListCodec(&CodecOf<typename List::value_type>) {}
    void Reset(void* list, [[maybe_unused]] size_t count) const override {
        // A vector is made anew with `count` default items, so nothing of the old items shows
        // through where the data leaves out fields. An array has no resize and just returns to its
        // defaults; ListCodec::Read then compares the lengths.
        if constexpr (requires(List & growing) { growing.resize(count); }) {
            *static_cast<List*>(list) = List(count);
        } else {
            *static_cast<List*>(list) = List();
        }
    }
    size_t Size(const void* list) const override { return static_cast<const List*>(list)->size(); }
    // Needs items with an address of their own. That is why CodecOf sends vector<bool> to a plain
    // codec, while an array of bool can come here.
    void* Item(void* list, size_t index) const override { return &(*static_cast<List*>(list))[index]; }
};

template <class T>
struct CodecFor<std::vector<T>> final : ListCodecFor<std::vector<T>> {};

template <class T, size_t count>
struct CodecFor<std::array<T, count>> final : ListCodecFor<std::array<T, count>> {};

/// An optional or a shared pointer: null, or the value.
template <class Holder, class T>
struct NullableCodec : Codec {
    std::string Name() const override { return CodecOf<T>().Name(); }
    void Read(void* target, const Value& value, Reader& reader) const override {
        Holder& holder = *static_cast<Holder*>(target);
        if (value.IsNull()) {
            holder.reset();
            return;
        }
        // A value is made only where there is none. Otherwise the data is read over the present
        // one, so a record keeps the fields left out; with a shared pointer, all its holders see
        // the change.
        if (!holder) {
            if constexpr (std::same_as<Holder, std::optional<T>>) {
                holder.emplace();
            } else {
                holder = std::make_shared<T>();
            }
        }
        CodecOf<T>().Read(&*holder, value, reader);
    }
    Value Write(const void* source, Notation notation) const override {
        const Holder& holder = *static_cast<const Holder*>(source);
        return holder ? CodecOf<T>().Write(&*holder, notation) : Value();
    }
    Place Follow(const Place& self) const override {
        Holder& holder = *static_cast<Holder*>(self.address);
        if (!holder) {
            throw DataError("it is empty");
        }
        // The contents count as part of the holder, so setting them also commits a property's copy
        // that contains the holder.
        return Inside(self, &*holder, CodecOf<T>());
    }
};

template <class T>
struct CodecFor<std::optional<T>> final : NullableCodec<std::optional<T>, T> {};

template <class T>
struct CodecFor<std::shared_ptr<T>> final : NullableCodec<std::shared_ptr<T>, T> {};

/// Reading adds to the entries that are there, so that a template's table can be overridden entry by entry.
template <class Key, class T, class Less>
struct CodecFor<std::map<Key, T, Less>> final : Codec {
    using Map = std::map<Key, T, Less>;

    // Keys are read strictly, whatever the outer reader allows. As the name arrives as text, an
    // enumeration key has to be a member's name.
    static Key ReadKey(std::string_view name) {
        Key key{};
        Reader reader;
        CodecOf<Key>().Read(&key, name, reader);
        return key;
    }

    std::string Name() const override { return CodecOf<T>().Name() + "{}"; }
    void Read(void* target, const Value& value, Reader& reader) const override {
        for (const auto& [name, entry] : value.AsObject()) {
            try {
                // The index operator adds a default entry for a new key and finds the present one
                // otherwise: {"b": 3} read over {"a": 1, "b": 2} leaves a at 1 and sets b to 3.
                // ReadKey runs inside the try, so that a bad key is reported under its name too.
                CodecOf<T>().Read(&(*static_cast<Map*>(target))[ReadKey(name)], entry, reader);
            } catch (const DataError& error) {
                throw error.In(name);
            }
        }
    }
    Value Write(const void* source, Notation notation) const override {
        Value::Object entries;
        for (const auto& [key, entry] : *static_cast<const Map*>(source)) {
            // Keys use readable notation even in stored data, because ReadKey matches enumerations
            // by name. The entries keep the notation asked for.
            const Value name = CodecOf<Key>().Write(&key, Notation::Readable);
            entries.emplace_back(name.IsString() ? name.AsString() : name.Dump(),
                                 CodecOf<T>().Write(&entry, notation));
        }
        return entries;
    }
    Place Child(const Place& self, std::string_view name) const override {
        Map& map = *static_cast<Map*>(self.address);
        // Tested before the keys, so "count" gives the size even in a map with a key of that name.
        if (name == "count") {
            return Place::Count(map.size());
        }
        // Uses find, since the index operator would add an entry merely by looking.
        const auto found = map.find(ReadKey(name));
        return found == map.end() ? Codec::Child(self, name) : Inside(self, &found->second, CodecOf<T>());
    }
};

/// A reference is read from its target's name, or null, and written as its target's label.
class RefCodec : public Codec {
public:
    std::string Name() const override { return "reference"; }
    Value Write(const void* source, Notation notation) const override;
    Place Follow(const Place& self) const override;

private:
    // Lets the shared code above work without knowing T; the address must be that of a Ref<T>.
    virtual Handle HandleOf(const void* ref) const = 0;
};

template <class T>
struct CodecFor<Ref<T>> final : RefCodec {
    // A plain function, so that Resolve can test candidates for T without being a template itself.
    static bool Accepts(Trackable& candidate) { return static_cast<bool>(Ref<T>::Cast(&candidate)); }

    void Read(void* target, const Value& value, Reader& reader) const override {
        *static_cast<Ref<T>*>(target) =
            Ref<T>::Cast(value.IsNull() ? nullptr : &reader.Resolve(value.AsString(), &Accepts, typeid(T)));
    }
    Handle HandleOf(const void* ref) const override { return static_cast<const Ref<T>*>(ref)->GetHandle(); }
};

}  // namespace detail

template <class T>
const Codec& CodecOf() {
    // The order of the cases matters. vector<bool> must be caught here before it matches the
    // vector specialization, and a type with both a Describe and its own Read uses its Read. An
    // inherited Describe counts as well; TypeOf then takes the members from that base.
    if constexpr (detail::OneOf<T, bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec2Int, Color,
                                Rect, Value, std::vector<bool>>) {
        return detail::PlainCodec<T>();
    } else if constexpr (requires { &T::Describe; } && !detail::SelfCoded<T>) {
        return TypeOf<T>();
    } else {
        static const detail::CodecFor<T> codec;
        return codec;
    }
}

// Enumerations come out as numbers here. FromValue accepts those that belong to a member, and
// others only if `strict` is false.
template <class T>
Value ToValue(const T& source) {
    return CodecOf<T>().Write(&source, Notation::Stored);
}

/// Throws DataError. Fields that the data leaves out keep their defaults.
template <class T>
T FromValue(const Value& value, bool strict = true) {
    T result{};
    // This reader knows no scene, so a Ref inside T can only be read from null.
    Reader reader(strict);
    CodecOf<T>().Read(&result, value, reader);
    return result;
}

}  // namespace engine
