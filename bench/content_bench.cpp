// Full validation (PDF/A-2b) of every PDF named on the command line (directories are searched for
// *.pdf) in one process, with the share of it that content execution takes, against `pdftotext`
// (which reads content and fonts too), `qpdf --check` and `mutool info` (which reads neither) on
// the same files in the same run. Prints per file and totals, and the ratio of our total time to
// each tool's.
//
//   content_bench [--repeat N] [--cores C] FILE|DIR...
//                                          timings, each the fastest of N runs (default 1), which
//                                          steadies figures on a noisy machine; the process (and
//                                          the tools it runs) kept to the first C processors, so
//                                          that `--cores 1` gives the one-thread figure
//   content_bench --memory FILE            the peak of `pypy3 -m revod --profile 2b FILE` (run with
//                                          this environment: PYTHONPATH must find _revod and
//                                          revod) above that of the interpreter importing them, as
//                                          a user runs it; then the process's own peak over one
//                                          whole validation, and the heap after each stage of
//                                          another
#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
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

// The peak resident size of a child running `arguments`; nothing when it cannot be run or fails.
std::optional<std::size_t> child_peak(std::vector<std::string> arguments) {
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 127 ||
        WEXITSTATUS(status) == 1)
        return std::nullopt;
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

int measure_memory(const fs::path& path) {
    const SafetyLimits limits;
    const auto interpreter = child_peak({"pypy3", "-c", "import _revod, revod.cli"});
    const auto user_run = child_peak({"pypy3", "-m", "revod", "--profile", "2b", path.string()});
    if (interpreter && user_run)
        std::printf("revod command line         peak %8.1f MiB above the interpreter's (%.2fx input)\n",
                    mib(*user_run - *interpreter),
                    static_cast<double>(*user_run - *interpreter) / static_cast<double>(fs::file_size(path)));
    else
        std::printf("revod command line         not run (PYTHONPATH must find _revod and revod)\n");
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

// The wall time of a shell command, its output discarded.
double command_seconds(const std::string& command) {
    const auto start = Clock::now();
    (void)std::system((command + " >/dev/null 2>&1").c_str());
    return seconds_since(start);
}

// Keeps this process, and what it starts, to the first `cores` processors it may use.
void keep_to_cores(int cores) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu = 0; cpu < CPU_SETSIZE && cores > 0; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        CPU_SET(cpu, &kept);
        --cores;
    }
    sched_setaffinity(0, sizeof kept, &kept);
}

struct Tool {
    const char* heading;
    std::string command;    // the file's quoted path follows
    std::string arguments;  // after the path
    double total = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--memory") return measure_memory(argv[2]);
    int first_file = 1;
    int repeat = 1;
    while (first_file + 1 < argc && std::string(argv[first_file]).starts_with("--")) {
        const std::string option = argv[first_file];
        const int value = std::max(1, std::atoi(argv[first_file + 1]));
        if (option == "--repeat") {
            repeat = value;
        } else if (option == "--cores") {
            keep_to_cores(value);  // before the first validation asks how many threads it may use
        } else {
            break;
        }
        first_file += 2;
    }
    const SafetyLimits limits;
    // pdftotext writes its text to stdout ("-"), never beside the input.
    std::vector<Tool> tools = {
        {"pdftotext", "pdftotext", " -"}, {"qpdf --check", "qpdf --check", ""}, {"mutool info", "mutool info", ""}};
    double ours_total = 0, content_total = 0;
    const auto files = input_files(first_file, argc, argv);
    std::printf("%-50s %10s %10s", "file", "ours ms", "content ms");
    for (const Tool& tool : tools) std::printf(" %15s", (std::string(tool.heading) + " ms").c_str());
    std::printf("  error\n");
    for (const fs::path& path : files) {
        const std::string bytes = read_file(path);
        double ours = 1e9, content = 1e9;
        std::vector<double> tool_times(tools.size(), 1e9);
        std::string error;
        for (int run = 0; run < repeat; ++run) {
            auto start = Clock::now();
            const auto report = validate_pdf_bytes(bytes, ValidationProfile::PdfA2b, limits);
            ours = std::min(ours, seconds_since(start));
            if (!report) error = report.error().display();

            double content_run = 0;
            if (auto prepared = prepare_for_validation(bytes, limits); prepared && prepared.value().pages) {
                start = Clock::now();
                (void)execute_content(prepared.value().object_model, *prepared.value().pages, {}, limits);
                content_run = seconds_since(start);
            }
            content = std::min(content, content_run);

            const std::string quoted = " '" + path.string() + "'";
            for (std::size_t i = 0; i < tools.size(); ++i)
                tool_times[i] = std::min(tool_times[i], command_seconds(tools[i].command + quoted + tools[i].arguments));
        }

        ours_total += ours;
        content_total += content;
        std::printf("%-50.50s %10.1f %10.1f", path.filename().string().c_str(), ours * 1000, content * 1000);
        for (std::size_t i = 0; i < tools.size(); ++i) {
            tools[i].total += tool_times[i];
            std::printf(" %15.1f", tool_times[i] * 1000);
        }
        std::printf("  %s\n", error.c_str());
    }
    std::printf("\n%zu files: ours %.0f ms (content execution %.0f ms)", files.size(), ours_total * 1000,
                content_total * 1000);
    for (const Tool& tool : tools) std::printf(", %s %.0f ms", tool.heading, tool.total * 1000);
    std::printf("\nours against");
    for (const Tool& tool : tools)
        std::printf(" %s %.2f", tool.heading, tool.total > 0 ? ours_total / tool.total : 0.0);
    std::printf("\n");
    return 0;
}
