#include "zezav_ivoridovid/validation/input_file.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace zezav_ivoridovid {
namespace {

ValidationError io_error(const std::error_code& code) { return {ValidationError::Io{code.message()}}; }

ValidationError too_large(std::uint64_t size, std::uint64_t limit) {
    return {ValidationError::Pdf{PdfError{PdfError::InputTooLarge{size, limit}}}};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

Result<std::string> read_input_file(const std::filesystem::path& path, std::uint64_t max_input_size) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    if (code) return io_error(code);
    // A pipe or device (/dev/stdin) has no size to take: it is read to its end, within the limit.
    const std::uintmax_t size = std::filesystem::is_other(status) ? 0 : std::filesystem::file_size(path, code);
    if (code) return io_error(code);
    if (size > max_input_size) return too_large(size, max_input_size);

    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return io_error(std::error_code(errno, std::generic_category()));
    errno = 0;

    std::string bytes(static_cast<std::size_t>(size), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (bytes.size() == size) {
        // The file may have grown since its size was taken: read on, but never past the limit.
        char chunk[4096];
        while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) {
            if (bytes.size() + got > max_input_size) return too_large(bytes.size() + got, max_input_size);
            bytes.append(chunk, got);
        }
    }
    if (std::ferror(file.get())) return io_error(std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
    return bytes;
}

}  // namespace zezav_ivoridovid
