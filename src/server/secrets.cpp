/*
 * Draws random secrets, and hashes or compares secrets with libsodium. Random bytes and token
 * hashes leave as hexadecimal through Hex, while a password's hash keeps the text form that
 * libsodium gives it. Each path into the library goes through StartSodium first, so callers need
 * no set-up.
 */
#include "server/secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace server {
namespace {

constexpr std::size_t idBytes = 12;
constexpr std::size_t tokenBytes = 32;

void StartSodium() {
    // The static runs sodium_init once, even when several threads arrive together. A failure is
    // remembered, so later calls throw as well.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw std::runtime_error("libsodium could not start");
    }
}

template <std::size_t size>
std::string Hex(const std::array<unsigned char, size>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

template <std::size_t size>
std::string RandomHex() {
    StartSodium();
    std::array<unsigned char, size> bytes;
    randombytes_buf(bytes.data(), size);
    return Hex(bytes);
}

}  // namespace

std::string RandomId() {
    return RandomHex<idBytes>();
}

std::string RandomToken() {
    return RandomHex<tokenBytes>();
}

// Uses neither key nor salt: a token must give the same 64 digits each time, or its stored hash
// could not be looked up.
std::string HashToken(std::string_view token) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return Hex(hash);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("Too little memory to hash a password");
    }
    return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool SameSecret(std::string_view first, std::string_view second) {
    StartSodium();
    // sodium_memcmp takes one length for both sides, so unequal sizes have to be ruled out before
    // it reads.
    return first.size() == second.size() && sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace server
