/*
 * A missing profile or an implemented one is admitted; any other profile yields a
 * ProfileNotImplemented error that carries it.
 */
#include "zezav_ivoridovid/validation/admission.hpp"

namespace zezav_ivoridovid {

std::optional<ValidationError> admission_error(std::optional<ValidationProfile> profile) {
    if (!profile || is_implemented(*profile)) return std::nullopt;
    return ValidationError{ValidationError::ProfileNotImplemented{*profile}};
}

}  // namespace zezav_ivoridovid
