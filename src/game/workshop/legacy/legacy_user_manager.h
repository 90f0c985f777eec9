#pragma once

#include "game/core/build_config.h"
#include "game/core/singletons.h"
#include "game/workshop/legacy/legacy_version_notice.h"

/// What is left of an earlier login: it signs nobody in. Where one exists, `CloudMapStore` takes its
/// settings.
class LegacyUserManager : public common::Singleton<LegacyUserManager> {
public:
    Asset<Setting::BuildConfigSO> buildConfigSo;
    Ref<Text> antiAddcitionTxt;
    Ref<Text> panelTxt;
    Ref<SceneObject> modal;
    std::string appId;
    std::string clientToken;
    std::string serverUrl;
    Ref<LegacyVersionNotice> legacyVersionNotice;

    static void Describe(Type<LegacyUserManager>& type) {
        REFLECT(type, buildConfigSo, antiAddcitionTxt, panelTxt, modal, appId, clientToken, serverUrl,
                legacyVersionNotice, GetUserName, closemodal, AntiAddictionInit, NormalLogin, OnQuit,
                GuestLogin, Logout, Login, CheckLogin);
    }
    void Awake() override {
        // A second copy must not take the registration with it as it goes.
        const bool isSecond = std::ranges::any_of(FindAll<LegacyUserManager>(), [this](const auto* other) {
            return other != this && other->IsAwake() && !other->IsDoomed();
        });
        isSecond ? Destroy(*object) : Singleton::Awake();
    }

    std::string GetUserName() const { return {}; }
    void closemodal() {
        if (modal) {
            modal->SetActive(false);
        }
    }
    void AntiAddictionInit() {}
    void NormalLogin() {}
    void OnQuit() {}
    void GuestLogin() {}
    void Logout() {}
    void Login() {}
    void CheckLogin() {}
    Task<> AppleLogin(Value /*authData*/) { co_return; }
};
