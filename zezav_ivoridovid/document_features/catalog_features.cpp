/*
 * Records the catalog-level findings into a DocumentFeatureSummary for the rule pass to report
 * later. inspect_catalog_features sets the flags for optional content and embedded files. It
 * checks the trailer's /Info through inspect_info_dictionary. It resolves /Names, /Perms and
 * /AcroForm through resolved_dictionary. When /Perms holds /DocMDP, it scans the whole object
 * table with inspect_signature_references. Every resolution uses the reference depth limit, and
 * the first resolution error ends the inspection at once, leaving the later summary fields unset.
 */
#include "zezav_ivoridovid/document_features/catalog_features.hpp"

#include <utility>

#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::document_features {
namespace {

namespace rules = document_feature_rules;

// The entry resolved to a dictionary or a stream's dictionary; nullptr for anything else.
struct ResolvedDictionary {
    std::optional<pdf_reader::Object> object;
    // Accepts both a plain dictionary and a stream's dictionary, so a holder entry of either kind
    // can be inspected the same way.
    const pdf_reader::Dictionary* get() const { return object ? object->dictionary_or_stream_dictionary() : nullptr; }
};

Result<ResolvedDictionary, PdfError> resolved_dictionary(const pdf_reader::Document& document,
                                                         const pdf_reader::Dictionary& holder, std::string_view key,
                                                         const SafetyLimits& limits) {
    auto resolved = resolve_optional(document, holder.get(key), limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    return ResolvedDictionary{std::move(resolved).value()};
}

bool needs_rendering(const pdf_reader::Dictionary& catalog) {
    const pdf_reader::Object* value = catalog.find("NeedsRendering");
    // An absent or null entry means the flag is unset. Any other value counts unless as_boolean()
    // compares equal to false.
    return value && !value->is_null() && value->as_boolean() != false;
}

// A signature reference may not carry digest keys under DocMDP: every indirect dictionary with
// a /Reference array is a signature whose references are examined.
std::optional<PdfError> inspect_signature_references(const pdf_reader::Document& document, const SafetyLimits& limits,
                                                     std::vector<RuleFailure>& findings) {
    // Every object in the document is examined, not only those reachable from the catalog. An
    // object that is not a dictionary, or that has no /Reference key, is passed over.
    for (const pdf_reader::ObjectId id : document.object_ids()) {
        const auto object = document.object(id);
        const pdf_reader::Dictionary* signature = object ? object->as_dictionary() : nullptr;
        if (!signature || !signature->contains("Reference")) continue;
        auto references = resolve_optional(document, signature->get("Reference"), limits.max_reference_depth);
        if (!references) return std::move(references).error();
        const pdf_reader::Array* array = references.value() ? references.value()->as_array() : nullptr;
        if (!array) continue;
        // Each element that resolves to a dictionary with any of the three digest keys adds its
        // own finding, so two such elements in one signature give two findings with the same
        // object id.
        for (const pdf_reader::Object& element : *array) {
            auto reference = resolve_optional(document, element, limits.max_reference_depth);
            if (!reference) return std::move(reference).error();
            const pdf_reader::Dictionary* dictionary = reference.value() ? reference.value()->as_dictionary() : nullptr;
            if (dictionary && (contains_key(*dictionary, "DigestLocation") || contains_key(*dictionary, "DigestMethod") ||
                               contains_key(*dictionary, "DigestValue")))
                findings.push_back({std::string(wording(document_feature_rules::signature_reference.message, 0)),
                                    to_pdf_object_id(id)});
        }
    }
    return std::nullopt;
}

// PDF/A-4 admits the document information dictionary only beside page-piece data, whose
// modification dates it keeps, and then only /ModDate.
std::optional<PdfError> inspect_info_dictionary(const pdf_reader::Document& document,
                                                const pdf_reader::Dictionary& catalog, const SafetyLimits& limits,
                                                std::vector<RuleFailure>& findings) {
    const pdf_reader::Object& entry = document.trailer().get("Info");
    auto info = resolve_optional(document, entry, limits.max_reference_depth);
    if (!info) return std::move(info).error();
    const pdf_reader::Dictionary* dictionary = info.value() ? info.value()->as_dictionary() : nullptr;
    // An /Info that is missing or is not a dictionary produces no finding at all.
    if (!dictionary) return std::nullopt;
    const auto reference = entry.as_reference();
    const std::optional<PdfObjectId> id = reference ? std::optional(to_pdf_object_id(*reference)) : std::nullopt;
    // Without /PieceInfo, the dictionary as a whole is one finding, using wording 0.
    if (!contains_key(catalog, "PieceInfo")) {
        findings.push_back({std::string(wording(rules::info_dictionary.message, 0)), id});
        return std::nullopt;
    }
    // With /PieceInfo present, each key other than /ModDate that has a non-null value is reported
    // on its own, using wording 1. For example, an /Info holding /ModDate and /Title gives one
    // finding that names Title.
    for (const auto& [key, value] : *dictionary) {
        if (key != "ModDate" && !value.is_null())
            findings.push_back({filled(rules::info_dictionary.message, 1, {key}), id});
    }
    return std::nullopt;
}

}  // namespace

std::optional<PdfError> inspect_catalog_features(const pdf_reader::Document& document,
                                                 const pdf_reader::Dictionary& catalog, const SafetyLimits& limits,
                                                 DocumentFeatureSummary& summary) {
    const auto id = summary.catalog_id;
    summary.has_oc_properties = contains_key(catalog, "OCProperties");
    // /Info is checked before the /Names, /Perms and /AcroForm lookups, so a depth error here
    // leaves all of those untouched.
    if (auto error = inspect_info_dictionary(document, catalog, limits, summary.info_dictionary)) return error;
    if (contains_key(catalog, "Requirements"))
        summary.catalog_requirements.push_back({std::string(rules::catalog_requirements.message), id});

    auto names = resolved_dictionary(document, catalog, "Names", limits);
    if (!names) return std::move(names).error();
    if (const pdf_reader::Dictionary* dictionary = names.value().get()) {
        // This flag is written only when /Names resolves to a dictionary.
        summary.names_has_embedded_files = contains_key(*dictionary, "EmbeddedFiles");
        if (contains_key(*dictionary, "AlternatePresentations"))
            summary.alternate_presentations.push_back({std::string(rules::alternate_presentations.message), id});
    }
    if (needs_rendering(catalog))
        summary.needs_rendering.push_back({std::string(rules::needs_rendering.message), id});

    auto perms = resolved_dictionary(document, catalog, "Perms", limits);
    if (!perms) return std::move(perms).error();
    if (const pdf_reader::Dictionary* dictionary = perms.value().get()) {
        for (const auto& entry : *dictionary) {
            // At most one finding is added: the loop stops at the first key that is neither /UR3
            // nor /DocMDP.
            if (entry.key != "UR3" && entry.key != "DocMDP") {
                summary.perms_entries.push_back({std::string(rules::perms_entries.message), id});
                break;
            }
        }
        // The object-table scan runs only when /Perms itself resolves to a dictionary holding
        // /DocMDP.
        if (contains_key(*dictionary, "DocMDP")) {
            if (auto error = inspect_signature_references(document, limits, summary.signature_references)) return error;
        }
    }

    auto acro_form = resolved_dictionary(document, catalog, "AcroForm", limits);
    if (!acro_form) return std::move(acro_form).error();
    // An /AcroForm that does not resolve to a dictionary is treated like one without /XFA.
    if (const pdf_reader::Dictionary* dictionary = acro_form.value().get(); dictionary && contains_key(*dictionary, "XFA"))
        summary.acroform_xfa.push_back({std::string(rules::acroform_xfa.message), id});
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::document_features
