/*
 * validate_output_intents runs three independent checks over the output intents gathered in
 * DocumentFacts, each reporting at most one failure. The first judges the ICC profile of each
 * intent that has a profile stream, the second checks whether the indirect destination profiles
 * agree, and the third checks whether a PDF/X intent uses /DestOutputProfileRef.
 * pdfa_output_color_space reads the same intents, keeping the colour space of the last PDF/A one.
 */
#include "zezav_ivoridovid/icc_based/output_intent_rules.hpp"

#include <string_view>

#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

bool has_profile_stream(const OutputIntentSummary& intent) {
    return intent.is_dictionary && intent.dest_output_profile_is_stream;
}

bool defines_pdfa_output_space(const OutputIntentSummary& intent) {
    return intent.subtype == "GTS_PDFA1" || intent.subtype == "GTS_PDFA2" || intent.subtype == "GTS_PDFA3";
}

bool is_accepted_output_profile(const IccHeader& header, ValidationProfile profile) {
    const bool class_ok = header.device_class == "prtr" || header.device_class == "mntr";
    const bool space_ok = header.color_space == "RGB " || header.color_space == "CMYK" || header.color_space == "GRAY";
    // The major version must be below 3 under PDF/A-1 and below 5 otherwise: a 4.2 profile fails
    // PDF/A-1 and passes PDF/A-2. Lab is not an accepted space here.
    const unsigned version_limit = is_pdfa1(profile) ? 3 : 5;
    return class_ok && space_ok && header.major_version < version_limit;
}

std::optional<std::string> output_profile_finding(const OutputIntentSummary& intent, ValidationProfile profile) {
    const Rule& rule = output_intent_rules::profile;
    if (const auto& header = intent.icc_header) {
        if (is_accepted_output_profile(*header, profile)) return std::nullopt;
        return filled(rule.message, 0,
                      {quoted_text(header->device_class), quoted_text(header->color_space),
                       std::to_string(header->major_version), std::to_string(header->minor_version)});
    }
    // Without a header, a recorded decoding problem gives index 1; otherwise the stream was read
    // but is too short, giving index 2.
    if (intent.decoding_problem) return filled(rule.message, 1, {*intent.decoding_problem});
    return filled(rule.message, 2, {});
}

void validate_output_profiles(ValidationProfile profile, const DocumentFacts& document, Failures& failures) {
    std::string joined;
    std::size_t finding_count = 0;
    std::optional<PdfObjectId> single_profile_id;
    for (const auto& intent : document.output_intents.intents) {
        // Every intent with a profile stream is judged, whatever its subtype.
        if (!has_profile_stream(intent)) continue;
        const auto finding = output_profile_finding(intent, profile);
        if (!finding) continue;
        if (finding_count++ > 0) joined += "; ";
        joined += *finding;
        // Overwritten on each finding and used only when there was exactly one, so two failing
        // intents give "first; second" with no object id.
        single_profile_id = intent.dest_output_profile_id;
    }
    if (finding_count == 0) return;
    failures.report(output_intent_rules::profile, std::move(joined), finding_count == 1 ? single_profile_id : std::nullopt);
}

std::string object_id_text(const PdfObjectId& id) {
    return std::to_string(id.object_number) + " " + std::to_string(id.generation);
}

void validate_profile_identity(const DocumentFacts& document, Failures& failures) {
    const auto& intents = document.output_intents.intents;
    const auto& profile_ids = document.output_intents.destination_profile_ids;
    std::optional<PdfObjectId> first;
    // Walks the shorter of the two parallel lists and skips intents that are not dictionaries or
    // have no indirect profile id. Example: ids 5 0, 5 0, 9 0 report "5 0" and "9 0" once, against
    // the catalog, and stop.
    for (std::size_t i = 0; i < intents.size() && i < profile_ids.size(); ++i) {
        if (!intents[i].is_dictionary || !profile_ids[i]) continue;
        if (!first) {
            first = profile_ids[i];
        } else if (*profile_ids[i] != *first) {
            failures.report(output_intent_rules::identity,
                            filled(output_intent_rules::identity.message,
                                   {object_id_text(*first), object_id_text(*profile_ids[i])}),
                            document.catalog_id);
            return;
        }
    }
}

void validate_pdfx_profile_ref(const DocumentFacts& document, Failures& failures) {
    for (const auto& intent : document.output_intents.intents) {
        if (intent.is_dictionary && intent.subtype == "GTS_PDFX" && intent.has_dest_output_profile_ref) {
            failures.report(output_intent_rules::pdfx_profile_ref, document.catalog_id);
            return;
        }
    }
}

}  // namespace

std::optional<std::string> pdfa_output_color_space(const OutputIntentsSummary& output_intents) {
    std::optional<std::string> color_space;
    for (const auto& intent : output_intents.intents) {
        if (!has_profile_stream(intent) || !defines_pdfa_output_space(intent)) continue;
        // A later qualifying intent replaces an earlier one, and resets the result to none when
        // its header is unreadable.
        color_space = intent.icc_header ? std::optional<std::string>(intent.icc_header->color_space) : std::nullopt;
    }
    return color_space;
}

void validate_output_intents(const RuleInputs& in, Failures& failures) {
    validate_output_profiles(in.profile, in.document, failures);
    validate_profile_identity(in.document, failures);
    validate_pdfx_profile_ref(in.document, failures);
}

}  // namespace zezav_ivoridovid
