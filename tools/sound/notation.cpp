#include "notation.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace sound {
namespace {

constexpr int kOctave = 12;
constexpr int kDegrees = 7;
constexpr double kTimeTolerance = 1e-6;

// A triad has no seventh, so there that degree is the octave.
const std::map<std::string_view, std::vector<int>> kChordScales = {
    {"", {0, 2, 4, 5, 7, 9, 12}},   {"m", {0, 2, 3, 5, 7, 8, 12}},    {"7", {0, 2, 4, 5, 7, 9, 10}},
    {"m7", {0, 2, 3, 5, 7, 9, 10}}, {"maj7", {0, 2, 4, 5, 7, 9, 11}}, {"sus", {0, 2, 5, 5, 7, 9, 12}},
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

template <class Number>
std::optional<Number> ParsePositive(std::string_view text) {
    Number number = 0;
    const char* end = text.data() + text.size();
    bool whole = std::from_chars(text.data(), end, number).ptr == end;
    return whole && number > 0 ? std::optional(number) : std::nullopt;
}

/// Takes a letter and its sharp or flat off the front of the text, and gives its semitones above C.
std::optional<int> TakeLetter(std::string_view& text) {
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    int letter = static_cast<int>(std::string_view("C D EF G A B").find(text[0]));
    text.remove_prefix(1);
    int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(std::abs(accidental));
    return letter + accidental;
}

int LowestFrom(int base, int semitones) {
    return base + ((semitones - base) % kOctave + kOctave) % kOctave;
}

std::vector<int> Pitches(const std::string& name, const Staff& staff, size_t bar) {
    if (name == "r") {
        return {};
    }
    auto degree = ParsePositive<int>(name);
    if (!degree && name != "*") {
        return {ParsePitch(name)};
    }
    if (bar >= staff.chords.size()) {
        throw std::runtime_error(fmt::format("'{}' needs a chord", name));
    }
    const Chord& chord = staff.chords[bar];
    if (degree) {
        int steps = *degree - 1;
        return {LowestFrom(staff.base, chord.root) + chord.scale[steps % kDegrees] +
                steps / kDegrees * kOctave};
    }
    std::vector<int> pitches;
    for (int steps = 0; steps < kDegrees && chord.scale[steps] < kOctave; steps += 2) {
        pitches.push_back(LowestFrom(staff.base, chord.root + chord.scale[steps]));
    }
    return pitches;
}

/// Adds the notes of one word, and gives its length in seconds.
double ReadWord(const std::string& word, const Staff& staff, double time, size_t bar,
                std::vector<Note>& notes) {
    if (word == "|") {
        if (std::abs(std::remainder(time, staff.bar)) > kTimeTolerance) {
            throw std::runtime_error(fmt::format("bar line after {:g} of {:g} steps",
                                                 std::fmod(time, staff.bar) / staff.step,
                                                 staff.bar / staff.step));
        }
        return 0;
    }
    size_t colon = word.find(':');
    auto steps = colon == std::string::npos ? 1.0 : ParsePositive<double>(word.substr(colon + 1));
    if (!steps) {
        throw std::runtime_error(fmt::format("'{}' has a bad length", word));
    }
    double length = *steps * staff.step;
    for (const std::string& name : Split(word.substr(0, colon), '+')) {
        for (int pitch : Pitches(name, staff, bar)) {
            notes.push_back({.start = time, .length = length, .pitch = static_cast<double>(pitch)});
        }
    }
    return length;
}

}  // namespace

int ParsePitch(const std::string& text) {
    std::string_view rest = text;
    auto letter = TakeLetter(rest);
    auto octave = ParsePositive<int>(rest);
    if (!letter || !octave || rest.size() != 1) {
        throw std::runtime_error(fmt::format("'{}' is not a note", text));
    }
    return *letter + (*octave + 1) * kOctave;
}

std::vector<Chord> ParseChords(const std::string& text) {
    std::vector<Chord> chords;
    for (const std::string& word : Split(text, ' ')) {
        if (word == "|") {
            continue;
        }
        std::string_view quality = word;
        auto root = TakeLetter(quality);
        if (!root || !kChordScales.contains(quality)) {
            throw std::runtime_error(fmt::format("'{}' is not a chord", word));
        }
        chords.push_back({*root, kChordScales.at(quality)});
    }
    return chords;
}

std::vector<Note> ParseNotes(const std::string& text, const Staff& staff) {
    std::vector<Note> notes;
    double time = staff.start;
    do {
        double lineStart = time;
        for (const std::string& word : Split(text, ' ')) {
            auto bar = static_cast<size_t>((time + kTimeTolerance) / staff.bar);
            try {
                time += ReadWord(word, staff, time, bar, notes);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(fmt::format("bar {}: {}", bar + 1, error.what()));
            }
        }
        if (time == lineStart) {
            throw std::runtime_error("no notes");
        }
    } while (time + kTimeTolerance < staff.repeatUntil);
    return notes;
}

}  // namespace sound
