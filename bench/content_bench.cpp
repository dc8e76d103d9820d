// Full validation (PDF/A-2b) of every PDF named on the command line (directories are searched for
// *.pdf) in one process, with the share of it that content execution takes, against `mutool info`
// on the same files in the same run. Prints per file and totals, and the ratio of our total time
// to mutool's.
//
//   content_bench [--repeat N] [--threads T] FILE|DIR...
//                                          timings, each the fastest of N runs (default 1), which
//                                          steadies figures on a noisy machine; content execution
//                                          alone on T threads (default: as the machine has)
//   content_bench --memory FILE            the process's peak over one whole validation of the
//                                          file against the input size, then the heap in use after
//                                          each stage of another
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "zezav_ivoridovid/content/execute_content.hpp"
#include "zezav_ivoridovid/model/preparation.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zezav_ivoridovid;

std::vector<fs::path> input_files(int first, int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = first; i < argc; ++i) {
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

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double mib(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }
std::size_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
std::size_t peak_rss() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

int measure_memory(const fs::path& path) {
    const SafetyLimits limits;
    const std::size_t start_heap = heap_in_use();
    const std::size_t start_peak = peak_rss();
    const double input = static_cast<double>(fs::file_size(path));
    std::printf("input                     %8.1f MiB\n", input / (1 << 20));
    // The whole validation first, as a user runs it (threads and all): the process peak only grows.
    if (const auto report = validate_pdf(path, ValidationProfile::PdfA2b, limits); !report)
        return std::printf("error: %s\n", report.error().display().c_str()), 1;
    const std::size_t peak = peak_rss() - start_peak;
    std::printf("whole validation          process peak %8.1f MiB above start (%.2fx input)\n", mib(peak),
                static_cast<double>(peak) / input);

    // Then the heap after each stage of another run; the shared input is counted from the start.
    const auto shared_bytes = std::make_shared<const std::string>(read_file(path));
    const std::string& bytes = *shared_bytes;
    const auto heap = [&](const char* stage) {
        std::printf("%-25s heap %8.1f MiB\n", stage, mib(heap_in_use() - start_heap));
    };
    auto prepared = prepare_for_validation(shared_bytes, limits);
    if (!prepared) return std::printf("error: %s\n", prepared.error().display().c_str()), 1;
    heap("after preparation");
    auto syntax = scan_prepared_syntax(prepared.value(), bytes, limits);
    if (!syntax) return std::printf("error: %s\n", syntax.error().display().c_str()), 1;
    heap("after syntax scan");
    const std::vector<PageEntry> no_pages;
    const ValidationPreparation& preparation = prepared.value();
    auto content = execute_content(preparation.object_model, preparation.pages ? *preparation.pages : no_pages, {},
                                   limits);
    if (!content) return std::printf("error: %s\n", content.error().display().c_str()), 1;
    heap("with content summary");
    content = PdfError{PdfError::Parse{""}};
    auto inspected = into_inspections_with_syntax(std::move(prepared).value(), bytes, limits, std::move(syntax).value(),
                                                  EmbeddedPdfCheck::without_validation());
    if (!inspected) return std::printf("error: %s\n", inspected.error().display().c_str()), 1;
    heap("after every inspection");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--memory") return measure_memory(argv[2]);
    int first_file = 1;
    int repeat = 1;
    ContentWorkers workers = ContentWorkers::for_this_machine();
    while (first_file + 1 < argc && std::string(argv[first_file]).starts_with("--")) {
        const std::string option = argv[first_file];
        const int value = std::max(1, std::atoi(argv[first_file + 1]));
        if (option == "--repeat") {
            repeat = value;
        } else if (option == "--threads") {
            workers.threads = static_cast<std::size_t>(value);
        } else {
            break;
        }
        first_file += 2;
    }
    const SafetyLimits limits;
    double ours_total = 0, content_total = 0, mutool_total = 0;
    const auto files = input_files(first_file, argc, argv);
    std::printf("%-60s %10s %10s %10s  %s\n", "file", "ours ms", "content ms", "mutool ms", "error");
    for (const fs::path& path : files) {
        const std::string bytes = read_file(path);
        const std::string command = "mutool info '" + path.string() + "' >/dev/null 2>&1";
        double ours = 1e9, content = 1e9, mutool = 1e9;
        std::string error;
        for (int run = 0; run < repeat; ++run) {
            auto start = Clock::now();
            const auto report = validate_pdf_bytes(bytes, ValidationProfile::PdfA2b, limits);
            ours = std::min(ours, seconds_since(start));
            if (!report) error = report.error().display();

            double content_run = 0;
            if (auto prepared = prepare_for_validation(bytes, limits); prepared && prepared.value().pages) {
                start = Clock::now();
                (void)execute_content(prepared.value().object_model, *prepared.value().pages, {}, limits, workers);
                content_run = seconds_since(start);
            }
            content = std::min(content, content_run);

            start = Clock::now();
            (void)std::system(command.c_str());
            mutool = std::min(mutool, seconds_since(start));
        }

        ours_total += ours;
        content_total += content;
        mutool_total += mutool;
        std::printf("%-60.60s %10.1f %10.1f %10.1f  %s\n", path.filename().string().c_str(), ours * 1000,
                    content * 1000, mutool * 1000, error.c_str());
    }
    std::printf("\n%zu files: ours %.0f ms (content execution %.0f ms), mutool info %.0f ms, ratio %.2f\n",
                files.size(), ours_total * 1000, content_total * 1000, mutool_total * 1000,
                mutool_total > 0 ? ours_total / mutool_total : 0.0);
    return 0;
}
