#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The decoded parameters of an address. Whatever is malformed throws a `Refusal`.
class QueryString {
public:
    explicit QueryString(std::string_view query);

    /// Valid UTF-8, or nothing when the parameter is absent.
    std::optional<std::string> Text(const std::string& key) const;

    /// A whole number from zero to `most`, or nothing when the parameter is absent.
    std::optional<std::int64_t> Number(const std::string& key, std::int64_t most = INT64_MAX) const;

    /// Whether a parameter with two possible values has the one that is not its default.
    bool Chooses(const std::string& key, std::string_view choice, std::string_view byDefault) const;

private:
    std::map<std::string, std::string> _values;
};

}  // namespace server
