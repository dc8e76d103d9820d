// Prepares each PDF named on the command line (directories are searched for *.pdf) and runs the
// syntax scan over it under the default limits. Prints the time per file and the error that
// ended the run, if any; then the total time and how many runs ended in each error text.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "zezav_ivoridovid/model/preparation.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Arguments that are not directories are kept as given; directories are searched recursively and
// their PDFs sorted, so each run lists files in the same order.
std::vector<fs::path> input_files(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const fs::path argument = argv[i];
        if (!fs::is_directory(argument)) {
            files.push_back(argument);
            continue;
        }
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(argument))
            if (entry.is_regular_file() && entry.path().extension() == ".pdf") found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main(int argc, char** argv) {
    const zezav_ivoridovid::SafetyLimits limits;
    // Runs are tallied by error text, and std::map prints the tallies in text order at the end.
    std::map<std::string, std::size_t> outcomes;
    double preparation_total = 0, scan_total = 0;
    const auto files = input_files(argc, argv);
    std::printf("%-70s %10s %10s  %s\n", "file", "prepare ms", "scan ms", "error");
    for (const fs::path& path : files) {
        // A file that cannot be read leaves `bytes` empty; it is still prepared, and its outcome
        // shows up in the error column.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

        auto start = Clock::now();
        const auto prepared = zezav_ivoridovid::prepare_for_validation(bytes, limits);
        const double preparation_seconds = seconds_since(start);
        // The scan runs only on a prepared file; otherwise its time stays 0, so the scan total
        // counts only the scans that ran.
        double scan_seconds = 0;
        std::string error;
        if (!prepared) {
            error = prepared.error().display();
        } else {
            start = Clock::now();
            // The scan takes both the prepared result and the same input bytes that preparation
            // read.
            const auto syntax = zezav_ivoridovid::scan_prepared_syntax(prepared.value(), bytes, limits);
            scan_seconds = seconds_since(start);
            if (!syntax) error = syntax.error().display();
        }
        preparation_total += preparation_seconds;
        scan_total += scan_seconds;
        // Every file lands in exactly one tally, so the counts add up to the number of files.
        ++outcomes[error.empty() ? "(prepared and scanned)" : error];
        std::printf("%-70s %10.2f %10.2f  %s\n", path.string().c_str(), preparation_seconds * 1000, scan_seconds * 1000,
                    error.c_str());
    }
    std::printf("\n%zu files: preparation %.1f ms, syntax scan %.1f ms, together %.1f ms\n", files.size(),
                preparation_total * 1000, scan_total * 1000, (preparation_total + scan_total) * 1000);
    for (const auto& [text, count] : outcomes) std::printf("%6zu  %s\n", count, text.c_str());
    return 0;
}
