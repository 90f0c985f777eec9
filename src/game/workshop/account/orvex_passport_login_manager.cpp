/*
 * Holds the player's profile across scenes and tells listeners when it has been loaded. Login
 * resumes a kept login or opens the account screen; both ways lead to OnAccountEvent with
 * Completed, which fetches the profile, sets logged and raises OnLgged. The requests run as
 * coroutines, so a caller learns the result from OnLgged, not from the return of Login.
 */
#include "game/workshop/account/orvex_passport_login_manager.h"

#include "game/workshop/map_workshop.h"
#include "services/accounts.h"

using services::Accounts;
using services::ServiceError;

namespace {

struct Registration {
    Ref<OrvexPassportLoginManager> instans;
};

}  // namespace

OrvexPassportLoginManager& OrvexPassportLoginManager::Instance() {
    const auto& manager = Service<Registration>().instans;
    return manager ? *manager
                   : CreateObject("OrvexPassportLoginManager").AddComponent<OrvexPassportLoginManager>();
}

OrvexPassportLoginManager* OrvexPassportLoginManager::SignedIn() {
    const auto& manager = Service<Registration>().instans;
    return manager && manager->logged ? manager.Get() : nullptr;
}

void OrvexPassportLoginManager::Describe(Type<OrvexPassportLoginManager>& type) {
    REFLECT(type, Name, AvatarUrl, UserID, AboveMinAge, logged, Init, Login, LogOut);
}

void OrvexPassportLoginManager::Awake() {
    // From here on Instance and SignedIn find this object.
    Service<Registration>().instans = this;
    KeepAcrossScenes(*object);
}

void OrvexPassportLoginManager::Login() {
    logged = false;
    StartRoutine(ResumeOrAsk());
}

void OrvexPassportLoginManager::LogOut() {
    StartRoutine(SignOut());
}

Task<> OrvexPassportLoginManager::GetUserInfo() {
    const services::Profile profile = co_await Accounts::GetProfile();
    Name = profile.name;
    AvatarUrl = profile.avatarUrl;
    UserID = profile.userId;
    // An age that the profile leaves open counts as below the minimum.
    AboveMinAge = profile.aboveMinAge.value_or(false);
}

Task<> OrvexPassportLoginManager::SetUserName(std::string newName) {
    co_await Accounts::Rename(newName);
}

Task<> OrvexPassportLoginManager::ResumeOrAsk() {
    try {
        const std::optional<services::Profile> kept = co_await Accounts::Resume();
        // Only the presence of a profile matters here, because OnAccountEvent fetches its data
        // again.
        if (kept) {
            co_await OnAccountEvent(AccountEvent::Completed);
        } else if (!_screen) {
            // While a screen is open, another Login neither stacks a second one nor adds a second
            // listener.
            _screen = Instantiate("AccountScreen").GetComponent<AccountScreen>();
            _screen->onEvent.AddListener(this,
                                         [this](AccountEvent event) { StartRoutine(OnAccountEvent(event)); });
        }
    } catch (const ServiceError& error) {
        Log::Error("{}", error.what());
    }
}

Task<> OrvexPassportLoginManager::SignOut() {
    try {
        co_await Accounts::SignOut();
    } catch (const ServiceError& error) {
        Log::Error("{}", error.what());
    }
    co_await OnAccountEvent(AccountEvent::LoggedOut);
}

Task<> OrvexPassportLoginManager::OnAccountEvent(AccountEvent event) {
    if (event != AccountEvent::Completed) {
        co_return;
    }
    try {
        co_await GetUserInfo();
    } catch (const ServiceError& error) {
        MapWorkshop::ReportFailure("分享/无法连接", error);
        // Without a profile the listeners stay subscribed, ready for the next login that succeeds.
        co_return;
    }
    // Set before the event is raised, because listeners such as OrvexUserRenameWindow::ShowButtons
    // read it.
    logged = true;
    OnLgged.Invoke();
    OnLgged.RemoveAllListeners();
    if (MapWorkshop* browser = MapWorkshop::Existing()) {
        // The query for the player's own maps stays empty for a guest, so an existing browser is
        // refreshed now.
        browser->Refresh(QueryType::我的);
    }
}
