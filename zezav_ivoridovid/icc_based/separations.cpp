/*
 * Checks that every Separation colour space naming the same colorant agrees on its alternate space
 * and tint transform. It does this by walking colour-space objects, and the collector is meant to
 * be reused across every space of a document. `first_`, `visited_` and `walked_spaces_` persist
 * between `collect` calls, so the first array met for a name is the reference for all later ones.
 * Each later mismatch appends one finding tagged with the page being walked. `take` then moves the
 * findings out.
 */
#include "zezav_ivoridovid/icc_based/separations.hpp"

#include "zezav_ivoridovid/content/retained_findings.hpp"
#include "zezav_ivoridovid/icc_based/color_space_rules.hpp"
#include "zezav_ivoridovid/model/pdf_text.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::icc_based {

std::optional<PdfError> SeparationCollector::collect(const pdf_reader::Object& space,
                                                     std::optional<std::size_t> page) {
    page_ = page;
    const void* node = space.as_array();
    if (node == nullptr) node = space.dictionary_or_stream_dictionary();
    // A direct array or dictionary is identified by its address, so the same direct space recorded
    // at several places is walked once; objects with neither form, such as a bare name, are always
    // walked.
    if (node != nullptr && !walked_spaces_.insert(node).second) return std::nullopt;
    return walk(space, 0);
}

std::optional<PdfError> SeparationCollector::walk(const pdf_reader::Object& object, std::size_t depth) {
    // The depth grows with every nested array and dictionary as well as with each followed
    // reference, so deep direct nesting also hits this limit.
    if (depth > limits_.max_reference_depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
    if (const auto id = object.as_reference()) {
        // A reference already followed, in this or any earlier `collect` call, is skipped; this
        // ends cycles and keeps a shared space from being walked again for another page.
        if (!visited_.insert(*id).second) return std::nullopt;
        const auto target = document_.object(*id);
        // A reference that does not resolve is ignored rather than reported.
        if (!target) return std::nullopt;
        return walk(*target, depth + 1);
    }
    if (const pdf_reader::Array* array = object.as_array()) {
        // The size check guarantees indices 1 to 3 exist, so `check_separation` can read the name,
        // the alternate and the tint transform unchecked.
        if (array->size() > 3 && array->front().is_name("Separation") && (*array)[1].is_name()) {
            if (auto error = check_separation(*array)) return error;
        }
        // Elements are walked even after a Separation was checked, so Separation arrays nested
        // inside an alternate space or elsewhere are also found.
        for (const pdf_reader::Object& element : *array) {
            if (auto error = walk(element, depth + 1)) return error;
        }
        return std::nullopt;
    }
    if (const pdf_reader::Dictionary* dictionary = object.dictionary_or_stream_dictionary()) {
        // Only the values are walked; keys never matter here.
        for (const auto& [key, value] : *dictionary) {
            if (auto error = walk(value, depth + 1)) return error;
        }
    }
    return std::nullopt;
}

std::optional<PdfError> SeparationCollector::check_separation(const pdf_reader::Array& array) {
    const std::string name = decode_pdf_string_text(*array[1].as_name());
    // Copies of the alternate and tint transform are stored only for the first occurrence of a
    // name; a repeat finds the stored pair and compares against it.
    const auto [first, inserted] = first_.try_emplace(name, array[2], array[3]);
    if (inserted) return std::nullopt;
    // An equivalence check that fails returns its error, which stops the whole walk.
    auto same_alternate = equivalent_(first->second.first, array[2]);
    if (!same_alternate) return std::move(same_alternate).error();
    bool same = same_alternate.value();
    // The tint transform is compared only when the alternates match, since either difference
    // already gives the same finding.
    if (same) {
        auto same_transform = equivalent_(first->second.second, array[3]);
        if (!same_transform) return std::move(same_transform).error();
        same = same_transform.value();
    }
    if (!same) {
        // The finding carries no object id, only the page of the `collect` call in progress.
        append_retained(findings_,
                        RuleFailure{filled(color_space_rules::separation_consistency.message, {name}), std::nullopt,
                                    page_});
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::icc_based
