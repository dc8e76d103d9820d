#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/metadata/xmp_metadata.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// The first 20 bytes of an ICC profile, as far as the rules read them.
struct IccHeader {
    std::string device_class;
    std::string color_space;
    std::uint8_t major_version = 0;
    std::uint8_t minor_version = 0;

    // Nothing for fewer than 20 bytes.
    static std::optional<IccHeader> parse(std::string_view bytes);
    bool conforms_to_pdfa_1_input_profile() const;
    bool conforms_to_pdfa_2_input_profile() const;

    friend bool operator==(const IccHeader&, const IccHeader&) = default;
};

struct OutputIntentSummary {
    bool is_dictionary = false;
    std::optional<std::string> subtype;  // the /S name, when present
    bool has_dest_output_profile_ref = false;
    bool has_dest_output_profile = false;
    bool dest_output_profile_is_stream = false;
    std::optional<PdfObjectId> dest_output_profile_id;
    std::optional<IccHeader> icc_header;
    std::optional<std::string> decoding_problem;  // the decoder's reason when the profile stream cannot be decoded
};

struct OutputIntentsSummary {
    std::vector<OutputIntentSummary> intents;
    std::vector<std::optional<PdfObjectId>> destination_profile_ids;
};

// Facts of a prepared document: every rule reads them and the report keeps them.
struct DocumentFacts {
    std::optional<std::int64_t> encryption_p;
    std::string version;
    OutputIntentsSummary output_intents;
    std::vector<std::string> trailer_keys;
    std::optional<std::vector<std::string>> trailer_id;
    std::optional<XmpMetadata> xmp;
    std::optional<std::string> xmp_error;
    std::map<std::string, std::string> info;
    std::size_t page_count = 0;
    std::size_t font_count = 0;
    std::size_t embedded_font_count = 0;
    std::size_t object_count = 0;
    std::optional<PdfObjectId> encryption_id;
    std::optional<PdfObjectId> catalog_id;
    std::optional<PdfObjectId> info_id;  // when the trailer's /Info is a reference
    std::optional<PdfObjectId> metadata_id;
    bool encrypted = false;
    // Encrypted, and the reader could not decrypt it: only the trailer facts are gathered.
    bool facts_withheld = false;
    bool catalog_resolved = false;
    bool metadata_present = false;
    bool metadata_is_stream = false;
    bool metadata_type_ok = false;
    bool metadata_subtype_ok = false;
    bool metadata_has_filter = false;
};

}  // namespace zezav_ivoridovid
