// Loads each PDF named on the command line, decodes every stream under the default cap and
// prints what it read and how long it took, per file and in total.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "pdf_reader/document/document.hpp"

namespace {

// Holds the counts for one file or for the sum of all files; first_error keeps only the first
// decoding error a file gives.
struct Figures {
    std::size_t objects = 0, streams = 0, decode_failures = 0, too_large = 0;
    std::uint64_t decoded_bytes = 0;
    double seconds = 0;
    std::string first_error;
};

// first_error is not merged, so the total never holds one; seconds add up only over the files that
// loaded.
void add(Figures& total, const Figures& file) {
    total.objects += file.objects;
    total.streams += file.streams;
    total.decode_failures += file.decode_failures;
    total.too_large += file.too_large;
    total.decoded_bytes += file.decoded_bytes;
    total.seconds += file.seconds;
}

void print(const char* label, const Figures& figures) {
    // decoded_bytes is 64-bit and is cast to unsigned long long so it matches %llu on every
    // platform.
    std::printf("%-60s %9zu %8zu %13llu %6zu %5zu %10.1f\n", label, figures.objects, figures.streams,
                static_cast<unsigned long long>(figures.decoded_bytes), figures.decode_failures, figures.too_large,
                figures.seconds * 1000);
}

}  // namespace

int main(int argc, char** argv) {
    std::printf("%-60s %9s %8s %13s %6s %5s %10s\n", "file", "objects", "streams", "decoded", "failed", "big", "ms");
    Figures total;
    // A file that cannot be opened counts neither as refused nor in the total, but it is still
    // part of the argument count printed at the end.
    std::size_t refused = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::printf("%s: cannot be opened\n", argv[i]);
            continue;
        }
        std::stringstream contents;
        contents << in.rdbuf();
        auto bytes = std::make_shared<const std::string>(contents.str());

        Figures file;
        // The timing covers loading plus decoding every stream. A refused file skips the rest of
        // the loop and adds nothing to the total.
        const auto start = std::chrono::steady_clock::now();
        auto loaded = pdf_reader::Document::load(bytes);
        if (auto* error = std::get_if<pdf_reader::LoadError>(&loaded)) {
            ++refused;
            std::printf("%s: refused: %s\n", argv[i], error->message.c_str());
            continue;
        }
        const auto& document = std::get<pdf_reader::Document>(loaded);
        for (const auto id : document.object_ids()) {
            const auto object = document.object(id);
            ++file.objects;
            const auto* stream = object->as_stream();
            if (!stream) continue;
            ++file.streams;
            // Each stream object is decoded once through the document; objects that are not
            // streams only add to the object count.
            const auto outcome = document.decode(*stream);
            if (outcome.status == pdf_reader::DecodeStatus::Ok) {
                file.decoded_bytes += outcome.data.size();
            } else {
                if (file.first_error.empty()) file.first_error = outcome.error;
                // The status picks which counter goes up: TooLarge counts under "big", and any
                // other failure counts under "failed".
                ++(outcome.status == pdf_reader::DecodeStatus::TooLarge ? file.too_large : file.decode_failures);
            }
        }
        file.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        add(total, file);
        print(argv[i], file);
        if (!file.first_error.empty()) std::printf("  first decoding error: %s\n", file.first_error.c_str());
        // Reported after the streams are read, so a file that could not be decrypted still shows
        // its figures above this line.
        if (document.decryption_error()) std::printf("  not decrypted: %s\n", document.decryption_error()->c_str());
    }
    print("total", total);
    std::printf("refused: %zu of %d\n", refused, argc - 1);
    return 0;
}
