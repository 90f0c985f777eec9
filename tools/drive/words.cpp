/*
 * Cuts a script line into words once, on construction, then hands them out from left to right.
 * Every reader goes through Word, which checks for the end of the line and advances, so the order
 * of calls in a command is the order of its words. The readers differ in what they make of a word:
 * raw text, unquoted text, a choice or a JSON value.
 */
#include "drive/words.h"

#include <fmt/format.h>

namespace drive {

using namespace engine;

namespace {

// The carriage return counts as a blank, so lines with Windows endings leave nothing stuck to
// their last word.
constexpr std::string_view blanks = " \t\r";

size_t WordLength(std::string_view text) {
    bool isQuoted = false;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else if (isQuoted) {
            // Skips the letter after a backslash, so an escaped quote does not end the quoted
            // part.
            i += letter == '\\';
        } else if (depth == 0 && blanks.find(letter) != blanks.npos) {
            return i;
        } else {
            // Adds one for an opening bracket and takes one off for a closing one. In "[1, 2] 3"
            // the first word is thus "[1, 2]".
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
        }
    }
    // An unclosed quote or bracket takes the rest of the line into the word.
    return text.size();
}

}  // namespace

Words::Words(std::string_view line) {
    // The hash sign is tested only where a word starts, so "a#b" remains one word.
    for (size_t start = line.find_first_not_of(blanks); start != line.npos && line[start] != '#';
         start = line.find_first_not_of(blanks, start + _words.back().size())) {
        _words.emplace_back(line.substr(start, WordLength(line.substr(start))));
    }
}

void Words::RequireDone() const {
    if (!IsDone()) {
        throw DataError(fmt::format("expected the end of the line, found {}", _words[_next]));
    }
}

std::string Words::Word(std::string_view wanted) {
    if (IsDone()) {
        throw DataError(fmt::format("expected {}, found the end of the line", wanted));
    }
    return _words[_next++];
}

std::string Words::Text(std::string_view wanted) {
    return Unquoted(Word(wanted));
}

std::string Words::Rest(std::string_view wanted) {
    std::string rest = Text(wanted);
    while (!IsDone()) {
        // Words are joined by a single blank, however many stood between them; wider gaps need
        // quotes.
        rest += " " + Text(wanted);
    }
    return rest;
}

size_t Words::OneOf(std::initializer_list<std::string_view> choices) {
    const std::string wanted = fmt::format("one of {}", fmt::join(choices, " "));
    const std::string word = Word(wanted);
    const auto found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        throw DataError(fmt::format("expected {}, found {}", wanted, word));
    }
    return found - choices.begin();
}

Value Words::Json(std::string_view wanted) {
    const std::string word = Word(wanted);
    try {
        return Value::Parse(word);
    } catch (const DataError&) {
        // Replaces the parser's own error with one that names what the command wanted.
        throw DataError(fmt::format("expected {} in JSON, found {}", wanted, word));
    }
}

int Words::Int(std::string_view wanted) {
    return Json(wanted).AsInt();
}

double Words::Seconds() {
    const Value seconds = Json("seconds");
    // Zero is allowed and means no waiting.
    if (seconds.AsNumber() < 0) {
        throw seconds.Unexpected("seconds");
    }
    return seconds.AsNumber();
}

Vec2 Words::Point() {
    // Braces guarantee evaluation from left to right, so x is taken before y; parentheses would
    // leave the order open.
    return Vec2{Json("x").AsFloat(), Json("y").AsFloat()};
}

std::string Unquoted(std::string_view word) {
    return word.starts_with('"') ? Value::Parse(word).AsString() : std::string(word);
}

}  // namespace drive
