#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small settings that outlast the run. Changes reach the disk by themselves, within a second and at the end
/// of the run. A key that holds another type reads as missing.
class Preferences {
public:
    static constexpr const char* path = "Preferences.json";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, const std::string& value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes any changes now. False, and logged, where that failed.
    static bool Save();
};

}  // namespace engine
