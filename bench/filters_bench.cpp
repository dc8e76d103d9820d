// Timings of the capped stream decoder and the stream ciphers on synthetic data.
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <variant>

#include "pdf_reader/filters/filter_chain.hpp"
#include "pdf_reader/security/crypto_primitives.hpp"
#include "pdf_reader/security/standard_security_handler.hpp"

namespace {

// Deflates `size` bytes of zeros fed in as 1 MiB chunks, so the whole input never sits in memory
// at once. `size` is rounded up to whole chunks: 1.5 MiB becomes 2 MiB, and 1 GiB is exactly 1024
// chunks.
std::string deflated_zeros(std::size_t size) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string zeros(1 << 20, '\0');
    std::string output(1 << 16, '\0');
    std::string compressed;
    for (std::size_t done = 0; done < size; done += zeros.size()) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(zeros.size());
        // Only the last chunk asks for Z_FINISH, which ends the stream; earlier chunks let zlib
        // hold output back until more input arrives.
        const int flush = done + zeros.size() >= size ? Z_FINISH : Z_NO_FLUSH;
        // A call that fills the 64 KiB output buffer may have more output pending, so the loop
        // keeps draining until a call leaves room in it.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(output.data());
            stream.avail_out = static_cast<uInt>(output.size());
            deflate(&stream, flush);
            compressed.append(output.data(), output.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

template <typename Work>
double milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

const char* status_text(pdf_reader::DecodeStatus status) {
    switch (status) {
        case pdf_reader::DecodeStatus::Ok: return "ok";
        case pdf_reader::DecodeStatus::TooLarge: return "too large";
        case pdf_reader::DecodeStatus::Failed: return "failed";
    }
    // Reached only for a value outside the three listed statuses.
    return "?";
}

// Every cap (1, 16 and 256 MiB) lies below the 1 GiB the stream inflates to, so each printed line
// shows the status and time the decoder gives when the data goes past its cap.
void bench_bomb() {
    const std::size_t inflated = std::size_t{1} << 30;
    const std::string bomb = deflated_zeros(inflated);
    std::printf("Flate bomb: %zu bytes inflating to %zu bytes\n", bomb.size(), inflated);
    for (const std::size_t cap : {std::size_t{1} << 20, std::size_t{16} << 20, std::size_t{256} << 20}) {
        pdf_reader::DecodeOutcome outcome;
        const double time = milliseconds([&] { outcome = pdf_reader::decode_filters(bomb, {{"FlateDecode", {}}}, cap); });
        std::printf("  cap %4zu MB: %-9s in %8.2f ms\n", cap >> 20, status_text(outcome.status), time);
    }
}

void bench_flate_throughput() {
    std::string text;
    // The line numbers make the lines differ from one another, and the loop stops at the first
    // line that brings the text to 64 MiB or more.
    for (int line = 0; text.size() < (std::size_t{64} << 20); ++line) {
        text += std::to_string(line) + " 0 0 1 " + std::to_string(line % 612) + " 792 cm BT (text) Tj ET\n";
    }
    // compressBound is the largest size compress2 can need, and compress2 overwrites `size` with
    // what it actually wrote, which the resize below keeps.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION);
    compressed.resize(size);
    pdf_reader::DecodeOutcome outcome;
    const double time = milliseconds([&] {
        outcome = pdf_reader::decode_filters(compressed, {{"FlateDecode", {}}}, std::size_t{1} << 30);
    });
    // Bytes divided by 10^3 and then by milliseconds gives MB per second: 67 108 864 bytes in 100
    // ms gives about 671 MB/s. The size printed beside it is in MiB.
    std::printf("Flate: %zu MB of content in %.1f ms (%.0f MB/s)\n", outcome.data.size() >> 20, time,
                static_cast<double>(outcome.data.size()) / 1e3 / time);
}

void bench_decryption() {
    // An AES-256 dictionary (revision 5) whose empty password unlocks a chosen key.
    const std::string file_key(32, 'k'), validation_salt = "validate", key_salt = "key salt";
    pdf_reader::EncryptionParameters parameters;
    parameters.filter = "Standard";
    parameters.v = 5;
    parameters.r = 5;
    // U is a 32-byte SHA-256 digest followed by the two 8-byte salts, 48 bytes in all. UE is the
    // chosen 32-byte file key encrypted under the digest of the key salt.
    parameters.u = pdf_reader::sha256(validation_salt) + validation_salt + key_salt;
    parameters.ue = *pdf_reader::aes_cbc_encrypt_blocks(pdf_reader::sha256(key_salt), std::string(16, '\0'), file_key);
    parameters.crypt_filters["StdCF"] = {"AESV3", 32};
    parameters.stream_filter = parameters.string_filter = "StdCF";
    const auto opened = pdf_reader::StandardSecurityHandler::open(parameters, "");
    // std::get throws if open returned anything but a handler, which ends the run there.
    const auto& handler = std::get<pdf_reader::StandardSecurityHandler>(opened);
    const std::string data(std::size_t{64} << 20, 'x');
    std::size_t plain_size = 0;
    // Only the decryption of 64 MiB as object 1, generation 0 is timed; building the handler above
    // is not.
    const double time = milliseconds([&] { plain_size = handler.decrypt_stream(1, 0, data).size(); });
    std::printf("AES-256: %zu MB in %.1f ms\n", plain_size >> 20, time);
}

}  // namespace

int main() {
    bench_bomb();
    bench_flate_throughput();
    bench_decryption();
}
