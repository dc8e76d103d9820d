/*
 * Reads JPEG 2000 facts from an image XObject stream and turns them into findings in the XObject
 * summary. read_image_jpeg2000 comes first and yields the facts; record_jpeg2000_findings then
 * appends one entry per broken check, tagged with the object id and page. An image whose first
 * image codec is not JPXDecode yields empty facts.
 */
#include "zezav_ivoridovid/xobject/jpeg2000_image.hpp"

#include <algorithm>
#include <string>

#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

namespace zezav_ivoridovid::xobject {

Result<jpeg2000::Jpeg2000Facts, PdfError> read_image_jpeg2000(const pdf_reader::Document& document,
                                                              const pdf_reader::Stream& image,
                                                              const SafetyLimits& limits) {
    // The decoded-size limit also bounds raw JPX data, since that raw data is exactly what the
    // codec receives.
    const std::size_t limit = limits.max_decoded_stream_size;
    const pdf_reader::Object* filter = image.dictionary().find("Filter");
    // Only a Filter given as that single name takes this shortcut; any other Filter goes through
    // decoding.
    if (filter != nullptr && filter->is_name("JPXDecode")) {
        if (image.data().size() > limit) return PdfError{PdfError::ContentStreamTooLarge{limit}};
        return jpeg2000::read_jpeg2000_facts(image.data());
    }
    // The reader stops before the first image codec and hands back the data as that codec gets it.
    const pdf_reader::DecodeOutcome outcome = document.decode(image, limit);
    if (outcome.status == pdf_reader::DecodeStatus::TooLarge) return PdfError{PdfError::ContentStreamTooLarge{limit}};
    if (outcome.status == pdf_reader::DecodeStatus::Failed) return PdfError{PdfError::Parse{outcome.error}};
    // Any other image codec, or none at all, gives empty facts and therefore no findings.
    if (outcome.stopped_at != "JPXDecode") return jpeg2000::Jpeg2000Facts{};
    return jpeg2000::read_jpeg2000_facts(outcome.data);
}

void record_jpeg2000_findings(const jpeg2000::Jpeg2000Facts& facts, std::optional<PdfObjectId> id,
                              std::optional<std::size_t> page, XObjectSummary& summary) {
    // Unset channels report nothing; for 2 channels the message is filled with "2".
    if (facts.channels && *facts.channels != 1 && *facts.channels != 3 && *facts.channels != 4)
        summary.jpeg2000_channels.push_back(
            {filled(xobject_rules::jpeg2000_channels.message, {std::to_string(*facts.channels)}), id, page});
    // For example, two colour methods with no approximated spec give a finding, while a single
    // method never does.
    if (facts.color_methods.size() > 1 && facts.approximated_color_specs != 1)
        summary.jpeg2000_color_specs.push_back({std::string(xobject_rules::jpeg2000_color_specs.message), id, page});
    // The method is a std::uint8_t, so only 0 and values from 4 to 255 fall outside 1 to 3.
    if (std::ranges::any_of(facts.color_methods, [](std::uint8_t method) { return method < 1 || method > 3; }))
        summary.jpeg2000_color_method.push_back({std::string(xobject_rules::jpeg2000_color_method.message), id, page});
    if (facts.enumerated_color_space == 19u)
        summary.jpeg2000_color_space.push_back({std::string(xobject_rules::jpeg2000_color_space.message), id, page});
    const std::vector<int>& depths = facts.bit_depths;
    const bool out_of_range = std::ranges::any_of(depths, [](int depth) { return depth < 1 || depth > 38; });
    // The pair finder returns the first two neighbours that differ: {8, 8, 16} is flagged, {8, 8,
    // 8} is not, and an empty list flags neither check.
    const bool differing = std::ranges::adjacent_find(depths, std::ranges::not_equal_to{}) != depths.end();
    if (out_of_range || differing)
        summary.jpeg2000_bit_depth.push_back({std::string(xobject_rules::jpeg2000_bit_depth.message), id, page});
}

}  // namespace zezav_ivoridovid::xobject
