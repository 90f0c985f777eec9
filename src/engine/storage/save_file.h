#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "engine/reflection/reflect.h"

namespace engine {

/// Typed values under keys that keep their order: `{ "Wind2": { "type": "float", "value": 90 } }`.
///
/// An instance is a whole file in memory, such as a map; its failures throw, and never touch the disk.
/// The static `Save`, `Load` and `KeyExists` are for the player's progress, and do not throw: what is damaged
/// is set aside under another name and logged, and then counts as missing.
class SaveFile {
public:
    static constexpr const char* defaultPath = "Default.es3";
    static constexpr size_t sizeLimit = 8 << 20;  ///< In bytes.

    /// Throws DataError for anything but a well-formed file within the size limit.
    static SaveFile Parse(std::string_view bytes);
    /// The same from disk; also throws FileError.
    static SaveFile Read(const Path& path);
    std::string Bytes() const;
    /// Replaces the file whole or not at all. Throws FileError.
    void Write(const Path& path) const;

    std::vector<std::string> Keys() const;
    bool Has(std::string_view key) const { return _places.contains(key); }
    /// "float", "Vector2", "UnitIndex[]", "PlatformUnit.PlatformUnitData"; empty where the key is missing.
    std::string_view StoredType(std::string_view key) const;
    template <class T>
    bool Holds(std::string_view key) const {
        return StoredType(key) == CodecOf<T>().Name();
    }

    /// Throws DataError where the key is missing, or holds no T. Fields that are absent take their defaults.
    template <class T>
    T Get(std::string_view key) const {
        T result{};
        Decode(key, CodecOf<T>(), &result);
        return result;
    }
    /// The same, with a value for a missing key.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : std::move(fallback);
    }
    /// Replaces the key's value in its place, or appends it.
    template <class T>
    void Set(std::string_view key, const T& value) {
        SetStored(key, CodecOf<T>().Name(), ToValue(value));
    }

    /// The same for a caller that learns the type as it runs. Throws DataError where the key is missing.
    const Value& StoredValue(std::string_view key) const;
    void SetStored(std::string_view key, std::string_view type, Value value);
    void Erase(std::string_view key);

    /// Writes one key of a file at once, and keeps the others. False, and logged, where that failed.
    template <class T>
    static bool Save(std::string_view key, const T& value, const Path& path = defaultPath) {
        return Store(key, CodecOf<T>().Name(), ToValue(value), path,
                     [key](const SaveFile& file) { file.Get<T>(key); });
    }
    template <class T>
    static T Load(std::string_view key, const Path& path = defaultPath, T fallback = {}) {
        Fetch(key, path, [&](const SaveFile& file) { fallback = file.Get<T>(key); });
        return fallback;
    }
    static bool KeyExists(std::string_view key, const Path& path = defaultPath);

private:
    friend class PreferenceStore;

    /// Reads one key's value, and throws DataError where that is damaged.
    using Inspect = std::function<void(const SaveFile&)>;

    static SaveFile ParseEntries(std::string_view bytes);
    /// Empty where the file is missing, or was damaged and has been set aside. Throws FileError.
    static SaveFile Recover(const Path& path);
    /// Where `inspect` finds the key damaged, keeps a copy of the file and takes the key out of it.
    void RecoverKey(std::string_view key, const Path& path, const Inspect& inspect);
    static bool Fetch(std::string_view key, const Path& path, const Inspect& inspect);
    static bool Store(std::string_view key, std::string_view type, Value value, const Path& path,
                      const Inspect& inspect);
    const Value* FindEntry(std::string_view key) const;
    void Decode(std::string_view key, const Codec& codec, void* target) const;

    Value _entries = Value::Object();
    std::map<std::string, size_t, std::less<>> _places;
};

}  // namespace engine
