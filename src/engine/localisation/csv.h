#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRow {
    int line = 0;  ///< Where the row begins, from 1.
    std::vector<std::string> cells;
};

/// Splits comma-separated text. A quoted cell may hold commas, line breaks and doubled quotes; in any cell
/// `\n` is a line break. Empty lines are skipped. Throws DataError, which begins "file:line".
std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view file);

}  // namespace engine
