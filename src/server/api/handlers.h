#pragma once

#include "server/http/message.h"

namespace server {

class Database;

/// A request on its way to the handler of its route.
struct Call {
    const Request& request;
    std::string_view id;  ///< The map or file that the path names.
    Database& database;
};

Response Health(const Call& call);

Response ListMaps(const Call& call);
Response UploadMap(const Call& call);
Response DeleteMap(const Call& call);
Response CountLike(const Call& call);
Response CountDownload(const Call& call);
Response CountClear(const Call& call);
Response OfferTime(const Call& call);
Response ReadFile(const Call& call);

Response Register(const Call& call);
Response SignIn(const Call& call);
Response SignOut(const Call& call);
Response ReadProfile(const Call& call);
Response Rename(const Call& call);
Response WriteSave(const Call& call);
Response ReadSave(const Call& call);

Response PrivacyTerms(const Call& call);
Response UserTerms(const Call& call);

}  // namespace server
