#pragma once

struct SaveDataConstance {
    /// The progress save file. Whoever stores something in it owns that key.
    static constexpr const char* SaveDataFileName = "WaterSaveData.es3";

    static constexpr const char* AppleUserIdKey = "AppleUserIdKey";
    static constexpr const char* AppleUserFullNameKey = "AppleUserFullNameKey";
    static constexpr const char* AppleUserEmailKey = "AppleUserEmailKey";
    static constexpr const char* AppleIdentityTokenKey = "AppleIdentityTokenKey";
    static constexpr const char* AppleAuthorizationCodeKey = "AppleAuthorizationCodeKey";
};
