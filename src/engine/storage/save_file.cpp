/*
 * Holds typed values as one document in memory, and moves it to and from disk. `_entries` keeps
 * them in file order and `_places` maps each key to its index there, so a change to the keys must
 * update both. `Parse` and `Read` reject a file for one malformed entry, while `Recover` and then
 * `RecoverKey` give up just the damaged part. `Fetch` and `Store` run that pair on a freshly read
 * file at each call, and turn a `FileError` into a logged false.
 */
#include "engine/storage/save_file.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

void RequireWithinLimit(size_t size) {
    if (size > SaveFile::sizeLimit) {
        throw DataError(fmt::format("it is larger than {} MB", SaveFile::sizeLimit >> 20));
    }
}

std::string ReadWithinLimit(const Path& path) {
    std::error_code missing;
    // Checking first avoids loading an oversized file. Where the size cannot be had, the read
    // below goes ahead without it.
    if (const auto size = std::filesystem::file_size(Files::Resolve(path), missing); !missing) {
        RequireWithinLimit(size);
    }
    return Files::Read(path);
}

}  // namespace

SaveFile SaveFile::ParseEntries(std::string_view bytes) {
    RequireWithinLimit(bytes.size());
    SaveFile file;
    file._entries = Value::Parse(bytes);
    for (const auto& [key, entry] : file._entries.AsObject()) {
        file._places.emplace(key, file._places.size());
    }
    return file;
}

// `StoredValue` is called for its exceptions: each entry needs a type and a value. Nothing is
// decoded yet, so a value that does not fit its type surfaces in `Decode`.
SaveFile SaveFile::Parse(std::string_view bytes) {
    SaveFile file = ParseEntries(bytes);
    for (const auto& [key, entry] : file._entries.AsObject()) {
        file.StoredValue(key);
    }
    return file;
}

SaveFile SaveFile::Read(const Path& path) {
    try {
        return Parse(ReadWithinLimit(path));
    } catch (const DataError& error) {
        throw error.In(path.string());
    }
}

std::string SaveFile::Bytes() const {
    return _entries.DumpPretty();
}

void SaveFile::Write(const Path& path) const {
    const std::string bytes = Bytes();
    // The same limit as for reading; failing here leaves the old file untouched.
    if (bytes.size() > sizeLimit) {
        throw FileError(fmt::format("cannot write {}: it would be too large to read again", path.string()));
    }
    Files::Write(path, bytes);
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _entries.AsObject()) {
        keys.push_back(key);
    }
    return keys;
}

// The pointer leads into `_entries`, so do not hold it while entries are added or erased.
const Value* SaveFile::FindEntry(std::string_view key) const {
    const auto place = _places.find(key);
    return place == _places.end() ? nullptr : &_entries.AsObject()[place->second].second;
}

std::string_view SaveFile::StoredType(std::string_view key) const {
    const Value* entry = FindEntry(key);
    const Value* type = entry ? entry->Find("type") : nullptr;
    return type && type->IsString() ? type->AsString() : std::string_view();
}

const Value& SaveFile::StoredValue(std::string_view key) const {
    const Value* entry = FindEntry(key);
    if (!entry) {
        throw DataError("there is no such key").In(key);
    }
    const Value* value = entry->Find("value");
    if (!value || StoredType(key).empty()) {
        throw DataError("it needs a \"type\" and a \"value\"").In(key);
    }
    return *value;
}

void SaveFile::Decode(std::string_view key, const Codec& codec, void* target) const {
    // Outside the `try`, because errors from `StoredValue` already carry the key.
    const Value& value = StoredValue(key);
    try {
        if (StoredType(key) != codec.Name()) {
            throw DataError(fmt::format("it holds {}, not {}", StoredType(key), codec.Name()));
        }
        Reader lenient(false);
        codec.Read(target, value, lenient);
    } catch (const DataError& error) {
        throw error.In(key);
    }
}

void SaveFile::SetStored(std::string_view key, std::string_view type, Value value) {
    Value::Object& entries = _entries.AsObject();
    // `emplace` leaves a known key's index alone, so its entry is replaced in place. A new key
    // gets the current size, which the append below makes a valid index.
    const auto [place, isNew] = _places.emplace(key, entries.size());
    if (isNew) {
        entries.emplace_back(key, Value());
    }
    Value entry;
    entry.Set("type", type);
    entry.Set("value", std::move(value));
    entries[place->second].second = std::move(entry);
}

void SaveFile::Erase(std::string_view key) {
    const auto found = _places.find(key);
    if (found == _places.end()) {
        return;
    }
    _entries.Erase(key);
    const size_t erased = _places.extract(found).mapped();
    // Later entries have moved up by one: with a, b, c at 0, 1, 2, erasing b leaves a at 0 and c
    // at 1.
    for (auto& [other, place] : _places) {
        place -= place > erased;
    }
}

SaveFile SaveFile::Recover(const Path& path) {
    if (!Files::Exists(path)) {
        return {};
    }
    try {
        // `ParseEntries` does not look inside the entries, so one bad entry does not condemn the
        // whole file.
        return ParseEntries(ReadWithinLimit(path));
    } catch (const DataError& error) {
        const Path kept = Files::SetAside(path);
        Log::Error("{} is damaged, and was set aside as {}: {}", path.string(), kept.string(), error.what());
        return {};
    }
}

void SaveFile::RecoverKey(std::string_view key, const Path& path, const Inspect& inspect) {
    if (!Has(key)) {
        return;
    }
    try {
        inspect(*this);
    } catch (const DataError& error) {
        // The file itself stays in place, so that its other keys survive a crash at any point of this.
        const Path copy = path.string() + ".copy";
        Files::Copy(path, copy);
        const Path kept = Files::SetAside(copy);
        Log::Error("a value in {} is damaged, and was set aside in {}: {}", path.string(), kept.string(),
                   error.what());
        // Reached only once the copy is kept: a `FileError` above leaves the key both in memory
        // and on disk.
        Erase(key);
        Write(path);
    }
}

bool SaveFile::Fetch(std::string_view key, const Path& path, const Inspect& inspect) {
    try {
        SaveFile file = Recover(path);
        file.RecoverKey(key, path, inspect);
        // Asked after the recovery, which erases a damaged key, so that one reads as missing too.
        return file.Has(key);
    } catch (const FileError& error) {
        Log::Error("{} was not loaded: {}", key, error.what());
        return false;
    }
}

bool SaveFile::Store(std::string_view key, std::string_view type, Value value, const Path& path,
                     const Inspect& inspect) {
    try {
        SaveFile file = Recover(path);
        // `Save` passes an `inspect` that decodes its own `T`, so a key of another type counts as
        // damaged: a copy is set aside, the key is erased, and the new value goes to the end.
        file.RecoverKey(key, path, inspect);
        // A missing key has an empty type, which differs from `type` and spares the call to
        // `StoredValue`. An equal value succeeds without a write or a count.
        if (file.StoredType(key) != type || file.StoredValue(key) != value) {
            file.SetStored(key, type, std::move(value));
            file.Write(path);
            ++App().goodSaves;
        }
        return true;
    } catch (const FileError& error) {
        Log::Error("{} was not saved: {}", key, error.what());
        ++App().failedSaves;
        return false;
    }
}

// An entry with a type and a value counts, whatever the type. A damaged one is taken out of the
// file by this call.
bool SaveFile::KeyExists(std::string_view key, const Path& path) {
    return Fetch(key, path, [key](const SaveFile& file) { file.StoredValue(key); });
}

}  // namespace engine
