/*
 * Turns a recipe file and a file of shared instruments into a Recipe whose notes are ready to
 * play. LoadRecipe reads the timing and chords first, since the clip's length may come from them,
 * and the tracks last, since their notes are placed against both. Each track pairs the partials
 * from ReadInstrument with notes from either ReadLine or ReadScatter. Randomness comes from one
 * generator per track, so the same files give the same clip each time.
 */
#include "recipe.h"

#include <algorithm>

#include "field.h"

namespace sound {
namespace {

// Also the tolerance in ReadLine for rounding in bar counts and note starts.
constexpr double kShortest = 0.001;  // Seconds.
constexpr double kLongest = 300;
constexpr int kDefaultBase = 48;
constexpr double kTouchRange =
    3;  // Decibels by which written notes differ, so that repeats are not mechanical.
constexpr double kScatterRange = 9;  // The same for scattered notes.

Partial ReadPartial(const Field& field) {
    field.Allow({"ratio", "gain", "attack", "decay", "release", "slide", "slideTime", "vibrato",
                 "vibratoRate", "noise"});
    Partial partial;
    // The value already in the partial goes in as the fallback, so a key left out keeps the
    // struct's default.
    auto read = [&](const char* key, double& value, double min, double max) {
        value = field[key].Number(min, max, value);
    };
    read("ratio", partial.ratio, 0.1, 32);
    read("gain", partial.gain, 0, 10);
    read("attack", partial.attack, kShortest, kLongest);
    read("decay", partial.decay, 0, kLongest);
    read("release", partial.release, kShortest, kLongest);
    read("slide", partial.slide, -48, 48);
    read("slideTime", partial.slideTime, kShortest, kLongest);
    read("vibrato", partial.vibrato, 0, 12);
    read("vibratoRate", partial.vibratoRate, 0, 100);
    read("noise", partial.noise, 0, 2);
    return partial;
}

Instrument ReadInstrument(const Field& field, const Field& shared) {
    Field partials = field.IsText() ? shared[field.Text()] : field;
    // Catches both a missing instrument and a name that the shared file does not have.
    if (!partials) {
        field.Fail("expected a list of partials or the name of a shared instrument");
    }
    Instrument instrument;
    for (const Field& partial : partials.Items()) {
        instrument.push_back(ReadPartial(partial));
    }
    return instrument;
}

std::vector<Note> ReadScatter(const Field& field, double clipSeconds, std::mt19937& random) {
    field.Allow({"count", "low", "high", "from", "to", "length"});
    double count = field["count"].Number(1, 1000);
    double low = field["low"].Parsed(ParsePitch);
    double high = field["high"].Parsed(ParsePitch);
    double from = field["from"].Number(0, clipSeconds, 0);
    // The lower bound is `from`, so the range cannot run backwards.
    double to = field["to"].Number(from, clipSeconds, clipSeconds);
    double length = field["length"].Number(kShortest, kLongest, 0.05);

    // Each note has a slot of its own, which leaves neither clumps nor holes for the ear to catch in a loop.
    std::vector<Note> notes;
    for (int slot = 0; slot < count; ++slot) {
        // With a count of 4 from 0 to 2 seconds, slot 1 starts somewhere between 0.5 and 1. Braces
        // evaluate in order, so the draws go to start, pitch, gain and pan; reordering them
        // changes the sound of existing recipes.
        notes.push_back({.start = std::lerp(from, to, (slot + Uniform(random)) / count),
                         .length = length,
                         .pitch = std::lerp(low, high, Uniform(random)),
                         .gain = Amplitude(-kScatterRange * Uniform(random)),
                         .pan = Uniform(random) - 0.5});
    }
    return notes;
}

/// `staff` comes with the recipe's bar and chords, and with one beat as its step.
std::vector<Note> ReadLine(const Field& track, Staff staff, double clipSeconds, std::mt19937& random) {
    // A last, partial bar counts as a whole one. The small subtraction keeps a rounding error from
    // adding a bar: 8 seconds of 4-second bars gives 1.999, hence 2.
    double bars = std::ceil(clipSeconds / staff.bar - kShortest);
    double from = track["from"].Number(1, bars, 1);
    staff.start = (from - 1) * staff.bar;
    // Bars count from 1 and `to` is inclusive: with 4-second bars, 2 means until second 8. Without
    // it the time is 0, and the line plays once.
    staff.repeatUntil = track["to"].Number(from, bars, 0) * staff.bar;
    // The recipe gives the step in beats: 0.5 at tempo 120 makes 0.25 seconds. The staff is a
    // copy, so the next track starts from the plain beat again.
    staff.step *= track["step"].Number(kShortest, kLongest, 1);
    staff.base = track["base"] ? track["base"].Parsed(ParsePitch) : kDefaultBase;

    auto notes = track["notes"].Parsed([&](const std::string& text) { return ParseNotes(text, staff); });
    for (Note& note : notes) {
        // Only the start counts; a note may ring on past the end.
        if (note.start + kShortest > clipSeconds) {
            track["notes"].Fail("runs past the end of the clip");
        }
        note.gain = Amplitude(-kTouchRange * Uniform(random));
    }
    return notes;
}

}  // namespace

Recipe LoadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile) {
    Field instruments = Field::Load(instrumentsFile);
    Field root = Field::Load(file);
    root.Allow(
        {"seconds", "peak", "loop", "stereo", "reverb", "reverbTime", "tempo", "beats", "chords", "tracks"});

    Staff staff;
    staff.step = 60 / root["tempo"].Number(20, 300, 60);
    staff.bar = staff.step * root["beats"].Number(1, 16, 4);
    // Four chords in 2-second bars make a clip of 8 seconds when the recipe gives no length
    // itself.
    std::optional<double> chordSeconds;
    if (root["chords"]) {
        staff.chords = root["chords"].Parsed(ParseChords);
        chordSeconds = staff.bar * static_cast<double>(staff.chords.size());
    }

    Recipe recipe{.seconds = root["seconds"].Number(0.02, kLongest, chordSeconds),
                  .peak = root["peak"].Number(-60, -0.5),
                  .loop = root["loop"].Flag(),
                  .stereo = root["stereo"].Flag(),
                  .reverb = root["reverb"].Number(0, 2, 0),
                  .reverbTime = root["reverbTime"].Number(0.1, 10, 0.8)};

    for (const Field& field : root["tracks"].Items()) {
        field.Allow({"instrument", "level", "pan", "notes", "step", "base", "from", "to", "scatter"});
        // The second, narrower list rules out the keys of a written line beside a scatter.
        if (field["scatter"]) {
            field.Allow({"instrument", "level", "pan", "scatter"});
        }
        // The seed is the track's index, so moving a track changes its random touch.
        std::mt19937 random(recipe.tracks.size());
        Track track{ReadInstrument(field["instrument"], instruments),
                    field["scatter"] ? ReadScatter(field["scatter"], recipe.seconds, random)
                                     : ReadLine(field, staff, recipe.seconds, random)};
        float gain = Amplitude(field["level"].Number(-60, 20, 0));
        double pan = field["pan"].Number(-1, 1, 0);
        for (Note& note : track.notes) {
            // Multiplies, to keep the variation that each note already has.
            note.gain *= gain;
            note.pan = std::clamp(note.pan + pan, -1.0, 1.0);
        }
        recipe.tracks.push_back(std::move(track));
    }
    return recipe;
}

}  // namespace sound
