/*
 * Signs the player in and out and reads or changes the profile through Connection, with the token
 * held in KeptLogin. Register and SignIn share Enter, which stores the token it receives; whether
 * someone is signed in is simply whether that token is non-empty. Failed calls reach the caller as
 * exceptions, except that Resume takes LoginRequired for an answer.
 */
#include "services/accounts.h"

#include "engine/core/service.h"
#include "engine/reflection/reflect.h"
#include "services/connection.h"
#include "services/kept_login.h"

namespace services {

using namespace engine;
using enum Connection::Caller;

namespace {

struct Login {
    std::string token;
    Profile account;

    static void Describe(Type<Login>& type) { REFLECT(type, token, account); }
};

// The strings are taken by value because the coroutine can outlive the caller's own. The token is
// stored only after the answer has been parsed, so a failed attempt leaves an earlier login in
// place.
Task<Profile> Enter(std::string path, std::string username, std::string password) {
    const std::string body = Value(Value::Object{{"username", username}, {"password", password}}).Dump();
    const std::string answer = co_await Connection::Call("POST", path, Anyone, body);
    const auto login = Connection::Parse<Login>(answer, "token");
    Service<KeptLogin>().SetToken(login.token);
    co_return login.account;
}

}  // namespace

void Profile::Describe(Type<Profile>& type) {
    REFLECT(type, userId, username, name, avatarUrl, aboveMinAge);
}

bool Accounts::IsSignedIn() {
    return !Service<KeptLogin>().Token().empty();
}

Task<std::optional<Profile>> Accounts::Resume() {
    // Copied before the wait, to be compared with the token held afterwards.
    const std::string token = Service<KeptLogin>().Token();
    if (token.empty()) {
        co_return std::nullopt;
    }
    try {
        co_return co_await GetProfile();
    } catch (const ServiceError& error) {
        // Only a login that the server rejects is forgotten. Any other failure, such as a lost
        // connection, is passed on and the token stays.
        if (error.reason != ServiceError::Reason::LoginRequired) {
            throw;
        }
    }
    // The player may have signed in anew meanwhile.
    if (Service<KeptLogin>().Token() == token) {
        Service<KeptLogin>().SetToken("");
    }
    co_return std::nullopt;
}

Task<Profile> Accounts::Register(std::string username, std::string password) {
    return Enter("/accounts", std::move(username), std::move(password));
}

Task<Profile> Accounts::SignIn(std::string username, std::string password) {
    return Enter("/login", std::move(username), std::move(password));
}

Task<> Accounts::SignOut() {
    if (IsSignedIn()) {
        // The request is made while the token is still held, and the token is cleared before the
        // wait. If the call then fails, the exception reaches the caller but this device is signed
        // out already.
        HttpRequest request(Service<Connection>().Request("DELETE", "/login", Player));
        Service<KeptLogin>().SetToken("");
        co_await Connection::Receive(request);
    }
}

Task<Profile> Accounts::GetProfile() {
    co_return Connection::Parse<Profile>(co_await Connection::Call("GET", "/account", Player), "userId");
}

Task<Profile> Accounts::Rename(std::string name) {
    const std::string body = Value(Value::Object{{"name", name}}).Dump();
    co_return Connection::Parse<Profile>(co_await Connection::Call("PUT", "/account/name", Player, body),
                                         "userId");
}

}  // namespace services
