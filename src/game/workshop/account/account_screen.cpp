/*
 * Runs the login form. SignIn and RegisterAccount each hand a server call to Enter, which locks
 * the form, awaits the answer, and either shows why it failed or raises the events and destroys
 * the screen. Close destroys it without an attempt.
 */
#include "game/workshop/account/account_screen.h"

#include "engine/localisation/localization.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/accounts.h"
#include "services/connection.h"

std::string AccountScreen::Explain(const services::ServiceError& error) {
    using enum services::ServiceError::Reason;
    switch (error.reason) {
        case BadName:
            return Localization::Get("账号/名字无效");
        case BadPassword:
            return Localization::Get("账号/密码无效");
        case UsernameTaken:
            return Localization::Get("账号/用户名已存在");
        case WrongCredentials:
            return Localization::Get("账号/密码错误");
        default:
            // Every reason not listed above is told to the player as a failed connection.
            return Localization::Get("分享/无法连接");
    }
}

void AccountScreen::Describe(Type<AccountScreen>& type) {
    REFLECT(type, form, username, password, message, OpenPage, SignIn, RegisterAccount, Close);
}

void AccountScreen::OpenPage(const std::string& path) const {
    App().OpenUrl(Service<services::Connection>().AgreementUrl(path));
}

void AccountScreen::SignIn() {
    StartRoutine(Enter(services::Accounts::SignIn(username->GetText(), password->GetText())));
}

void AccountScreen::RegisterAccount() {
    StartRoutine(Enter(services::Accounts::Register(username->GetText(), password->GetText())));
}

void AccountScreen::Close() {
    // Closing before the form is active counts as refusing the terms; closing later raises no
    // event.
    if (!form->object->IsActive()) {
        onEvent.Invoke(AccountEvent::TermsRefused);
    }
    Destroy(*object);
}

Task<> AccountScreen::Enter(Task<services::Profile> attempt) {
    form->interactable = false;
    message->text.clear();
    try {
        co_await attempt;
    } catch (const services::ServiceError& error) {
        message->text = Explain(error);
        // Unlocked again so that the player can correct the entry and retry.
        form->interactable = true;
        co_return;
    }
    // Both events must go out before the object is destroyed, since onEvent belongs to it.
    // OrvexPassportLoginManager acts on Completed alone.
    onEvent.Invoke(AccountEvent::LoggedIn);
    onEvent.Invoke(AccountEvent::Completed);
    Destroy(*object);
}
