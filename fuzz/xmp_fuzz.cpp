// Parses arbitrary bytes as the decoded data of a Metadata stream, then runs the schema and
// identification rules over the record. Checks that a refusal always says why, that the
// first-value facts agree with their lists, and that every recorded code has its rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_parser.hpp"
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"

using namespace zezav_ivoridovid;

namespace {

// Real packets are a few kilobytes; larger inputs only slow the run down.
constexpr std::size_t max_input_size = 1 << 20;

void require(bool condition) {
    if (!condition) std::abort();
}

bool codes_within(const std::set<std::uint8_t>& codes, std::uint8_t low, std::uint8_t high) {
    return codes.empty() || (*codes.begin() >= low && *codes.rbegin() <= high);
}

bool all_braced(const std::set<std::string>& entries) {
    for (const std::string& entry : entries) {
        if (entry.empty() || entry.front() != '{' || entry.find('}') == std::string::npos) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > max_input_size) return 0;
    auto parsed = parse_xmp(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        require(!parsed.error().empty());
        return 0;
    }
    const XmpMetadata& metadata = parsed.value();
    require(metadata.first_pdfaid_part.has_value() == !metadata.pdfaid_parts.empty());
    require(metadata.first_pdfaid_conformance.has_value() == !metadata.pdfaid_conformances.empty());
    require(metadata.has_title || metadata.titles.empty());
    require(codes_within(metadata.identification_prefix_issues, 4, 7));
    require(codes_within(metadata.pdfua_identification_prefix_issues, 3, 5));
    require(all_braced(metadata.undefined_predefined_properties) && all_braced(metadata.predefined_value_type_mismatches));
    require(all_braced(metadata.undefined_extension_properties) && all_braced(metadata.extension_value_type_mismatches));

    DocumentFacts document;
    document.xmp = std::move(parsed).value();
    const InspectionSummary inspections;
    std::size_t failure_count = 0;
    for (const ValidationProfile profile : {ValidationProfile::PdfA1b, ValidationProfile::PdfA2b}) {
        Failures failures(profile);
        const RuleInputs inputs{document, inspections, profile, std::nullopt};
        validate_xmp_schema_rules(inputs, failures);
        validate_pdfa_identification_prefixes(inputs, failures);
        failure_count += failures.size();
    }
    const XmpMetadata& xmp = *document.xmp;
    const std::size_t listed = !xmp.undefined_predefined_properties.empty() + !xmp.predefined_value_type_mismatches.empty() +
                               !xmp.undefined_extension_properties.empty() + !xmp.extension_value_type_mismatches.empty() +
                               xmp.extension_schema_issues.size();
    require(failure_count >= 2 * listed);
    return 0;
}
