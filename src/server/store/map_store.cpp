/*
 * Stores shared maps as a row in maps and two rows in files, and turns rows back into MapRecord.
 * Rules that depend on stored data, such as a free name or a faster time, sit inside the SQL
 * statements, so that no other writer can come between test and change. The rows a statement
 * returns then tell whether it took effect. Queries that read whole records share one column list.
 */
#include "server/store/map_store.h"

#include <fmt/format.h>

#include "server/db/database.h"
#include "server/refusal.h"
#include "server/secrets.h"
#include "server/text.h"

namespace server {
namespace {

constexpr std::string_view guestName = "匿名";
constexpr std::string_view jpegSignature = "\xFF\xD8\xFF";
constexpr int popularityPerLike = 3;

// Within these bounds a game neither reads a time as zero, which means none, nor overflows in showing it.
constexpr double minClearTime = 0.001;
constexpr double maxClearTime = 1e6;

// ReadRecord reads these by position, 0 to 13, so a column added or moved here must be added or
// moved there too.
constexpr std::string_view columns =
    "id, name, creator, creator_id, file_id, icon_id, created_at, like_count, download_count, clear_count, "
    "popularity, fast_time, fast_user, recommend";

MapRecord ReadRecord(Row& row) {
    return {.objectId = row.TakeText(0),
            .name = row.TakeText(1),
            .creator = row.TakeText(2),
            .creatorId = row.TakeText(3),
            .fileId = row.TakeText(4),
            .iconId = row.TakeText(5),
            .createdAt = row.Integer(6),
            .likeCount = row.Integer(7),
            .downloadCount = row.Integer(8),
            .clearCount = row.Integer(9),
            .popularity = row.Integer(10),
            .fastTime = row.Real(11),
            .fastUser = row.TakeText(12),
            .recommend = row.Integer(13) != 0};
}

// For lookups by id, which give one row or none. It turns the empty result into a refusal, so
// Raise and Find needn't test for it.
MapRecord OnlyRecord(Rows rows) {
    if (rows.empty()) {
        throw Refusal(reason::notFound, "There is no such map.");
    }
    return ReadRecord(rows[0]);
}

// The first broken rule decides the reason: name, then size, then content. The limits are
// inclusive, so a map of exactly 4194304 bytes (4 << 20) passes and one byte more is too large.
void CheckUpload(const Upload& upload) {
    CheckName(upload.name);
    // Players' games keep a download under the map's name, and take no name of a hidden file.
    if (upload.name.find_first_of("/\\") != std::string::npos || upload.name.starts_with('.')) {
        throw Refusal(reason::badName, "A map's name cannot begin with a dot or hold a slash.");
    }
    if (upload.map.size() > MapStore::maxMapSize || upload.icon.size() > MapStore::maxIconSize) {
        throw Refusal(reason::tooLarge, "The map or its icon is too large.");
    }
    // An empty icon fails the signature test as well. Beyond these first three bytes, the contents
    // of neither file are looked at.
    if (upload.map.empty() || !upload.icon.starts_with(jpegSignature)) {
        throw Refusal(reason::badRequest, "An upload is a map file followed by a JPEG icon.");
    }
}

// Gives the SET part of Raise's UPDATE. SQL evaluates the right-hand sides on the old row: with 10
// downloads and 4 likes, one more like stores 5 likes but a popularity of 10 + 3 * 4 = 22. A clear
// leaves popularity alone.
std::string Increment(Counter counter) {
    if (counter == Counter::Clears) {
        return "clear_count = clear_count + 1";
    }
    return fmt::format("{0} = {0} + 1, popularity = download_count + {1} * like_count",
                       counter == Counter::Likes ? "like_count" : "download_count", popularityPerLike);
}

}  // namespace

// The views in the upload must stay valid until the transaction has ended. The record returned is
// the one built here, not read back, so its counts are the zeros that MapRecord starts with.
MapRecord MapStore::Publish(const Upload& upload, const Caller& caller) {
    CheckUpload(upload);
    const MapRecord record{.objectId = RandomId(),
                           .name = upload.name,
                           .creator = caller ? caller->name : upload.name,
                           .creatorId = caller ? caller->id : "",
                           .fileId = RandomId(),
                           .iconId = RandomId(),
                           .createdAt = upload.createdAt};
    _database.Transact([&](Connection& connection) {
        const Rows added = connection.Run(
            "INSERT INTO maps (id, name, creator, creator_id, file_id, icon_id, created_at) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (name) DO NOTHING RETURNING id",
            {record.objectId, record.name, record.creator, record.creatorId, record.fileId, record.iconId,
             record.createdAt});
        // A name conflict inserts nothing and so returns no id. Throwing here keeps the files of a
        // refused map from being written.
        if (added.empty()) {
            throw Refusal(reason::duplicateName, "Another map has that name.");
        }
        connection.Run(
            "INSERT INTO files (map_id, id, content_type, bytes) "
            "VALUES ($1, $2, 'application/octet-stream', $3), ($1, $4, 'image/jpeg', $5)",
            {record.objectId, record.fileId, Blob{upload.map}, record.iconId, Blob{upload.icon}});
    });
    return record;
}

std::vector<MapRecord> MapStore::List(const MapQuery& query) {
    // Limit and skip come first because the SQL below names them as $1 and $2. Conditions are
    // therefore numbered from $3.
    Arguments arguments{query.limit, query.skip};
    // There is a condition even when no filter is set, so each later one can begin with AND.
    std::string conditions = query.recommendedOnly ? "recommend = 1" : "TRUE";
    // Adds a condition only when its value is present. The value is appended first, so the new
    // size is its parameter number: with a name and a since given, they become $3 and $4. Values
    // travel as arguments and aren't written into the SQL text.
    const auto require = [&](std::string_view condition, const auto& value) {
        if (value) {
            arguments.emplace_back(*value);
            conditions += fmt::format(fmt::runtime(condition), arguments.size(), _database.dialect.position);
        }
    };
    require(" AND name = ${0}", query.name);
    // Guests' maps have an empty creator_id, so without the second test an empty id in the query
    // would list them all.
    require(" AND creator_id = ${0} AND creator_id <> ''", query.creatorId);
    require(" AND created_at >= ${0}", query.since);
    require(" AND ({1}(name, ${0}) > 0 OR {1}(creator, ${0}) > 0)", query.search);

    const auto sql =
        fmt::format("SELECT {} FROM maps WHERE {} ORDER BY {} DESC, serial DESC LIMIT $1 OFFSET $2", columns,
                    conditions, query.order == MapOrder::Popular ? "popularity" : "created_at");
    std::vector<MapRecord> records;
    for (Row& row : _database.Run(sql, arguments)) {
        records.push_back(ReadRecord(row));
    }
    return records;
}

StoredFile MapStore::ReadFile(std::string_view fileId) {
    Rows found = _database.Run("SELECT content_type, bytes FROM files WHERE id = $1", {fileId});
    if (found.empty()) {
        throw Refusal(reason::notFound, "There is no such file.");
    }
    return {.contentType = found[0].TakeText(0), .bytes = found[0].TakeText(1)};
}

// Counting and reading back are one statement, so simultaneous calls are all counted and the
// record returned includes this one.
MapRecord MapStore::Raise(std::string_view objectId, Counter counter) {
    return OnlyRecord(_database.Run(
        fmt::format("UPDATE maps SET {} WHERE id = $1 RETURNING {}", Increment(counter), columns),
        {objectId}));
}

MapRecord MapStore::OfferTime(std::string_view objectId, double seconds, const Caller& caller) {
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(seconds >= minClearTime && seconds <= maxClearTime)) {
        throw Refusal(reason::badRequest,
                      fmt::format("A time lies between {} and {} seconds.", minClearTime, maxClearTime));
    }
    // A stored zero means no time yet. With 12.5 stored, an offer of 12.5 takes over the name,
    // while 13 matches no row and changes nothing.
    _database.Run(
        "UPDATE maps SET fast_time = $2, fast_user = $3 WHERE id = $1 AND (fast_time = 0 OR fast_time >= $2)",
        {objectId, seconds, caller ? std::string_view(caller->name) : guestName});
    // The update doesn't tell a slower time from a missing map. Find does: it returns the record
    // as it now stands, or refuses.
    return Find(objectId);
}

void MapStore::Delete(std::string_view objectId, const Account& account) {
    // Find refuses an unknown id. A guest's map has an empty creatorId, which no account made by
    // Register has. Nothing in this class changes a creator, so the answer still holds at the
    // delete.
    if (Find(objectId).creatorId != account.id) {
        throw Refusal(reason::notCreator, "Only its creator can delete a map.");
    }
    _database.Run("DELETE FROM maps WHERE id = $1", {objectId});
}

bool MapStore::Recommend(std::string_view name, bool recommended) {
    const Rows changed = _database.Run("UPDATE maps SET recommend = $2 WHERE name = $1 RETURNING id",
                                       {name, std::int64_t{recommended}});
    // The row comes back even if the flag already had this value, so true means that the map
    // exists, not that something changed.
    return !changed.empty();
}

MapRecord MapStore::Find(std::string_view objectId) {
    return OnlyRecord(_database.Run(fmt::format("SELECT {} FROM maps WHERE id = $1", columns), {objectId}));
}

}  // namespace server
