/*
 * Loads a JSON record on first use and hands the same object to whoever asks for that name again.
 * The constructor looks the name up in Loaded, one map for each record type, whose shared pointers
 * keep records alive when no Asset holds them. The codec stores just the name, with null for an
 * empty asset, while Follow leads on into the shared record, so a change made there shows
 * everywhere.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/service.h"
#include "engine/reflection/reflect.h"

namespace engine {

/// A data asset: a record kept in a JSON file of its own, loaded once and shared by all who name it.
/// Data writes its path without the extension, such as "skins/player".
template <class T>
class Asset {
public:
    Asset() = default;
    /// Throws DataError.
    explicit Asset(std::string name) : _name(std::move(name)) {
        // A map keeps this reference valid while reading the record adds other entries. If reading
        // throws, the entry stays null and the next use tries again.
        std::shared_ptr<T>& shared = Service<Loaded>().byName[_name];
        if (!shared) {
            const std::string file = _name + ".json";
            const Value& data = Assets::Json(file);
            try {
                shared = std::make_shared<T>(FromValue<T>(data));
            } catch (const DataError& error) {
                throw error.In(file);
            }
        }
        _record = shared;
    }

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return _record != nullptr; }
    bool operator==(const Asset&) const = default;
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_record) {
            detail::ThrowEmptyRef();
        }
        return _record.get();
    }

private:
    struct Loaded {
        std::map<std::string, std::shared_ptr<T>> byName;
    };

    std::string _name;
    std::shared_ptr<T> _record;
};

template <class T>
struct detail::CodecFor<Asset<T>> final : Codec {
    std::string Name() const override { return "asset"; }
    void Read(void* target, const Value& value, Reader&) const override {
        *static_cast<Asset<T>*>(target) = value.IsNull() ? Asset<T>() : Asset<T>(value.AsString());
    }
    Value Write(const void* source, Notation) const override {
        const auto& asset = *static_cast<const Asset<T>*>(source);
        return asset ? Value(asset.Name()) : Value();
    }
    Place Follow(const Place& self) const override {
        return {&**static_cast<Asset<T>*>(self.address), &CodecOf<T>()};
    }
};

}  // namespace engine
