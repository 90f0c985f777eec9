#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/reflection/describe.h"
#include "services/service_error.h"

namespace services {

struct Profile {
    std::string userId;
    std::string username;  ///< Signs in, and never changes.
    std::string name;      ///< Shown to other players.
    std::string avatarUrl;
    std::optional<bool> aboveMinAge;

    static void Describe(engine::Type<Profile>& type);
};

/// Who is playing. Until someone signs in it is a guest, who can still play and upload. A login is kept
/// between runs. Every task throws ServiceError; the reasons that a screen should explain are named beside
/// each.
class Accounts {
public:
    /// Whether a login is held, from this run or an earlier one. Asks no server.
    static bool IsSignedIn();
    /// Checks the kept login. Nothing for a guest, and for a login that has ended, which is then forgotten.
    static engine::Task<std::optional<Profile>> Resume();

    /// Makes an account and signs in to it. UsernameTaken, BadName, BadPassword.
    static engine::Task<Profile> Register(std::string username, std::string password);
    /// WrongCredentials.
    static engine::Task<Profile> SignIn(std::string username, std::string password);
    /// This device forgets the login at once, even where the server cannot be told.
    static engine::Task<> SignOut();

    /// LoginRequired.
    static engine::Task<Profile> GetProfile();
    /// Changes the display name. BadName, LoginRequired.
    static engine::Task<Profile> Rename(std::string name);
};

}  // namespace services
