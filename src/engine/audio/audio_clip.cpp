/*
 * Gives a clip its length as it is named, by reading the WAV header alone. Lengths are kept by
 * name in a shared service, so later clips of that name open no file.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include <SDL_rwops.h>
#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct ClipLengths {
    std::map<std::string, float> byName;
};

/// Reads no samples: the synthesiser's files all have the plain header.
float Measure(const Path& path) {
    constexpr int byteRateOffset = 28;
    constexpr int headerSize = 44;
    Uint32 byteRate = 0;
    // A file that does not open leaves both at 0, and ends in the same error as an empty one.
    Sint64 size = 0;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_RWseek(file, byteRateOffset, RW_SEEK_SET);
        byteRate = SDL_ReadLE32(file);
        size = SDL_RWsize(file);
        SDL_RWclose(file);
    }
    if (byteRate == 0 || size <= headerSize) {
        throw DataError("it holds no sound").In(path.string());
    }
    // With 88200 bytes a second, a file of 176444 bytes lasts 2 seconds.
    return static_cast<float>(size - headerSize) / static_cast<float>(byteRate);
}

}  // namespace

AudioClip::AudioClip(std::string name) : _name(std::move(name)) {
    // A new entry is 0, meaning not measured; a throw below leaves it so, and the next attempt
    // looks again.
    float& length = Service<ClipLengths>().byName[_name];
    if (length == 0) {
        const std::optional<Path> path = Assets::Find(File());
        if (!path) {
            throw DataError(fmt::format("there is no sound \"{}\"", _name));
        }
        length = Measure(*path);
    }
    _length = length;
}

void AudioClip::Read(const Value& value, Reader&) {
    *this = value.IsNull() ? AudioClip() : AudioClip(value.AsString());
}

Value AudioClip::Write() const {
    return *this ? Value(_name) : Value();
}

}  // namespace engine
