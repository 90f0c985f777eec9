#pragma once

#include "game/workshop/account/account_screen.h"

/// Who is playing. It opens the login at its first frame, and lasts for the run.
class OrvexPassportLoginManager : public Component {
public:
    std::string Name;
    std::string AvatarUrl;
    std::string UserID;
    bool AboveMinAge = false;
    bool logged = false;
    Event<> OnLgged;  ///< Emptied once it has been raised.

    /// Makes the manager where there is none.
    static OrvexPassportLoginManager& Instance();
    /// Null for a guest; it never makes a manager.
    static OrvexPassportLoginManager* SignedIn();

    static void Describe(Type<OrvexPassportLoginManager>& type);
    void Awake() override;
    void Start() override { Login(); }

    /// Calling it through `Instance` makes sure that the manager exists.
    void Init() {}
    /// Goes on with the login of an earlier run, or else shows the account screen.
    void Login();
    /// Ends the login on the server; `logged` stays as it is.
    void LogOut();
    /// These two throw ServiceError.
    Task<> GetUserInfo();
    Task<> SetUserName(std::string newName);

private:
    Task<> ResumeOrAsk();
    Task<> SignOut();
    Task<> OnAccountEvent(AccountEvent event);

    Ref<AccountScreen> _screen;
};
