#include "server/http/query_string.h"

#include <charconv>

#include <fmt/format.h>

#include "server/refusal.h"
#include "server/text.h"

namespace server {
namespace {

/// Removes and gives the text before the separator, and removes the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const auto taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

bool ReadWhole(std::string_view digits, auto& number, int base) {
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base);
    return error == std::errc() && end == digits.end();
}

std::string Unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        unsigned char byte = escaped[at] == '+' ? ' ' : escaped[at];
        if (byte == '%') {
            if (at + 2 >= escaped.size() || !ReadWhole(escaped.substr(at + 1, 2), byte, 16)) {
                throw Refusal(reason::badRequest, "The address has a broken escape.");
            }
            at += 2;
        }
        text += byte;
    }
    if (!Decode(text)) {
        throw Refusal(reason::badRequest, "The address is not UTF-8 text.");
    }
    return text;
}

}  // namespace

QueryString::QueryString(std::string_view query) {
    while (!query.empty()) {
        auto parameter = TakeUntil(query, '&');
        const auto key = TakeUntil(parameter, '=');
        _values[Unescape(key)] = Unescape(parameter);
    }
}

std::optional<std::string> QueryString::Text(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::int64_t> QueryString::Number(const std::string& key, std::int64_t most) const {
    const auto text = Text(key);
    if (!text) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    if (!ReadWhole(*text, number, 10) || number < 0 || number > most) {
        throw Refusal(reason::badRequest, fmt::format("'{}' is a whole number from 0 to {}.", key, most));
    }
    return number;
}

bool QueryString::Chooses(const std::string& key, std::string_view choice, std::string_view byDefault) const {
    const auto text = Text(key);
    if (text && text != choice && text != byDefault) {
        throw Refusal(reason::badRequest, fmt::format("'{}' is '{}' or '{}'.", key, byDefault, choice));
    }
    return text == choice;
}

}  // namespace server
