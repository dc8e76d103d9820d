// Throughput of the byte-level content passes over decoded content streams.
// Usage: content_passes_bench FILE...   (each file holds the decoded bytes of one content stream)
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/content_support/content_syntax_scan.hpp"
#include "zezav_ivoridovid/content_support/glyph_metric_operators.hpp"
#include "zezav_ivoridovid/content_support/inline_images.hpp"

using namespace zezav_ivoridovid;

namespace {

// Results are folded in here, and printed, so that the compiler cannot drop the work.
std::size_t checksum = 0;

std::size_t run_inline_images(std::string_view bytes) {
    const auto tokenization = tokenize_inline_images(bytes);
    return tokenization.images.size() + (tokenization.rewritten ? tokenization.rewritten->size() : 0);
}

std::size_t run_syntax_scan(std::string_view bytes) { return scan_content_syntax(bytes, 32767).balanced ? 1 : 0; }

std::size_t run_normalize(std::string_view bytes) {
    const auto rewritten = normalize_digit_suffixed_operators(bytes);
    return rewritten ? rewritten->size() : 0;
}

// The three passes as the content interpreter chains them for one stream.
std::size_t run_all(std::string_view bytes) {
    const auto tokenization = tokenize_inline_images(bytes);
    const std::string_view content = tokenization.rewritten ? std::string_view(*tokenization.rewritten) : bytes;
    if (!scan_content_syntax(content, 32767).balanced) return 0;
    const auto rewritten = normalize_digit_suffixed_operators(content);
    return tokenization.images.size() + (rewritten ? rewritten->size() : 1);
}

struct Throughput {
    double wall = 0;  // MB/s by the wall clock
    double cpu = 0;   // MB/s by this process's CPU time, which other load on the machine disturbs less
};

// Megabytes (10^6 bytes) per second over at least three rounds and at least one second.
Throughput measure(const std::vector<std::string>& streams, std::size_t total_bytes,
                   std::size_t (*pass)(std::string_view)) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const std::clock_t cpu_start = std::clock();
    std::size_t rounds = 0;
    std::chrono::duration<double> elapsed{};
    do {
        for (const std::string& stream : streams) checksum += pass(stream);
        ++rounds;
        elapsed = Clock::now() - start;
    } while (rounds < 3 || elapsed.count() < 1.0);
    const double cpu_seconds = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    const double megabytes = static_cast<double>(total_bytes) * static_cast<double>(rounds) / 1e6;
    return {megabytes / elapsed.count(), megabytes / cpu_seconds};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    std::vector<std::string> streams;
    std::size_t total_bytes = 0;
    for (int index = 1; index < argc; ++index) {
        std::ifstream file(argv[index], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[index]);
            return 1;
        }
        streams.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        total_bytes += streams.back().size();
    }
    std::printf("%zu streams, %.2f MB\n", streams.size(), static_cast<double>(total_bytes) / 1e6);

    const struct {
        const char* name;
        std::size_t (*pass)(std::string_view);
    } passes[] = {
        {"tokenize_inline_images", run_inline_images},
        {"scan_content_syntax", run_syntax_scan},
        {"normalize_digit_suffixed_operators", run_normalize},
        {"all three, chained", run_all},
    };
    std::printf("%-36s %12s %12s\n", "pass", "wall MB/s", "CPU MB/s");
    for (const auto& entry : passes) {
        const Throughput throughput = measure(streams, total_bytes, entry.pass);
        std::printf("%-36s %12.1f %12.1f\n", entry.name, throughput.wall, throughput.cpu);
    }
    std::printf("(checksum %zu)\n", checksum);
    return 0;
}
