/*
 * Gathers the embedded-file findings of a document into a DocumentFeatureSummary. One
 * EmbeddedFileInspection holds the document, limits, nested PDF check and summary for a run.
 * inspect_name_tree walks the catalog's /Names /EmbeddedFiles tree and records what
 * file_spec::inspect reports. inspect_file_specs then visits each specification from
 * find_embedded_file_specs, recording /F and /UF gaps, /AFRelationship, /AF association, and each
 * /EF stream's MIME subtype and PDF/A validity. Validity is cached per stream object for the life
 * of the inspection, and any resolution or walk error stops the run and is returned.
 */
#include "zezav_ivoridovid/document_features/embedded_files.hpp"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"
#include "zezav_ivoridovid/document_features/file_spec_scan.hpp"
#include "zezav_ivoridovid/document_features/mime_type.hpp"
#include "zezav_ivoridovid/file_spec/file_spec_inspection.hpp"
#include "zezav_ivoridovid/name_tree/name_tree_walk.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid::document_features {
namespace {

namespace rules = document_feature_rules;

class EmbeddedFileInspection {
public:
    EmbeddedFileInspection(const pdf_reader::Document& document, const SafetyLimits& limits,
                           const EmbeddedPdfCheck& embedded, DocumentFeatureSummary& summary)
        : document_(document), limits_(limits), embedded_(embedded), summary_(summary) {}

    // Records nothing when the catalog has no /Names, when /Names resolves to neither a dictionary
    // nor a stream, or when it lacks /EmbeddedFiles. Only a resolution error is returned.
    std::optional<PdfError> inspect_name_tree(const pdf_reader::Dictionary& catalog) {
        auto names = resolve_optional(document_, catalog.get("Names"), limits_.max_reference_depth);
        if (!names) return std::move(names).error();
        const pdf_reader::Dictionary* dictionary =
            names.value() ? names.value()->dictionary_or_stream_dictionary() : nullptr;
        if (!dictionary || !dictionary->contains("EmbeddedFiles")) return std::nullopt;
        return walk_name_tree(document_, dictionary->get("EmbeddedFiles"), limits_,
                              [&](const pdf_reader::Object& value) -> std::optional<PdfError> {
                                  // Each value of the tree goes to file_spec::inspect. An empty
                                  // result records nothing, and a failure found is moved into
                                  // embedded_file_entries in walk order.
                                  auto found = file_spec::inspect(document_, value,
                                                                  "file specification in the EmbeddedFiles name tree",
                                                                  limits_.max_reference_depth);
                                  if (!found) return std::move(found).error();
                                  if (found.value()) summary_.embedded_file_entries.push_back(std::move(*found.value()));
                                  return std::nullopt;
                              });
    }

    // Every specification that find_embedded_file_specs yields is inspected in turn. The first
    // error stops the loop, and the earlier findings are already in the summary by then.
    std::optional<PdfError> inspect_file_specs() {
        auto specs = find_embedded_file_specs(document_, limits_);
        if (!specs) return std::move(specs).error();
        for (const EmbeddedFileSpec& spec : specs.value()) {
            if (auto error = inspect_file_spec(*spec.dictionary, spec.id, spec.associated)) return error;
        }
        return std::nullopt;
    }

private:
    std::optional<PdfError> inspect_file_spec(const pdf_reader::Dictionary& spec, std::optional<PdfObjectId> id,
                                              bool associated) {
        // Tests presence only: /F () with /UF (a.txt) passes here, yet fails the non-empty test
        // below, which resolves each entry.
        if (!contains_key(spec, "F") || !contains_key(spec, "UF"))
            summary_.file_spec_f_uf_pdfa.push_back({"embedded-file specification is missing /F or /UF", id});
        auto has_f = has_non_empty_string_entry(document_, spec, "F", limits_.max_reference_depth);
        if (!has_f) return std::move(has_f).error();
        auto has_uf = has_non_empty_string_entry(document_, spec, "UF", limits_.max_reference_depth);
        if (!has_uf) return std::move(has_uf).error();
        if (!(has_f.value() && has_uf.value()))
            summary_.file_spec_f_uf_pdfua.push_back({"embedded-file specification is missing or has an empty /F or /UF", id});
        // A missing /AFRelationship, or one that does not resolve to a name, is recorded. The
        // association failure comes from the flag the scan supplies.
        auto relationship = resolved_name(document_, spec, "AFRelationship", limits_.max_reference_depth);
        if (!relationship) return std::move(relationship).error();
        if (!relationship.value())
            summary_.af_relationship.push_back({std::string(rules::file_spec_af_relationship.message), id});
        if (!associated)
            summary_.af_association.push_back({std::string(rules::file_spec_association.message), id});

        // Without an /EF dictionary, the specification-level findings stand but no stream is
        // checked.
        auto files = resolve_optional(document_, spec.get("EF"), limits_.max_reference_depth);
        if (!files) return std::move(files).error();
        const pdf_reader::Dictionary* streams = files.value() ? files.value()->as_dictionary() : nullptr;
        if (!streams) return std::nullopt;
        // /F is checked before /UF. A stream named under both keys is validated once through the
        // cache when both entries are references to it.
        for (const std::string_view key : {"F", "UF"}) {
            if (!contains_key(*streams, key)) continue;
            if (auto error = inspect_embedded_stream(streams->get(key), key, id)) return error;
        }
        return std::nullopt;
    }

    std::optional<PdfError> inspect_embedded_stream(const pdf_reader::Object& value, std::string_view key,
                                                    std::optional<PdfObjectId> id) {
        auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        // An entry that is not a stream gets no subtype and a default Validity, so it fails the
        // MIME test and both PDF/A tests.
        const pdf_reader::Stream* stream = resolved.value() ? resolved.value()->as_stream() : nullptr;
        const std::string* subtype = stream ? stream->dictionary().get("Subtype").as_name() : nullptr;
        if (!subtype || !is_mime_type(*subtype))
            summary_.embedded_file_mime.push_back({filled(rules::embedded_file_mime.message, {key}), id});
        // The cache key is the unresolved entry's reference, so an entry that is not a reference
        // is validated again each time it is met.
        const Validity validity = stream ? validity_of(*stream, value.as_reference()) : Validity{};
        if (!validity.pdfa_1_or_2)
            summary_.embedded_file_pdfa.push_back({filled(rules::embedded_file_pdfa.message, {key}), id});
        // For example, a PDF/A-4 attachment fails embedded_file_pdfa but not this test, while a
        // PDF/A-2b attachment passes both.
        if (!validity.pdfa_1_or_2 && !validity.pdfa4)
            summary_.embedded_file_pdfa4.push_back({filled(rules::embedded_file_pdfa4.message, {key}), id});
        return std::nullopt;
    }

    // pdfa4 is set true only when pdfa_1_or_2 is false, so at most one of the two is true.
    struct Validity {
        bool pdfa_1_or_2 = false;
        bool pdfa4 = false;
    };

    // One embedded stream named by several specifications is validated once.
    Validity validity_of(const pdf_reader::Stream& stream, std::optional<pdf_reader::ObjectId> reference) {
        if (reference) {
            if (const auto known = validated_.find(*reference); known != validated_.end()) return known->second;
        }
        // Decoding is capped by max_decoded_stream_size. A failed or cut-off decode leaves both
        // flags false without starting a nested check.
        const pdf_reader::DecodeOutcome decoded = document_.decode(stream, limits_.max_decoded_stream_size);
        Validity validity;
        if (decoded.status == pdf_reader::DecodeStatus::Ok && !decoded.stopped_at) {
            validity.pdfa_1_or_2 = embedded_.is_pdfa_1_or_2(decoded.data);
            // The PDF/A-4 check is skipped once PDF/A-1 or PDF/A-2 has passed, which saves a
            // nested run and its share of the byte budget.
            validity.pdfa4 = !validity.pdfa_1_or_2 && embedded_.is_pdfa4(decoded.data);
        }
        // Negative results are cached as well, so a stream that failed is not decoded again.
        if (reference) validated_.emplace(*reference, validity);
        return validity;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    const EmbeddedPdfCheck& embedded_;
    DocumentFeatureSummary& summary_;
    std::map<pdf_reader::ObjectId, Validity> validated_;
};

}  // namespace

// The name tree is walked before the file specifications, and an error from the walk returns
// before any specification is inspected.
std::optional<PdfError> inspect_embedded_files(const pdf_reader::Document& document,
                                               const pdf_reader::Dictionary& catalog, const SafetyLimits& limits,
                                               const EmbeddedPdfCheck& embedded, DocumentFeatureSummary& summary) {
    EmbeddedFileInspection inspection(document, limits, embedded, summary);
    if (auto error = inspection.inspect_name_tree(catalog)) return error;
    return inspection.inspect_file_specs();
}

}  // namespace zezav_ivoridovid::document_features
