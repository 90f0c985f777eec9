#pragma once

#include <string_view>
#include <vector>

#include "server/store/account.h"
#include "server/store/map_record.h"

namespace server {

class Database;

struct Upload {
    std::string name;
    std::string_view map;
    std::string_view icon;  ///< A JPEG picture.
    std::int64_t createdAt = 0;
};

struct StoredFile {
    std::string contentType;
    std::string bytes;
};

enum class Counter { Likes, Downloads, Clears };

/// Shared maps and their files. Every change is atomic, whatever other threads and processes do; what it will
/// not do throws a `Refusal`.
class MapStore {
public:
    static constexpr std::size_t maxMapSize = 4 << 20;
    static constexpr std::size_t maxIconSize = 1 << 20;

    explicit MapStore(Database& database) : _database(database) {}

    /// Stores the record and both files, or nothing. A guest's map has its own name as its creator.
    MapRecord Publish(const Upload& upload, const Caller& caller);

    /// Maps that tie come latest upload first, so pages neither repeat nor skip one.
    std::vector<MapRecord> List(const MapQuery& query);

    StoredFile ReadFile(std::string_view fileId);

    /// Adds one. A like or a download also sets the popularity, from the counts as they were before it.
    MapRecord Raise(std::string_view objectId, Counter counter);

    /// Keeps the time, under the caller's name, unless it is slower than the fastest.
    MapRecord OfferTime(std::string_view objectId, double seconds, const Caller& caller);

    /// Removes the account's own map with its files.
    void Delete(std::string_view objectId, const Account& account);

    /// False when no map has that name.
    bool Recommend(std::string_view name, bool recommended);

private:
    MapRecord Find(std::string_view objectId);

    Database& _database;
};

}  // namespace server
