/*
 * Drives the four public entry points, the path and byte forms of validate_pdf and
 * is_pdf_compliant, with inputs that must be stopped before or at document loading. It checks that
 * they agree on the error text. A fixture gives each test a temporary directory named after the
 * process id, created in SetUp and removed in TearDown, for files written on the spot. The checks
 * pin the order of refusals. An unimplemented profile is refused before any reading or size check,
 * and an oversized file is refused without its bytes being read. Only admitted input reaches the
 * reader, whose refusal is reader_refusal.
 */
#include "zezav_ivoridovid/validation/pipeline.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/one_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

namespace fs = std::filesystem;
using P = ValidationProfile;

// Expected text when an input passes the size limit but has no header the reader accepts. Several
// tests use it to show that an input got past the limit.
const std::string reader_refusal = "PDF parser rejected the input: no %PDF-x.y header in the first kilobyte";

template <typename T>
std::string error_text(const Result<T>& result) {
    // A success maps to a fixed placeholder, so an unexpected success shows up as a readable
    // mismatch instead of a call to error() on a value.
    return result ? std::string("<no error>") : result.error().display();
}

// Texts of the four entry points for one input; the path ones read `path`, the byte ones `bytes`.
struct EntryPointErrors {
    std::string validate_path, compliant_path, validate_bytes, compliant_bytes;
};

// All four calls share profile and limits but are independent, so comparing the fields shows
// whether the path and byte forms agree.
EntryPointErrors run_all(const fs::path& path, std::string_view bytes, std::optional<P> profile,
                         const SafetyLimits& limits = {}) {
    return {error_text(validate_pdf(path, profile, limits)), error_text(is_pdf_compliant(path, profile, limits)),
            error_text(validate_pdf_bytes(bytes, profile, limits)), error_text(is_pdf_compliant_bytes(bytes, profile, limits))};
}

class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps separate test processes from sharing or removing each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("entry_points_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write_file(const std::string& name, const std::string& contents) {
        const fs::path path = dir_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    fs::path dir_;
};

// The file is missing and the nine-byte input is over a zero-byte limit, yet every entry point
// names only the profile, so the profile is refused first. The last check repeats this with
// default limits and the displayed profile name.
TEST_F(EntryPoints, UnimplementedProfilesAreRefusedBeforeTheInputIsTouched) {
    const fs::path missing = dir_ / "missing.pdf";
    for (const P profile : {P::PdfUa2}) {
        const std::string text = "validation profile " + std::string(display_text(profile)) + " is not implemented yet";
        const auto errors = run_all(missing, "not a pdf", profile, SafetyLimits{.max_input_size = 0});
        EXPECT_EQ(errors.validate_path, text);
        EXPECT_EQ(errors.compliant_path, text);
        EXPECT_EQ(errors.validate_bytes, text);
        EXPECT_EQ(errors.compliant_bytes, text);
    }
    EXPECT_EQ(error_text(validate_pdf(missing, P::PdfUa2, {})), "validation profile PDF/UA-2 is not implemented yet");
}

TEST_F(EntryPoints, UnreadablePathsAreIoErrors) {
    const fs::path missing = dir_ / "missing.pdf";
    // Both a missing file and a directory fail to read. Only the prefix is pinned for the path
    // form, and the compliance form must give the identical text.
    for (const auto& path : {missing, dir_}) {
        const auto errors = run_all(path, "", P::PdfA1b);
        EXPECT_TRUE(errors.validate_path.starts_with("could not read input: ")) << errors.validate_path;
        EXPECT_EQ(errors.compliant_path, errors.validate_path);
    }
    // With no profile requested the read error still comes first, ending with the system's text
    // for a missing file.
    EXPECT_EQ(error_text(validate_pdf(missing, std::nullopt, {})), "could not read input: No such file or directory");
}

// Reads the rchar count in /proc/self/io, the bytes this process has read so far. Where that file
// is absent, the loop finds no key and the function returns nullopt.
std::optional<std::uint64_t> bytes_read_by_process() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return std::nullopt;
}

TEST_F(EntryPoints, OversizedFileIsRefusedWithoutReadingIt) {
    const fs::path big = dir_ / "big.pdf";
    std::ofstream(big).close();
    // 300 × 1024 × 1024 = 314572800 bytes, above the default limit of 268435456 (256 × 1024 ×
    // 1024) named in the expected text.
    fs::resize_file(big, 300ull * 1024 * 1024);  // sparse: takes no disk space

    const auto before = bytes_read_by_process();
    const auto errors = run_all(big, "", std::nullopt);
    const auto after = bytes_read_by_process();
    const std::string text = "input is 314572800 bytes, exceeding the 268435456-byte limit";
    EXPECT_EQ(errors.validate_path, text);
    EXPECT_EQ(errors.compliant_path, text);
    // The counters are compared only when both readings exist. Growth under 1 MiB (1 << 20) shows
    // that the 300 MiB file was not read.
    if (before && after) {
        EXPECT_LT(*after - *before, 1u << 20);
    }
}

// Ten bytes against a limit of 9 are refused by every entry point. At a limit of 10 they pass and
// fail later in the reader, so an input equal to the limit is allowed.
TEST_F(EntryPoints, InputSizeLimitIsInclusive) {
    const fs::path ten = write_file("ten.pdf", "0123456789");
    auto errors = run_all(ten, "0123456789", P::PdfA1b, SafetyLimits{.max_input_size = 9});
    const std::string text = "input is 10 bytes, exceeding the 9-byte limit";
    EXPECT_EQ(errors.validate_path, text);
    EXPECT_EQ(errors.compliant_path, text);
    EXPECT_EQ(errors.validate_bytes, text);
    EXPECT_EQ(errors.compliant_bytes, text);

    // At the limit the input is admitted and reaches document loading.
    errors = run_all(ten, "0123456789", P::PdfA1b, SafetyLimits{.max_input_size = 10});
    EXPECT_EQ(errors.validate_path, reader_refusal);
    EXPECT_EQ(errors.compliant_path, reader_refusal);
    EXPECT_EQ(errors.validate_bytes, reader_refusal);
    EXPECT_EQ(errors.compliant_bytes, reader_refusal);
}

// With a limit of 0, an empty file or byte string is admitted and then refused by the reader,
// while a single byte exceeds the limit.
TEST_F(EntryPoints, ZeroLimitAdmitsOnlyEmptyInput) {
    const fs::path empty = write_file("empty.pdf", "");
    const auto errors = run_all(empty, "", std::nullopt, SafetyLimits{.max_input_size = 0});
    EXPECT_EQ(errors.validate_path, reader_refusal);
    EXPECT_EQ(errors.validate_bytes, reader_refusal);
    EXPECT_EQ(error_text(validate_pdf_bytes("%", std::nullopt, SafetyLimits{.max_input_size = 0})),
              "input is 1 bytes, exceeding the 0-byte limit");
}

// A file that starts with "%PDF-" but no version is read and its header judged; without the
// marker the reader refuses it.
TEST(HeaderWithoutVersion, IsReportedOnBothPaths) {
    // Builds a one-page file behind the given header, so the two files differ only in that header.
    const auto file = [](std::string_view header) {
        testing::TestPdf pdf(header);
        pdf.objects(testing::one_page(""));
        return pdf.build();
    };
    const std::string unversioned = file("%PDF-a.4\n%\xE2\xE3\xCF\xD3\n");
    // Each profile reports its own header rule id for the same unversioned file, and that id also
    // serves as the case label.
    for (const auto& [profile, rule] : {std::pair{P::PdfA1b, "PDFA1B-HEADER-001"}, std::pair{P::PdfA2b, "PDFA2B-HEADER-001"},
                                        std::pair{P::PdfUa1, "PDFUA1-HEADER-001"}}) {
        testing::expect_rule_on_both_paths(rule, unversioned, profile, rule, true);
    }
    EXPECT_EQ(testing::run_entry_paths(file("%PDX-1.4\n%\xE2\xE3\xCF\xD3\n"), P::PdfA1b).error, reader_refusal);
}

}  // namespace
}  // namespace zezav_ivoridovid
