#pragma once

#include <string_view>

#include "server/store/account.h"

namespace server {

class Database;

struct Login {
    std::string token;  ///< Told once; only its hash is kept.
    Account account;
};

/// Accounts, their logins and their cloud saves. Safe on any thread; what it will not do throws a `Refusal`.
class AccountStore {
public:
    explicit AccountStore(Database& database) : _database(database) {}

    /// Makes an account, whose display name starts as its username, and signs in to it.
    Login Register(const std::string& username, std::string_view password);

    /// Every login has its own token, which holds until it is signed out.
    Login SignIn(const std::string& username, std::string_view password);
    void SignOut(std::string_view token);
    Account Authenticate(std::string_view token);

    /// Maps and fastest times keep the name that they were made under.
    Account Rename(Account account, const std::string& name);

    /// An account has one save; the last one written stays.
    void WriteSave(const Account& account, std::string_view bytes);
    std::string ReadSave(const Account& account);

private:
    Database& _database;
};

}  // namespace server
