/*
 * Keeps a map from server to login token, read from login.json once at construction and written
 * back whole by each SetToken. Token and SetToken look up the server that the settings name at
 * that moment, so a changed serverUrl switches logins without a reload.
 */
#include "services/kept_login.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/reflection/codecs.h"
#include "services/settings.h"

namespace services {

using namespace engine;

namespace {

constexpr const char* loginFile = "login.json";

/// The game's own server has another port in each run.
std::string ServerName() {
    const std::string& url = Service<Settings>().serverUrl;
    return url.empty() ? "local" : url;
}

}  // namespace

KeptLogin::KeptLogin() {
    if (!Files::Exists(loginFile)) {
        return;
    }
    // Two levels are needed because a handler does not catch what its sibling throws: the outer
    // one also covers a FileError raised while the damaged file is set aside.
    try {
        try {
            _tokenByServer = FromValue<decltype(_tokenByServer)>(Value::Parse(Files::Read(loginFile)));
        } catch (const DataError&) {
            // The parser's message quotes the text, which may hold a token.
            Log::Error("The kept login is damaged; it is now {}", Files::SetAside(loginFile).string());
        }
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

std::string KeptLogin::Token() const {
    const auto found = _tokenByServer.find(ServerName());
    return found == _tokenByServer.end() ? "" : found->second;
}

void KeptLogin::SetToken(const std::string& token) {
    if (token.empty()) {
        _tokenByServer.erase(ServerName());
    } else {
        _tokenByServer[ServerName()] = token;
    }
    try {
        Files::Write(loginFile, ToValue(_tokenByServer).Dump());
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace services
