#pragma once

#include <string>
#include <vector>

/// The note notation of docs/sound.md. Every function throws `std::runtime_error` on text it cannot read.
namespace sound {

struct Note {
    double start = 0;   ///< Seconds.
    double length = 0;  ///< Seconds.
    double pitch = 0;   ///< Semitones; 60 is C4.
    double gain = 1;
    double pan = 0;  ///< From -1 (left) to 1 (right).
};

struct Chord {
    int root = 0;            ///< Semitones above C.
    std::vector<int> scale;  ///< Semitones from the root to each of the seven degrees.
};

/// What a line of notes is read against. Times are in seconds.
struct Staff {
    double step = 0;
    double bar = 0;
    double start = 0;
    double repeatUntil = 0;     ///< The line repeats until this time; it always plays once.
    int base = 0;               ///< The lowest pitch that a chord's root takes.
    std::vector<Chord> chords;  ///< One a bar.
};

/// "C4", "F#5", "Bb2".
int ParsePitch(const std::string& text);

/// "C Am7 | F G".
std::vector<Chord> ParseChords(const std::string& text);

/// "C5:2 E5+G5 r | 1 5 *:2". A bar line that does not fall between two bars is an error.
std::vector<Note> ParseNotes(const std::string& text, const Staff& staff);

}  // namespace sound
