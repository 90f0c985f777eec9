#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sound {

/// A value in a JSON file, perhaps absent, that knows its place: every error names the file and the path to
/// it.
class Field {
public:
    static Field Load(const std::filesystem::path& file);

    explicit operator bool() const;
    Field operator[](const std::string& key) const;
    std::vector<Field> Items() const;
    bool IsText() const;

    /// Fails unless this is an object with none but these keys.
    void Allow(std::initializer_list<std::string_view> keys) const;

    /// Without a fallback, the number must be there.
    double Number(double min, double max, std::optional<double> fallback = std::nullopt) const;
    bool Flag() const;

    /// A string, or a list of strings joined by spaces.
    std::string Text() const;

    /// The text as `parse` reads it; what that throws gains this place.
    auto Parsed(auto parse) const {
        std::string text = Text();
        try {
            return parse(text);
        } catch (const std::runtime_error& error) {
            Fail(error.what());
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Field(const nlohmann::json& value, std::string place);

    std::shared_ptr<const nlohmann::json> _value;
    std::string _place;
};

}  // namespace sound
