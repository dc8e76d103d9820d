// The font inspection over every PDF named on the command line (directories are searched for
// *.pdf): after preparation and content execution, the time the fonts take, how many findings
// they give and the error that ended the inspection, if any. Prints per file and the total, in
// wall time and in the processor time of the inspecting thread (steadier on a busy machine).
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zezav_ivoridovid/content/execute_content.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_inspection.hpp"
#include "zezav_ivoridovid/model/preparation.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zezav_ivoridovid;

// Arguments that are not directories are kept as given, whatever their extension. Each directory
// is searched recursively and its PDFs are sorted, so repeated runs list them in the same order.
std::vector<fs::path> input_files(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            files.emplace_back(argv[i]);
            continue;
        }
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(argv[i]))
            if (entry.is_regular_file() && entry.path().extension() == ".pdf") found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

// Counts the entries in eighteen lists of the summary; a list added to the summary is not counted
// until it is named here. The braced list holds pointers of one type, so every list named must
// have that same type.
std::size_t findings(const FontEmbeddingSummary& s) {
    std::size_t count = 0;
    for (const auto* list :
         {&s.not_embedded, &s.type, &s.base_font, &s.first_char, &s.last_char, &s.widths, &s.file_subtype_pdfa1,
          &s.cid_system_info_pdfa1, &s.cid_system_info, &s.cid_to_gid_map, &s.cmap_embedding, &s.cmap_wmode,
          &s.cmap_cid_range, &s.cmap_reference, &s.cmap_max_cid, &s.type1_subset_without_charset,
          &s.cid_subset_rendered_cidset, &s.cid_subset_without_cidset})
        count += list->size();
    return count;
}

// CLOCK_THREAD_CPUTIME_ID counts only the calling thread, so any work the inspection hands to
// other threads is left out of this figure.
double thread_cpu_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    const SafetyLimits limits;
    double total = 0, cpu_total = 0;
    std::printf("%-60s %10s %10s %9s  %s\n", "file", "fonts ms", "cpu ms", "findings", "error");
    for (const fs::path& path : input_files(argc, argv)) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto prepared = prepare_for_validation(bytes, limits);
        // A file whose preparation fails or gives no page list prints dashes and adds nothing to
        // the totals.
        if (!prepared || !prepared.value().pages) {
            std::printf("%-60.60s %10s %10s %9s  not prepared\n", path.filename().string().c_str(), "-", "-", "-");
            continue;
        }
        auto content = execute_content(prepared.value().object_model, *prepared.value().pages, {}, limits);
        if (!content) {
            std::printf("%-60.60s %10s %10s %9s  content: %s\n", path.filename().string().c_str(), "-", "-", "-",
                        content.error().display().c_str());
            continue;
        }
        // Preparation and content execution above are not timed; only the inspection is, in wall
        // time and in thread time.
        const auto start = Clock::now();
        const double cpu_start = thread_cpu_seconds();
        const auto fonts = font_embedding::inspect(prepared.value().object_model, content.value(), limits);
        const double cpu = thread_cpu_seconds() - cpu_start;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // A failed inspection still adds its time to the totals, and prints zero findings next to
        // its error text.
        total += seconds;
        cpu_total += cpu;
        std::printf("%-60.60s %10.1f %10.1f %9zu  %s\n", path.filename().string().c_str(), seconds * 1000, cpu * 1000,
                    fonts ? findings(fonts.value()) : 0, fonts ? "" : fonts.error().display().c_str());
    }
    std::printf("\nfont inspection total %.0f ms, %.0f ms processor time\n", total * 1000, cpu_total * 1000);
    return 0;
}
