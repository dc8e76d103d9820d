#pragma once

#include <optional>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// The signature dictionaries that break a signature rule, each naming the signature dictionary
// (or, for one written directly into its field, the field) when it is an indirect object.
// Lists are in ascending object-id order, direct dictionaries last.
struct SignatureFindings {
    using Signatures = std::vector<std::optional<PdfObjectId>>;
    Signatures byte_range_not_covering;
    Signatures without_certificate;  // unreadable signatures too
    Signatures wrong_signer_count;
};

}  // namespace zezav_ivoridovid
