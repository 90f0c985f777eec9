/*
 * Keeps the preferences in memory and writes them to disk in batches. The static functions forward
 * to a `PreferenceStore`, which loads and checks the file when constructed. A change goes into
 * `_file` and sets a due time; the callback at `Stage::Effects`, an explicit `Save` or the
 * destructor then calls `Flush`. A store whose file could not be loaded still serves and accepts
 * values, but refuses to write them.
 */
#include "engine/storage/preferences.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/application.h"
#include "engine/scene/stages.h"
#include "engine/storage/save_file.h"

namespace engine {

class PreferenceStore {
public:
    PreferenceStore() {
        Service<Stages>().On(Stage::Effects, [this] {
            if (_dueTime && Time::UnscaledNow() >= *_dueTime) {
                Flush();
            }
        });
        try {
            _file = SaveFile::Recover(Preferences::path);
            // `Keys` returns a copy, so `RecoverKey` may erase from `_file` during the loop. A
            // value that fails `Check` costs that key alone, while a `FileError` discards
            // everything loaded.
            for (const std::string& key : _file.Keys()) {
                _file.RecoverKey(key, Preferences::path, [&key](const SaveFile& file) { Check(file, key); });
            }
        } catch (const FileError& error) {
            Log::Error("the preferences were not loaded: {}", error.what());
            _file = {};
            _isUnreadable = true;
        }
    }
    ~PreferenceStore() { Flush(); }

    bool Has(std::string_view key) const { return _file.Has(key); }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        return _file.Holds<T>(key) ? _file.Get<T>(key) : std::move(fallback);
    }

    template <class T>
    void Set(std::string_view key, const T& value) {
        // `Holds` comes first because `StoredValue` throws for a missing key. An equal value
        // schedules no write.
        if (!_file.Holds<T>(key) || _file.StoredValue(key) != ToValue(value)) {
            _file.Set(key, value);
            NoteChange();
        }
    }

    void Erase(std::string_view key) {
        if (Has(key)) {
            _file.Erase(key);
            NoteChange();
        }
    }

    /// After a failure the next change, or the end of the run, tries again.
    bool Flush() {
        // Cleared before the attempt, so that a failed write is not repeated at every pass of the
        // stage.
        _dueTime.reset();
        if (!_hasChanges) {
            return true;
        }
        try {
            if (_isUnreadable) {
                throw FileError("that would replace a file that could not be read");
            }
            _file.Write(Preferences::path);
            _hasChanges = false;
            ++App().goodSaves;
        } catch (const FileError& error) {
            Log::Error("the preferences were not saved: {}", error.what());
            ++App().failedSaves;
        }
        return !_hasChanges;
    }

private:
    /// Gathers the changes of a dragged slider into one write.
    static constexpr double writeDelay = 0.75;

    // Decodes the value just for the `DataError` it may throw. A type other than int, float or
    // string ends in the last branch and fails there, so it counts as damaged.
    static void Check(const SaveFile& file, std::string_view key) {
        if (file.Holds<int>(key)) {
            file.Get<int>(key);
        } else if (file.Holds<float>(key)) {
            file.Get<float>(key);
        } else {
            file.Get<std::string>(key);
        }
    }

    // The first unsaved change fixes the due time and later ones do not postpone it: changes at
    // 10.0 and 10.5 both fall due at 10.75.
    void NoteChange() {
        _hasChanges = true;
        _dueTime = _dueTime.value_or(Time::UnscaledNow() + writeDelay);
    }

    SaveFile _file;
    std::optional<double> _dueTime;
    bool _hasChanges = false;
    bool _isUnreadable = false;
};

// The fallback's type picks `T`, so a key stored as a float gives the fallback here, not a
// converted number.
int Preferences::GetInt(std::string_view key, int fallback) {
    return Service<PreferenceStore>().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Service<PreferenceStore>().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return Service<PreferenceStore>().Get(key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Service<PreferenceStore>().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Service<PreferenceStore>().Set(key, value);
}

void Preferences::SetString(std::string_view key, const std::string& value) {
    Service<PreferenceStore>().Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return Service<PreferenceStore>().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Service<PreferenceStore>().Erase(key);
}

bool Preferences::Save() {
    return Service<PreferenceStore>().Flush();
}

}  // namespace engine
