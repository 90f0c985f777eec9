#pragma once

#include "game/core/prelude.h"

namespace engine {
class CanvasGroup;
class InputField;
class Text;
}  // namespace engine

namespace services {
class ServiceError;
struct Profile;
}  // namespace services

enum class AccountEvent { TermsRefused = 1000, LoggedIn = 1001, Completed = 1002, LoggedOut = 1003 };
REFLECT_ENUM(AccountEvent, TermsRefused, LoggedIn, Completed, LoggedOut)

/// The terms, then signing in or registering. It removes itself when it is done; closing it leaves a guest.
class AccountScreen : public Component {
public:
    Ref<CanvasGroup> form;  ///< Disabled while the server is asked.
    Ref<InputField> username;
    Ref<InputField> password;
    Ref<Text> message;
    Event<AccountEvent> onEvent;

    /// Why the server refused a login or a name, for the player.
    static std::string Explain(const services::ServiceError& error);

    static void Describe(Type<AccountScreen>& type);

    /// Opens that agreement page in the system's browser.
    void OpenPage(const std::string& path) const;
    void SignIn();
    void RegisterAccount();
    void Close();

private:
    Task<> Enter(Task<services::Profile> attempt);
};
