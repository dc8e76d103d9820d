#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pdf_reader {

// Output buffer of one decoding step. It refuses to grow beyond the cap, so
// hostile input costs at most the cap in memory and time, whatever it claims.
class CappedOutput {
public:
    explicit CappedOutput(std::size_t cap) : cap_(cap) {}

    // Each returns false, and appends nothing, when the cap would be exceeded.
    bool append(std::string_view bytes) {
        if (bytes.size() > room()) return false;
        data_.append(bytes);
        return true;
    }
    bool push_back(char byte) {
        if (room() == 0) return false;
        data_.push_back(byte);
        return true;
    }
    bool append_repeated(char byte, std::size_t count) {
        if (count > room()) return false;
        data_.append(count, byte);
        return true;
    }

    std::size_t size() const { return data_.size(); }
    std::size_t room() const { return cap_ - data_.size(); }
    std::string take() { return std::move(data_); }

private:
    std::size_t cap_;
    std::string data_;
};

}  // namespace pdf_reader
