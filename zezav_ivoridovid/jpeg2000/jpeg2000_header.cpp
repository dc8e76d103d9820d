/*
 * Chooses the reader by the first two bytes: a bare codestream starts with the SOC marker FF 4F,
 * and anything else is treated as JP2 boxes.
 */
#include "zezav_ivoridovid/jpeg2000/jpeg2000_header.hpp"

namespace zezav_ivoridovid::jpeg2000 {

Jpeg2000Facts read_jpeg2000_facts(std::string_view data) {
    if (data.starts_with("\xFF\x4F")) return read_codestream_size(data);
    return parse_jp2_boxes(data);
}

}  // namespace zezav_ivoridovid::jpeg2000
