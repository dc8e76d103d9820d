/*
 * Finds DeviceN arrays anywhere in the document's indirect objects and records each one with the
 * holding object as owner and no location or page. References are not followed by the walk itself;
 * each indirect object is reached through its own id.
 */
#include "zezav_ivoridovid/icc_based/devicen_object_walk.hpp"

#include <utility>
#include <vector>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"

namespace zezav_ivoridovid::icc_based {

std::optional<PdfError> inspect_devicen_objects(const pdf_reader::Document& document, const SafetyLimits& limits,
                                                DeviceNFindings& findings) {
    for (const pdf_reader::ObjectId& id : document.object_ids()) {
        const std::optional<pdf_reader::Object> object = document.object(id);
        // Ids whose object cannot be read are skipped.
        if (!object) continue;
        const PdfObjectId owner = to_pdf_object_id(id);
        // An explicit stack: direct nesting is as deep as the file makes it.
        std::vector<const pdf_reader::Object*> pending{&*object};
        while (!pending.empty()) {
            // The pointers refer into object, which lives until this id's walk ends.
            const pdf_reader::Object* current = pending.back();
            pending.pop_back();
            if (const pdf_reader::Array* array = current->as_array()) {
                if (!array->empty() && array->front().is_name("DeviceN")) {
                    auto facts = devicen_facts(document, *array, limits.max_reference_depth);
                    // The first resolution error ends the walk; findings recorded before it stay
                    // in findings.
                    if (!facts) return std::move(facts).error();
                    record_devicen(facts.value(), std::nullopt, owner, std::nullopt, findings);
                }
                // Elements are pushed in reverse so they pop in array order. The elements of a
                // DeviceN array are walked too.
                for (auto element = array->rbegin(); element != array->rend(); ++element) pending.push_back(&*element);
            } else if (const pdf_reader::Dictionary* dictionary = current->dictionary_or_stream_dictionary()) {
                for (const auto& entry : *dictionary) pending.push_back(&entry.value);
            }
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::icc_based
