/*
 * Fills the settings through their reflected fields, either whole from settings.json or one value
 * at a time from a NAME=VALUE text. The fields listed in the two Describe functions are the ones
 * that Load and Override can reach.
 */
#include "services/settings.h"

#include "engine/core/files.h"
#include "engine/reflection/reflect.h"

namespace services {

using namespace engine;

void AdvertAccount::Describe(Type<AdvertAccount>& type) {
    REFLECT(type, mediaId, mediaKey, placementId, appId, appKey, secondAppId, secondAdvertId);
}

void Settings::Describe(Type<Settings>& type) {
    REFLECT(type, serverUrl, appId, clientToken, pingHost, timeServer, timeServerPort, agreementHost,
            adverts);
}

Settings Settings::Load() {
    const Path file = Files::Resolve("settings.json");
    try {
        return Files::Exists(file) ? FromValue<Settings>(Value::Parse(Files::Read(file))) : Settings();
    } catch (const DataError& error) {
        throw error.In(file.string());
    }
}

void Settings::Override(const std::string& assignment) {
    // The first equals sign divides, so the value may contain more of them.
    const size_t equals = assignment.find('=');
    if (equals == assignment.npos) {
        throw DataError("a setting is given as NAME=VALUE");
    }
    const std::string name = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    try {
        Place place{this, &CodecOf<Settings>()};
        // "adverts.appId" steps to adverts, then to appId, and ends with from at 14, past the size
        // of 13. The <= makes an empty last part, as in "adverts.", a lookup too.
        for (size_t from = 0; from <= name.size();) {
            const size_t dot = std::min(name.find('.', from), name.size());
            place = place.Child(name.substr(from, dot - from));
            from = dot + 1;
        }
        Reader reader;
        // The present value decides how the text is read: a string field takes it as it is,
        // without quotes, and other fields parse it as JSON.
        place.Set(place.Get().IsString() ? Value(text) : Value::Parse(text), reader);
    } catch (const DataError& error) {
        throw error.In("setting " + name);
    }
}

}  // namespace services
