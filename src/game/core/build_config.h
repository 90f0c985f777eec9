#pragma once

#include "engine/reflection/asset.h"
#include "game/core/prelude.h"

namespace Setting {

enum class LoginType { 正常模式, 游客模式 };
REFLECT_ENUM(LoginType, 正常模式, 游客模式)

/// The switches of one build, kept in config/build.json.
struct BuildConfigSO {
    bool skipAd = false;  ///< Grants an advert's reward without showing the advert.
    LoginType loginMode = LoginType::正常模式;
    bool enableEditMap = false;  ///< Shows the ways into the workshop.
    bool enableEnglish = true;
    bool enableChineseSimple = true;
    bool enableChineseTraditional = false;
    bool enableJapanese = false;

    static void Describe(Type<BuildConfigSO>& type);
    /// The switches are fixed for a build, so this changes nothing.
    void ChangeBuildEditMap(bool /*enable*/) {}
};

}  // namespace Setting
