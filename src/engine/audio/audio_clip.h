#pragma once

#include <string>

#include "engine/reflection/describe.h"

namespace engine {

/// Names a sound, such as "drop/jump" (docs/sound.md). Its samples are loaded when it is first heard.
class AudioClip {
public:
    AudioClip() = default;
    /// Throws DataError where there is no such clip.
    AudioClip(std::string name);
    AudioClip(const char* name) : AudioClip(std::string(name)) {}

    const std::string& Name() const { return _name; }
    /// Its asset.
    std::string File() const { return "audio/" + _name + ".wav"; }
    /// In seconds.
    float Length() const { return _length; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    void Read(const Value& value, Reader& reader);
    Value Write() const;

private:
    std::string _name;
    float _length = 0;
};

}  // namespace engine
