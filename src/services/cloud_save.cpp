/*
 * Sends the player's save file to the account and fetches it back. Upload only notes the file's
 * name and, if none is running, starts SendWaiting, which sends until nothing waits. The two share
 * the Uploads service: one waiting name and a flag that keeps a second sender from starting.
 */
#include "services/cloud_save.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/service.h"
#include "services/accounts.h"
#include "services/connection.h"

namespace services {

using namespace engine;

namespace {

struct Uploads {
    std::optional<std::string> waitingFile;
    bool running = false;
};

HttpOptions SaveRequest(std::string method) {
    HttpOptions options =
        Service<Connection>().Request(std::move(method), "/account/save", Connection::Caller::Player);
    options.timeout = Connection::transferSeconds;
    return options;
}

Task<> SendWaiting() {
    Uploads& uploads = Service<Uploads>();
    // Set before the first wait, so that further uploads in this frame see a sender running and
    // only replace the name.
    uploads.running = true;
    // Whatever else this frame saves goes along.
    co_await NextFrame();
    // Signing in is tested before each send, as the player may sign out during the one before.
    while (uploads.waitingFile && Accounts::IsSignedIn()) {
        try {
            // Takes the name out before sending, so an Upload made meanwhile leaves a new one and
            // gets another round. A send that fails is logged and not repeated.
            const std::string file = *std::exchange(uploads.waitingFile, std::nullopt);
            HttpOptions options = SaveRequest("PUT");
            options.body = Files::Read(file);
            HttpRequest request(std::move(options));
            co_await Connection::Receive(request);
        } catch (const std::runtime_error& error) {
            Log::Warning("The cloud save was not stored: {}", error.what());
        }
    }
    // Clears the flag for the next Upload, and drops a name still waiting after a sign-out.
    uploads = {};
}

}  // namespace

// The file is read later, in SendWaiting, so it must still be there then. For a guest nothing
// happens, whereas Download throws.
void CloudSave::Upload(const std::string& fileName, const std::string& saveKey) {
    if (!saveKey.empty()) {
        throw std::invalid_argument("an account has no save but the one under the empty key");
    }
    if (!Accounts::IsSignedIn()) {
        return;
    }
    Service<Uploads>().waitingFile = fileName;
    if (!IsUploading()) {
        StartDetached(SendWaiting());
    }
}

bool CloudSave::IsUploading() {
    return Service<Uploads>().running;
}

Task<std::optional<std::string>> CloudSave::Download() {
    if (!Accounts::IsSignedIn()) {
        throw ServiceError(ServiceError::Reason::LoginRequired, "a guest has no cloud save");
    }
    try {
        HttpRequest request(SaveRequest("GET"));
        co_return co_await Connection::Receive(request);
    } catch (const ServiceError& error) {
        // NotFound is an answer here: the account has no save, and the result is empty. Other
        // errors go on to the caller, who could otherwise take a failed download for a missing
        // save.
        if (error.reason != ServiceError::Reason::NotFound) {
            throw;
        }
    }
    co_return std::nullopt;
}

}  // namespace services
