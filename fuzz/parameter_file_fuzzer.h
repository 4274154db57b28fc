#pragma once

#include <cstddef>
#include <cstdint>

// One parameter file's bytes through the key=value reader and the load
// command; aborts when an invariant breaks. libFuzzer calls it, and so does
// the corpus replay of the normal test run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// How the loads of all inputs so far ended, so that the replay can tell a
// corpus that still reaches every outcome from one that no longer does.
struct LoadOutcomeCounts {
    std::size_t loaded = 0;
    std::size_t wrongName = 0;
    std::size_t wrongVersion = 0;
    std::size_t wrongType = 0;
    std::size_t wrongGear = 0;
};

const LoadOutcomeCounts& loadOutcomeCounts();
