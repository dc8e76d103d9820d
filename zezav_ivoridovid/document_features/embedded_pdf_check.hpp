#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// Whether the bytes of an embedded file are a valid PDF/A-1 or PDF/A-2 document. The
// validation is handed in by the pipeline, so that the inspections do not depend on it. Every
// nested run has the run's own limits, and all the runs below one input share one budget: they
// nest at most `max_nesting` deep and read at most `max_input_size` bytes together, so a file
// that embeds itself, or one embedded file many times over, ends as "not valid" rather than
// running without end.
class EmbeddedPdfCheck {
public:
    // True when `bytes` validate as compliant under `profile`; `nested` checks the files they
    // embed in turn. A run that fails with an error is not compliant.
    using Validate = bool (*)(std::string_view bytes, ValidationProfile profile, const SafetyLimits& limits,
                              const EmbeddedPdfCheck& nested);

    static constexpr std::size_t max_nesting = 4;

    // The check for the files a run's input embeds.
    EmbeddedPdfCheck(Validate validate, const SafetyLimits& limits);
    // A check that validates nothing, so that every embedded file is invalid: for inspections
    // run outside the pipeline.
    static EmbeddedPdfCheck without_validation();

    // The bytes begin with "%PDF-" and validate as PDF/A-1b, or else as PDF/A-2b.
    bool is_pdfa_1_or_2(std::string_view bytes) const;
    // The bytes begin with "%PDF-2." and validate as PDF/A-4: no earlier PDF version can be one.
    bool is_pdfa4(std::string_view bytes) const;

private:
    bool validates_as(std::string_view bytes, std::initializer_list<ValidationProfile> profiles) const;

    struct Budget {
        std::uint64_t bytes_left;
    };

    Validate validate_ = nullptr;
    SafetyLimits limits_;
    std::shared_ptr<Budget> budget_;
    std::size_t nesting_ = 0;  // of the runs this check starts
};

}  // namespace zezav_ivoridovid
