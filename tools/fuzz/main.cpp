// A small coverage-guided fuzzer. See docs/robustness.md.

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "fuzz/mutation.h"
#include "fuzz/subjects.h"

using namespace engine;

namespace {

constexpr size_t edgeSlots = 1 << 18;
std::array<uint8_t, edgeSlots> hits;
std::array<uint8_t, edgeSlots> seenCounts;  ///< A bit for each power of two that an edge's count has had.
thread_local uintptr_t lastBlock = 0;

/// Whether the input just run took a new edge, or an old one far more or less often.
bool TakeNewCoverage() {
    bool isNew = false;
    for (size_t edge = 0; edge < edgeSlots; ++edge) {
        const uint8_t bucket = std::bit_floor(std::exchange(hits[edge], 0));
        isNew |= (bucket & ~seenCounts[edge]) != 0;
        seenCounts[edge] |= bucket;
    }
    return isNew;
}

}  // namespace

/// The compiler calls this in every basic block. Threads may lose each other's counts, which does no harm.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0)) * 0x9E3779B97F4A7C15 >> 40;
    uint8_t& count = reinterpret_cast<uint8_t*>(&hits)[(block ^ lastBlock) % edgeSlots];
    count += count < 255;
    lastBlock = block >> 1;
}

int main(int argumentCount, char** arguments) try {
    using Clock = std::chrono::steady_clock;
    constexpr int secondsForAHang = 60;
    constexpr const char* usage = "usage: clearwell-fuzz maps|saves|requests|packets SECONDS [INPUT...]";
    const std::string_view seconds = argumentCount < 3 ? "" : arguments[2];
    if (seconds.empty() ||
        !std::ranges::all_of(seconds, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        throw std::invalid_argument(usage);
    }
    const std::string kind = arguments[1];
    const Clock::time_point end = Clock::now() + std::chrono::seconds(std::stoi(std::string(seconds)));
    const std::unique_ptr<fuzz::Subject> subject = fuzz::MakeSubject(kind);

    // Whatever ends the process, the input that did it is left in this file.
    const std::string current = fmt::format("fuzz-{}-{}.input", kind, getpid());
    const auto feed = [&](const std::string& input) {
        std::ofstream(current, std::ios::binary) << input;
        alarm(secondsForAHang);
        subject->Feed(input);
        return TakeNewCoverage();
    };

    std::vector<Path> seeds(arguments + 3, arguments + argumentCount);
    if (seeds.empty()) {
        seeds = {std::filesystem::directory_iterator(Path(SEED_FOLDER) / kind), {}};
        std::ranges::sort(seeds);
    }
    std::vector<std::string> corpus;
    for (const Path& seed : seeds) {
        feed(corpus.emplace_back(Files::Read(std::filesystem::absolute(seed))));
    }
    RandomStream random(std::random_device{}());
    int runs = 0;
    for (; Clock::now() < end; ++runs) {
        const std::string& parent = corpus[random.Index(corpus.size())];
        std::string input = fuzz::Mutated(parent, corpus[random.Index(corpus.size())], random);
        if (feed(input)) {
            corpus.push_back(std::move(input));
        }
    }
    std::filesystem::remove(current);
    fmt::print("{}: no fault in {} inputs; {} kept, {} edges\n", kind, runs, corpus.size(),
               edgeSlots - std::ranges::count(seenCounts, 0));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
