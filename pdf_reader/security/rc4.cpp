/*
 * Implements RC4 as one symmetric call: key scheduling over a 256-entry permutation, then each
 * data byte XORed with the next keystream byte, so the same function encrypts and decrypts. An
 * empty key returns the data unchanged.
 */
#include "pdf_reader/security/rc4.hpp"

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace pdf_reader {

std::string rc4(std::string_view key, std::string_view data) {
    if (key.empty()) return std::string(data);
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        // i % key.size() repeats a short key; bytes past the 256th of a longer key are never read.
        j = static_cast<std::uint8_t>(j + state[i] + static_cast<std::uint8_t>(key[i % key.size()]));
        std::swap(state[i], state[j]);
    }
    std::string output(data);
    std::uint8_t i = 0;
    j = 0;
    for (char& byte : output) {
        ++i;
        j = static_cast<std::uint8_t>(j + state[i]);
        std::swap(state[i], state[j]);
        byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ state[static_cast<std::uint8_t>(state[i] + state[j])]);
    }
    return output;
}

}  // namespace pdf_reader
