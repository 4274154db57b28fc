// Feeds files through a fuzz entry function without libFuzzer, so the seed
// corpus and any input the fuzzer found are checked by the normal build.
//   fuzz_corpus_replay [--every-outcome] file-or-folder...
// --every-outcome (the load's target only) also fails when the files no
// longer reach every way a load can end, which would leave parts of the
// command unchecked.

#ifdef REPLAY_COUNTS_LOAD_OUTCOMES
#include "parameter_file_fuzzer.h"
#else
#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    bool everyOutcome = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--every-outcome") == 0) {
            everyOutcome = true;
            continue;
        }
        const fs::path path(argv[i]);
        std::error_code error;
        if (fs::is_directory(path, error)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (fs::is_regular_file(path, error)) {
            files.push_back(path);
        } else {
            std::fprintf(stderr, "not a file or folder: %s\n", argv[i]);
            return 1;
        }
    }
    // An empty corpus would pass without checking anything.
    if (files.empty()) {
        std::fprintf(stderr, "usage: %s [--every-outcome] file-or-folder...  (no files found)\n", argv[0]);
        return 1;
    }
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        if (!stream.good() && !stream.eof()) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        std::printf("%s (%zu bytes)\n", file.c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }

#ifdef REPLAY_COUNTS_LOAD_OUTCOMES
    const LoadOutcomeCounts& counts = loadOutcomeCounts();
    std::printf("%zu files: %zu loaded, %zu wrong name, %zu wrong version, %zu wrong machine type, %zu wrong gear\n",
                files.size(), counts.loaded, counts.wrongName, counts.wrongVersion, counts.wrongType, counts.wrongGear);
    if (everyOutcome
        && (counts.loaded == 0 || counts.wrongName == 0 || counts.wrongVersion == 0 || counts.wrongType == 0
            || counts.wrongGear == 0)) {
        std::fprintf(stderr, "the files no longer reach every outcome of a load\n");
        return 1;
    }
#else
    if (everyOutcome) {
        std::fprintf(stderr, "--every-outcome: this target does not load\n");
        return 1;
    }
    std::printf("%zu files\n", files.size());
#endif
    return 0;
}
