/*
 * Connects the rename panel to the login manager. Awake wires the buttons, and ShowButtons offers
 * either renaming or the login, depending on logged. Open resets the panel; Rename sends the new
 * name, reads the profile back and writes the outcome into the panel.
 */
#include "game/workshop/account/orvex_user_rename_window.h"

#include "engine/localisation/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/workshop/account/orvex_passport_login_manager.h"
#include "services/service_error.h"

void OrvexUserRenameWindow::Describe(Type<OrvexUserRenameWindow>& type) {
    REFLECT(type, openRenameButton, closeRenameButton, RenamePanel, renameButton, newNameInput, oldNameText,
            loginButton, message);
}

void OrvexUserRenameWindow::Awake() {
    openRenameButton->onClick.AddListener(this, &OrvexUserRenameWindow::Open);
    closeRenameButton->onClick.AddListener(this, [this] { RenamePanel->SetActive(false); });
    // The text is copied at the click, so later typing does not change a request under way.
    renameButton->onClick.AddListener(this, [this] { StartRoutine(Rename(newNameInput->GetText())); });
    loginButton->onClick.AddListener(this, [] { OrvexPassportLoginManager::Instance().Login(); });
    // The login may finish after this window awakes, so the buttons are set once below and again
    // when OnLgged is raised.
    OrvexPassportLoginManager::Instance().OnLgged.AddListener(this, &OrvexUserRenameWindow::ShowButtons);
    ShowButtons();
}

void OrvexUserRenameWindow::ShowButtons() {
    const bool logged = OrvexPassportLoginManager::Instance().logged;
    openRenameButton->object->SetActive(logged);
    loginButton->object->SetActive(!logged);
}

void OrvexUserRenameWindow::Open() {
    RenamePanel->SetActive(true);
    newNameInput->SetText("");
    message->text.clear();
    oldNameText->text = OrvexPassportLoginManager::Instance().Name;
}

Task<> OrvexUserRenameWindow::Rename(std::string newName) {
    const Ref<OrvexPassportLoginManager> account = OrvexPassportLoginManager::Instance();
    try {
        co_await account->SetUserName(newName);
        // SetUserName leaves the manager's Name as it was, so the profile must be fetched before
        // Name is shown.
        co_await account->GetUserInfo();
        oldNameText->text = account->Name;
        message->text = Localization::Get("账号/改名成功");
    } catch (const services::ServiceError& error) {
        Log::Error("{}", error.what());
        // Covers both requests, so the name may already have changed when only the fetch failed.
        message->text = AccountScreen::Explain(error);
    }
}
