#include "field.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sound {

using nlohmann::json;

Field::Field(const json& value, std::string place)
    : _value(std::make_shared<json>(value)), _place(std::move(place)) {}

Field Field::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    try {
        return {json::parse(stream), file.string() + ": "};
    } catch (const json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

Field::operator bool() const {
    return !_value->is_null();
}

Field Field::operator[](const std::string& key) const {
    return {_value->contains(key) ? _value->at(key) : json(), _place + "/" + key};
}

std::vector<Field> Field::Items() const {
    if (!_value->is_array() || _value->empty()) {
        Fail("expected a list with something in it");
    }
    std::vector<Field> items;
    for (const json& item : *_value) {
        items.push_back({item, fmt::format("{}/{}", _place, items.size())});
    }
    return items;
}

bool Field::IsText() const {
    return _value->is_string();
}

void Field::Allow(std::initializer_list<std::string_view> keys) const {
    if (!_value->is_object()) {
        Fail("expected an object");
    }
    for (const auto& item : _value->items()) {
        if (std::ranges::count(keys, item.key()) == 0) {
            (*this)[item.key()].Fail("unknown key");
        }
    }
}

double Field::Number(double min, double max, std::optional<double> fallback) const {
    if (!*this && fallback) {
        return *fallback;
    }
    if (!_value->is_number() || *_value < min || *_value > max) {
        Fail(fmt::format("expected a number from {} to {}", min, max));
    }
    return _value->get<double>();
}

bool Field::Flag() const {
    if (*this && !_value->is_boolean()) {
        Fail("expected true or false");
    }
    return *_value == true;
}

std::string Field::Text() const {
    if (IsText()) {
        return _value->get<std::string>();
    }
    if (!_value->is_array()) {
        Fail("expected text");
    }
    std::string text;
    for (const Field& line : Items()) {
        text += line.Text() + " ";
    }
    return text;
}

void Field::Fail(const std::string& problem) const {
    throw std::runtime_error(_place + ": " + problem);
}

}  // namespace sound
