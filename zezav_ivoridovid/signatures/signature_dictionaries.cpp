/*
 * Gathers a document's signature dictionaries from the object table and from the catalog, keeping
 * each indirect one once. SignatureCollection holds the document, limits and reference depth used
 * by every lookup. add_typed_dictionaries scans objects whose /Type is Sig, add_catalog_signatures
 * follows /Perms /DocMDP and walks the AcroForm fields, and take moves the result out. Indirect
 * dictionaries sit in a map keyed by object id, so one found both ways is kept once and comes out
 * in ascending id order; direct ones sit in a vector with their owner's id. The first error stops
 * the collection.
 */
#include "zezav_ivoridovid/signatures/signature_dictionaries.hpp"

#include <map>
#include <utility>

#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/forms/form_field_walk.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"

namespace zezav_ivoridovid::signatures {
namespace {

class SignatureCollection {
public:
    SignatureCollection(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits), depth_(limits.max_reference_depth) {}

    // A value that resolves to a dictionary is a signature; `owner` names a direct one.
    std::optional<PdfError> add(const pdf_reader::Object& value, std::optional<PdfObjectId> owner) {
        // Missing, null or non-dictionary values are skipped without error.
        auto resolved = resolve_optional(document_, value, depth_);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value() || !resolved.value()->is_dictionary()) return std::nullopt;
        const pdf_reader::Dictionary& dictionary = *resolved.value()->as_dictionary();
        // The key comes from the unresolved value: a reference keys the map by its target.
        // try_emplace keeps the first dictionary stored under an id, so repeats are dropped.
        if (const auto reference = value.as_reference()) {
            indirect_.try_emplace(to_pdf_object_id(*reference), dictionary);
        } else {
            direct_.push_back({dictionary, owner});
        }
        return std::nullopt;
    }

    std::optional<PdfError> add_typed_dictionaries() {
        for (const pdf_reader::ObjectId reader_id : document_.object_ids()) {
            const auto object = document_.object(reader_id);
            if (!object || !object->is_dictionary()) continue;
            auto type = resolved_name(document_, *object->as_dictionary(), "Type", depth_);
            if (!type) return std::move(type).error();
            if (type.value() == "Sig") indirect_.try_emplace(to_pdf_object_id(reader_id), *object->as_dictionary());
        }
        return std::nullopt;
    }

    std::optional<PdfError> add_catalog_signatures() {
        auto catalog = resolve_catalog(document_, limits_);
        if (!catalog) return std::move(catalog).error();
        const pdf_reader::Dictionary* root = catalog.value().dictionary();
        // A document without a catalog dictionary simply has no signatures from this route.
        if (root == nullptr) return std::nullopt;
        auto perms = resolve_optional(document_, root->get("Perms"), depth_);
        if (!perms) return std::move(perms).error();
        if (perms.value() && perms.value()->is_dictionary()) {
            // A /DocMDP written directly into /Perms is credited to the catalog's root object.
            if (auto error = add(perms.value()->as_dictionary()->get("DocMDP"), catalog.value().root_id)) return error;
        }
        auto acro_form = resolve_optional(document_, root->get("AcroForm"), depth_);
        if (!acro_form) return std::move(acro_form).error();
        if (!acro_form.value() || !acro_form.value()->is_dictionary()) return std::nullopt;
        return for_each_form_field(document_, *acro_form.value()->as_dictionary(), limits_,
                                   [this](const FormField& field) { return add_field_value(field); });
    }

    // Callable only on an rvalue, since it moves the stored dictionaries out: indirect ones in map
    // order, then direct ones in the order they were added.
    std::vector<SignatureDictionary> take() && {
        std::vector<SignatureDictionary> all;
        for (auto& [id, dictionary] : indirect_) all.push_back({std::move(dictionary), id});
        for (SignatureDictionary& direct : direct_) all.push_back(std::move(direct));
        return all;
    }

private:
    std::optional<PdfError> add_field_value(const FormField& field) {
        const pdf_reader::Object* value = field.field.find("V");
        // Fields with no /V, or a null one, are skipped before /FT is looked up.
        if (value == nullptr || value->is_null()) return std::nullopt;
        auto type = walk_inherited(document_, field.field, "FT", depth_, [](const pdf_reader::Object& found) {
            return std::optional<bool>(found.is_name("Sig"));
        });
        if (!type) return std::move(type).error();
        // Only a found /FT that is the name Sig qualifies; any other result leaves the field out.
        if (type.value() != true) return std::nullopt;
        return add(*value, field.id);
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    std::size_t depth_;
    std::map<PdfObjectId, pdf_reader::Dictionary> indirect_;
    std::vector<SignatureDictionary> direct_;
};

}  // namespace

Result<std::vector<SignatureDictionary>, PdfError> collect_signature_dictionaries(const pdf_reader::Document& document,
                                                                                 const SafetyLimits& limits) {
    SignatureCollection collection(document, limits);
    // Typed objects are added before the catalog routes, so for an id reached both ways the
    // object-table entry is the one kept.
    if (auto error = collection.add_typed_dictionaries()) return std::move(*error);
    if (auto error = collection.add_catalog_signatures()) return std::move(*error);
    return std::move(collection).take();
}

}  // namespace zezav_ivoridovid::signatures
