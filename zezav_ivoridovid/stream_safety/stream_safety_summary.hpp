#pragma once

#include <string>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/signatures/signature_findings.hpp"

namespace zezav_ivoridovid {

// A stream whose dictionary points at data outside the file.
struct StreamFailure {
    std::vector<std::string> keys;  // present ones of F, FFilter, FDecodeParms, in that order
    PdfObjectId id;

    friend bool operator==(const StreamFailure&, const StreamFailure&) = default;
};

// The physical form of the streams and of the file, as measured from the object model, the
// input bytes and the raw syntax scan. Lists are in ascending object-id order.
struct StreamSafetySummary {
    std::vector<StreamFailure> external_data_streams;
    std::vector<PdfObjectId> lzw_filter_streams;
    std::vector<PdfObjectId> non_pdfa2_filter_streams;  // a filter outside the later profiles' set
    std::vector<PdfObjectId> xref_streams;               // streams whose /Type is XRef
    std::vector<PdfObjectId> length_mismatch_streams;
    std::vector<PdfObjectId> eol_violation_streams;
    SignatureFindings signatures;
    bool xref_stream_loaded = false;  // the reader took the newest cross-reference data from a stream
    bool hex_string_odd_length = false;
    bool hex_string_invalid_character = false;
    bool xref_subsection_spacing_invalid = false;
    bool xref_eol_invalid = false;
    bool indirect_object_syntax_invalid = false;
};

}  // namespace zezav_ivoridovid
