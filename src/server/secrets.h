#pragma once

#include <string>
#include <string_view>

namespace server {

/// An unguessable identifier in hexadecimal, so that those of different servers never meet.
std::string RandomId();

/// A login token in hexadecimal.
std::string RandomToken();

/// What is stored in place of a token.
std::string HashToken(std::string_view token);

/// Argon2id with a salt of its own. Slow on purpose, as is the check.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

/// Compares in a time that tells nothing of where the two differ.
bool SameSecret(std::string_view first, std::string_view second);

}  // namespace server
