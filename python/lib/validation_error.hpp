#pragma once

#include "python/lib/python_api.hpp"
#include "zezav_ivoridovid/error/error.hpp"

namespace revod {

// _revod.ValidationError: a direct subclass of Exception whose one argument is the text of
// the run's error; its declared_profiles names the profiles of a document that claims both a
// PDF/A and a PDF/UA profile (empty otherwise).
bool create_validation_error_class();
PyObject* validation_error_class();

// Sets _revod.ValidationError for `error`; always returns nullptr.
PyObject* raise_validation_error(const zezav_ivoridovid::ValidationError& error);

}  // namespace revod
