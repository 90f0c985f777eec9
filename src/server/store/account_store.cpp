/*
 * Keeps accounts, logins and saves in the database. Register and SignIn both end by drawing a
 * token and storing its hash through AddLogin; Authenticate and SignOut hash the token they are
 * given and look for that row. Input is checked before it is written, and a broken rule leaves as
 * a Refusal.
 */
#include "server/store/account_store.h"

#include <fmt/format.h>

#include "server/db/database.h"
#include "server/refusal.h"
#include "server/secrets.h"
#include "server/text.h"

namespace server {
namespace {

constexpr std::size_t minPasswordLength = 8;
constexpr std::size_t maxPasswordLength = 128;

// Counts characters, not bytes: eight times "é" is 16 bytes and passes as 8. Text that Decode
// rejects gets the same refusal as a wrong length.
void CheckPassword(std::string_view password) {
    const auto characters = Decode(password);
    if (!characters || characters->size() < minPasswordLength || characters->size() > maxPasswordLength) {
        throw Refusal(reason::badPassword, fmt::format("A password has {} to {} characters.",
                                                       minPasswordLength, maxPasswordLength));
    }
}

// Relies on the query selecting id, username and name first, in this order. SignIn adds the
// password hash behind them, as column 3.
Account ReadAccount(Row& row) {
    return {.id = row.TakeText(0), .username = row.TakeText(1), .name = row.TakeText(2)};
}

/// What a password is checked against where there is no such account, so that the answer takes as long as
/// for a wrong password and does not tell that the username is free.
const std::string& NobodysHash() {
    // Made on first use and then kept, since hashing is slow. The token behind it is thrown away,
    // so nobody holds a password that fits.
    static const std::string hash = HashPassword(RandomToken());
    return hash;
}

void AddLogin(Connection& connection, const Login& login) {
    connection.Run("INSERT INTO logins (token_hash, account_id) VALUES ($1, $2)",
                   {HashToken(login.token), login.account.id});
}

}  // namespace

Login AccountStore::Register(const std::string& username, std::string_view password) {
    CheckName(username);
    CheckPassword(password);
    // The slow hashing comes after the cheap checks and before the transaction, which therefore
    // isn't held open for it.
    const std::string hash = HashPassword(password);
    const Login login{RandomToken(), {.id = RandomId(), .username = username, .name = username}};
    _database.Transact([&](Connection& connection) {
        // The insert itself tests the username, so of two registrations at once only one gets a
        // row back. An empty result means that the name was taken, and the throw comes before any
        // login is added.
        const Rows added = connection.Run(
            "INSERT INTO accounts (id, username, name, password_hash) VALUES ($1, $2, $2, $3) "
            "ON CONFLICT (username) DO NOTHING RETURNING id",
            {login.account.id, username, hash});
        if (added.empty()) {
            throw Refusal(reason::usernameTaken, "Another account has that username.");
        }
        AddLogin(connection, login);
    });
    return login;
}

Login AccountStore::SignIn(const std::string& username, std::string_view password) {
    Rows found;
    // No account can have a username that Decode rejects, because Register checks it with
    // CheckName. Such a name skips the query and ends in the ordinary refusal below.
    if (Decode(username)) {
        found = _database.Run("SELECT id, username, name, password_hash FROM accounts WHERE username = $1",
                              {username});
    }
    const bool isKnown = !found.empty();
    // Runs for an unknown username too; testing isKnown first and leaving early would undo what
    // NobodysHash is for.
    const bool matches = PasswordMatches(isKnown ? found[0].TakeText(3) : NobodysHash(), password);
    if (!isKnown || !matches) {
        throw Refusal(reason::wrongCredentials, "The username or the password is wrong.");
    }
    const Login login{RandomToken(), ReadAccount(found[0])};
    _database.Transact([&](Connection& connection) { AddLogin(connection, login); });
    return login;
}

// Ends this one login and leaves the account's others. A token that matches no row changes nothing
// and isn't refused.
void AccountStore::SignOut(std::string_view token) {
    _database.Run("DELETE FROM logins WHERE token_hash = $1", {HashToken(token)});
}

Account AccountStore::Authenticate(std::string_view token) {
    Rows found = _database.Run(
        "SELECT id, username, name FROM accounts JOIN logins ON account_id = id WHERE token_hash = $1",
        {HashToken(token)});
    if (found.empty()) {
        throw Refusal(reason::loginRequired, "Sign in first.");
    }
    return ReadAccount(found[0]);
}

// Works on its own copy of the account and returns it with the new name. Display names need not be
// unique, and logins refer to the id, so they stay valid.
Account AccountStore::Rename(Account account, const std::string& name) {
    CheckName(name);
    _database.Run("UPDATE accounts SET name = $2 WHERE id = $1", {account.id, name});
    account.name = name;
    return account;
}

void AccountStore::WriteSave(const Account& account, std::string_view bytes) {
    if (bytes.empty()) {
        throw Refusal(reason::badRequest, "The save is empty.");
    }
    _database.Run(
        "INSERT INTO saves (account_id, bytes) VALUES ($1, $2) "
        "ON CONFLICT (account_id) DO UPDATE SET bytes = excluded.bytes",
        {account.id, Blob{bytes}});
}

std::string AccountStore::ReadSave(const Account& account) {
    Rows found = _database.Run("SELECT bytes FROM saves WHERE account_id = $1", {account.id});
    if (found.empty()) {
        throw Refusal(reason::notFound, "This account has no save.");
    }
    return found[0].TakeText(0);
}

}  // namespace server
