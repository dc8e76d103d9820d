/*
 * Walks every object in the table once, depth first through arrays and dictionaries (a stream's
 * dictionary included). On that single pass it records each dictionary with an /EF key as an
 * embedded file specification, and it notes what every /AF value names. Association is settled
 * only after the whole table is scanned, because an /AF entry may sit in an object met after the
 * specification. A specification that is itself a table object is matched by its id; one written
 * inside another object is matched by its dictionary's address. The first ReferenceDepth error
 * ends the scan and discards what was found.
 */
#include "zezav_ivoridovid/document_features/file_spec_scan.hpp"

#include <set>
#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid::document_features {
namespace {

class FileSpecScan {
public:
    FileSpecScan(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits) {}

    // Specifications come out in the order object_ids yields them, and each keeps associated false
    // until the loop below sets it.
    Result<std::vector<EmbeddedFileSpec>, PdfError> run() {
        for (const pdf_reader::ObjectId id : document_.object_ids()) {
            if (auto object = document_.object(id)) {
                // An error from any object aborts the run, and the specifications gathered so far
                // are dropped.
                if (auto error = scan(*object, to_pdf_object_id(id))) return std::move(*error);
            }
        }
        for (EmbeddedFileSpec& spec : specs_)
            spec.associated = spec.id ? associated_ids_.contains(to_reader_id(*spec.id))
                                      : associated_direct_.contains(spec.dictionary);
        return std::move(specs_);
    }

private:
    // The values written inside one table object, depth first; references are not followed,
    // as the objects they name are scanned in their turn.
    std::optional<PdfError> scan(const pdf_reader::Object& object, PdfObjectId id) {
        std::vector<const pdf_reader::Object*> pending{&object};
        while (!pending.empty()) {
            const pdf_reader::Object* value = pending.back();
            pending.pop_back();
            if (const pdf_reader::Array* array = value->as_array()) {
                // Pushing in reverse makes the elements pop, and so be visited, in written order.
                for (auto element = array->rbegin(); element != array->rend(); ++element) pending.push_back(&*element);
                continue;
            }
            const pdf_reader::Dictionary* dictionary = value->dictionary_or_stream_dictionary();
            if (!dictionary) continue;
            if (contains_key(*dictionary, "EF"))
                specs_.push_back({object, dictionary, value == &object ? std::optional(id) : std::nullopt});
            if (dictionary->contains("AF")) {
                if (auto error = collect_associated(dictionary->get("AF"))) return error;
            }
            const auto& entries = dictionary->entries();
            // Every value is walked, including those under /EF and /AF, so a specification written
            // inline in an /AF array is itself found as a specification.
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) pending.push_back(&entry->value);
        }
        return std::nullopt;
    }

    // An /AF value: a reference, or an array of references and of specifications written in it.
    std::optional<PdfError> collect_associated(const pdf_reader::Object& value) {
        // A direct reference is recorded before resolving, so the /AF target's own id counts
        // whatever it resolves to.
        if (const auto reference = value.as_reference()) associated_ids_.insert(*reference);
        auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Array* array = resolved.value()->as_array();
        if (!array) return std::nullopt;
        // Elements are not resolved: a reference is kept by id and an inline dictionary by
        // address. A resolved /AF value that is not an array adds nothing beyond its own
        // reference.
        for (const pdf_reader::Object& element : *array) {
            if (const auto reference = element.as_reference()) associated_ids_.insert(*reference);
            if (const pdf_reader::Dictionary* spec = element.dictionary_or_stream_dictionary())
                associated_direct_.insert(spec);
        }
        return std::nullopt;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    std::vector<EmbeddedFileSpec> specs_;
    std::set<pdf_reader::ObjectId> associated_ids_;
    // Specifications written into /AF arrays, by address: objects share their nodes, so the
    // same dictionary is met again when the scan reaches it.
    std::set<const pdf_reader::Dictionary*> associated_direct_;
};

}  // namespace

Result<std::vector<EmbeddedFileSpec>, PdfError> find_embedded_file_specs(const pdf_reader::Document& document,
                                                                         const SafetyLimits& limits) {
    return FileSpecScan(document, limits).run();
}

}  // namespace zezav_ivoridovid::document_features
