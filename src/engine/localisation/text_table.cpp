/*
 * Gathers parsed CSV rows into a map from key to texts, and fills in the tokens within a text. Add
 * checks each row before it stores it, so an entry has exactly one text per language and a column
 * index fits them all. Rows go in one by one, so a throw can leave part of a file behind;
 * Localization therefore adds to a new table and drops it on failure.
 */
#include "engine/localisation/text_table.h"

#include <span>

#include <fmt/format.h>

#include "engine/core/value.h"
#include "engine/localisation/csv.h"

namespace engine {

namespace {
constexpr std::string_view tokenStart = "[[";
constexpr std::string_view tokenEnd = "]]";
// Ends texts that name each other in a circle: at this depth the text is added with its tokens as
// they are. If the text of a is x[[a]], the result is xxxxx[[a]].
constexpr int deepestToken = 4;
}  // namespace

void TextTable::Add(std::string_view csv, std::string_view file) {
    const std::vector<CsvRow> rows = ParseCsv(csv, file);
    std::vector<std::string> header{"Key"};
    header.insert(header.end(), languages.begin(), languages.end());
    if (rows.empty() || rows.front().cells != header) {
        throw DataError(fmt::format("{}:1: the header must be {}", file, fmt::join(header, ",")));
    }
    for (const CsvRow& row : std::span(rows).subspan(1)) {
        const std::string place = fmt::format("{}:{}", file, row.line);
        if (row.cells.size() != header.size()) {
            throw DataError(fmt::format("{}: {} cells in place of {}; a cell with a comma needs quotes",
                                        place, row.cells.size(), header.size()));
        }
        const std::string& key = row.cells.front();
        if (key.empty()) {
            throw DataError(place + ": the key is empty");
        }
        const Entry entry{{row.cells.begin() + 1, row.cells.end()}, place};
        // try_emplace leaves an existing entry alone, so this is either the new entry or the
        // earlier one. The same key with equal texts passes, and keeps its first place for
        // messages.
        const Entry& held = _entries.try_emplace(key, entry).first->second;
        if (held.texts != entry.texts) {
            throw DataError(fmt::format("{}: \"{}\" has other texts at {}", place, key, held.place));
        }
    }
}

std::vector<std::string> TextTable::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _entries) {
        keys.push_back(key);
    }
    return keys;
}

std::string_view TextTable::Text(std::string_view key, size_t language) const {
    const auto found = _entries.find(key);
    // The view points into the table and must not be kept after the table is replaced.
    return found == _entries.end() ? std::string_view() : found->second.texts.at(language);
}

std::string TextTable::ReplaceTokens(std::string_view text, size_t language, int depth) const {
    std::string result;
    while (depth < deepestToken) {
        const size_t start = text.find(tokenStart);
        // Without a token start, `start` is npos and this search finds nothing either, so the one
        // test below covers both cases.
        const size_t end = text.find(tokenEnd, start);
        if (end == std::string_view::npos) {
            break;
        }
        // In "Hi [[name]]!" start is 3 and end is 9: the first cut gives "Hi [[name", and the
        // second drops 5 characters and leaves "name".
        const std::string_view key = text.substr(0, end).substr(start + tokenStart.size());
        if (HasKey(key)) {
            result += text.substr(0, start);
            result += ReplaceTokens(Text(key, language), language, depth + 1);
        } else {
            result += text.substr(0, end + tokenEnd.size());
        }
        // Moves past the token, so text put in its place is not searched again at this depth.
        text.remove_prefix(end + tokenEnd.size());
    }
    return result.append(text);
}

}  // namespace engine
