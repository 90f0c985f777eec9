#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/reflection/describe.h"

namespace services {

/// The identifiers and keys of the advertising account.
struct AdvertAccount {
    int mediaId = 0;
    std::string mediaKey;
    std::string placementId;  ///< Of the rewarded video.
    std::string appId;
    std::string appKey;
    std::string secondAppId;  ///< This and the next belong to the second advert network.
    std::string secondAdvertId;

    static void Describe(engine::Type<AdvertAccount>& type);
};

/// What differs from one deployment of the game to the next: `engine::Service<Settings>()`. The program fills
/// it before the first scene (see docs/services.md). With nothing set, the game never reaches beyond this
/// machine.
struct Settings {
    std::string serverUrl;  ///< Empty: the game runs a server of its own.
    std::string appId;
    std::string clientToken;
    std::string pingHost;    ///< Pinged before the time server is asked.
    std::string timeServer;  ///< Empty: the device's clock is used.
    int timeServerPort = 123;
    std::string agreementHost;  ///< Such as "https://example.org". Empty: the server shows the pages.
    AdvertAccount adverts;

    static void Describe(engine::Type<Settings>& type);
    /// Reads settings.json in the data folder, if it is there. Throws DataError or FileError.
    static Settings Load();
    /// Applies "NAME=VALUE", such as "timeServerPort=1123" or "adverts.appId=7". Throws DataError.
    void Override(const std::string& assignment);
};

}  // namespace services
