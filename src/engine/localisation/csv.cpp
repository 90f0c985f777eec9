/*
 * Parses CSV by eating its way from the front of the text: Take drops what it matches, so _rest is
 * what is left and _line is the line it starts on. Rows asks Cell for one cell after another, and
 * a fault leaves through Fail. The parser holds views, so both arguments must outlive the call,
 * while the cells it returns are copies.
 */
#include "engine/localisation/csv.h"

#include <fmt/format.h>

#include "engine/core/value.h"
#include "engine/text/utf8.h"

namespace engine {

namespace {

class CsvParser {
public:
    CsvParser(std::string_view text, std::string_view file) : _rest(text), _file(file) {}

    std::vector<CsvRow> Rows() {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        // Left in, the mark would become part of the first cell.
        Take(byteOrderMark);
        std::vector<CsvRow> rows;
        while (!_rest.empty()) {
            if (TakeLineEnd()) {
                continue;
            }
            CsvRow& row = rows.emplace_back();
            row.line = _line;
            do {
                row.cells.push_back(Cell());
            } while (Take(","));
            // An unquoted cell stops at a comma, a line end or the end of the text, so anything
            // else here follows a closing quote, as the b in "a"b does.
            if (!_rest.empty() && !TakeLineEnd()) {
                Fail(_line, "a quoted cell goes on after its closing quote");
            }
        }
        return rows;
    }

private:
    std::string Cell() {
        const int firstLine = _line;
        const bool quoted = Take("\"");
        std::string cell;
        while (quoted || !AtCellEnd()) {
            // The order of these branches matters: a doubled quote is tried before a single one,
            // or its first half would close the cell. So "a""b" gives a"b.
            if (_rest.empty()) {
                Fail(firstLine, "a quote is never closed");
            } else if (quoted && Take("\"\"")) {
                cell += '"';
            } else if (quoted && Take("\"")) {
                break;
            } else if (Take("\\n") || TakeLineEnd()) {
                cell += '\n';
            } else {
                cell += _rest.front();
                _rest.remove_prefix(1);
            }
        }
        if (!Utf8::IsValid(cell)) {
            // Names the line where the cell begins, since _line may have moved on through a quoted
            // cell.
            Fail(firstLine, "the text is not UTF-8");
        }
        return cell;
    }

    bool AtCellEnd() const {
        // A carriage return ends a cell just where a line feed follows; on its own it is text.
        return _rest.empty() || _rest.front() == ',' || _rest.front() == '\n' || _rest.starts_with("\r\n");
    }

    bool Take(std::string_view wanted) {
        const bool found = _rest.starts_with(wanted);
        _rest.remove_prefix(found ? wanted.size() : 0);
        return found;
    }

    bool TakeLineEnd() {
        const bool found = Take("\n") || Take("\r\n");
        // Breaks inside quoted cells count as well, so later messages still name the right line.
        _line += found;
        return found;
    }

    [[noreturn]] void Fail(int line, std::string_view what) const {
        throw DataError(fmt::format("{}:{}: {}", _file, line, what));
    }

    std::string_view _rest;
    std::string_view _file;
    int _line = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, std::string_view file) {
    return CsvParser(text, file).Rows();
}

}  // namespace engine
