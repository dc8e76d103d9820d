#pragma once

#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// The profile the document's XMP identification declares. The result may be a profile that
// cannot be validated (PDF/A-4, PDF/UA-2); admission judges that.
Result<ValidationProfile> declared_profile(const DocumentFacts& document);

}  // namespace zezav_ivoridovid
