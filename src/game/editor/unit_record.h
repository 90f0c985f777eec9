#pragma once

#include "game/core/prelude.h"

/// A unit's settings as map files and undo commands keep them: a value, and the name of its type.
/// It shares nothing with the unit, so a copy is a deep one.
struct UnitRecord {
    std::string type;  ///< Empty where there is no record.
    Value data;

    template <class T>
    static UnitRecord Of(const T& record) {
        return {CodecOf<T>().Name(), ToValue(record)};
    }

    explicit operator bool() const { return !type.empty(); }
    bool operator==(const UnitRecord&) const = default;

    /// Nothing where it is of another type, or damaged, which is logged. Its numbers may still be anything
    /// finite.
    template <class T>
    std::optional<T> As() const {
        try {
            return type == CodecOf<T>().Name() ? std::optional(FromValue<T>(data, false)) : std::nullopt;
        } catch (const DataError& error) {
            Log::Error("a damaged {} was left out: {}", type, error.what());
            return std::nullopt;
        }
    }
};
