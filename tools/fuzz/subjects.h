#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace fuzz {

/// A part of the game that reads what strangers wrote.
class Subject {
public:
    virtual ~Subject() = default;
    /// Refusing the input is fine. A fault is an exception, a crash or a hang.
    virtual void Feed(const std::string& input) = 0;
};

/// Throws for a kind that is none of maps, saves, requests and packets.
std::unique_ptr<Subject> MakeSubject(std::string_view kind);

}  // namespace fuzz
