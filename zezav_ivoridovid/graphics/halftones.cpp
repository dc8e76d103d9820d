/*
 * Checks halftone dictionaries and appends what it finds to a GraphicsSummary. inspect_halftone
 * handles the /HT of a used ExtGState. It records type and name findings and applies the
 * transfer-function rule to the halftone itself as the root. For type 5 it also applies that rule
 * to each entry that resolves to a dictionary or stream, judged by its colorant key.
 * scan_halftone_entries covers any indirect dictionary without resolving anything, so it has no
 * error to return. A resolution error ends inspect_halftone at once, and findings appended before
 * it remain in the summary.
 */
#include "zezav_ivoridovid/graphics/halftones.hpp"

#include <string>
#include <utility>

#include "zezav_ivoridovid/graphics/graphics_rules.hpp"
#include "zezav_ivoridovid/icc_based/devicen.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid::graphics {
namespace {

namespace rules = graphics_rules;

// Type 1 (a screen) and type 5 (one halftone per colorant) are the types allowed.
void inspect_type_and_name(const pdf_reader::Dictionary& halftone, std::optional<PdfObjectId> id,
                           std::optional<std::size_t> page, GraphicsSummary& summary) {
    // A /HalftoneType that is not an integer yields no finding here; an integer such as 6 is
    // reported with its value, "6".
    const pdf_reader::Object* type = halftone.find("HalftoneType");
    if (const auto value = type ? type->as_integer() : std::nullopt; value && *value != 1 && *value != 5) {
        summary.halftone_types.push_back(
            RuleFailure{filled(rules::halftone_type.message, {std::to_string(*value)}), id, page});
    }
    if (contains_key(halftone, "HalftoneName")) {
        summary.halftone_names.push_back(RuleFailure{std::string(rules::halftone_name.message), id, page});
    }
}

// The halftone of a process colorant, and the root halftone, must not have a transfer function;
// that of any other colorant must (Default is exempt).
Result<bool, PdfError> transfer_function_misplaced(const pdf_reader::Document& document,
                                                   const pdf_reader::Dictionary& halftone,
                                                   const std::optional<std::string>& component, std::size_t depth) {
    // Default is tested before anything is resolved, so its /TransferFunction is never read.
    if (component == "Default") return false;
    auto function = resolve_optional(document, halftone.get("TransferFunction"), depth);
    if (!function) return std::move(function).error();
    // An explicit null counts as absent, the same as a missing key.
    const bool present = function.value() && !function.value()->is_null();
    // For the root (no component) and for Cyan, Magenta, Yellow and Black, a present function is
    // misplaced; for any other colorant, such as /Spot1, a missing one is.
    if (!component || icc_based::is_process_colorant(*component)) return present;
    return !present;
}

std::optional<PdfError> inspect_transfer_function(const pdf_reader::Document& document,
                                                  const pdf_reader::Dictionary& halftone,
                                                  const std::optional<std::string>& component,
                                                  std::optional<PdfObjectId> id, std::optional<std::size_t> page,
                                                  std::size_t depth, GraphicsSummary& summary) {
    auto misplaced = transfer_function_misplaced(document, halftone, component, depth);
    if (!misplaced) return std::move(misplaced).error();
    if (!misplaced.value()) return std::nullopt;
    // The label is the colorant key after a slash, e.g. "/Spot1", or "root" for the halftone
    // itself.
    const std::string which = component ? "/" + decode_utf8_lossy(*component) : "root";
    summary.halftone_transfer_functions.push_back(
        RuleFailure{filled(rules::halftone_transfer_function.message, {which}), id, page});
    return std::nullopt;
}

}  // namespace

std::optional<PdfError> inspect_halftone(const pdf_reader::Document& document, const pdf_reader::Dictionary& halftone,
                                         std::optional<PdfObjectId> id, std::optional<std::size_t> page,
                                         std::size_t depth, GraphicsSummary& summary) {
    inspect_type_and_name(halftone, id, page, summary);
    // The top-level /TransferFunction is judged by the root rule, even for type 5.
    if (auto error = inspect_transfer_function(document, halftone, std::nullopt, id, page, depth, summary))
        return error;
    const pdf_reader::Object* type = halftone.find("HalftoneType");
    // as_integer() yields an optional, so a type that is not an integer compares unequal to 5 and
    // ends the inspection here.
    if (type == nullptr || type->as_integer() != 5) return std::nullopt;
    // Every entry is visited, /Type and /HalftoneType included; entries that do not resolve to a
    // dictionary or stream are skipped, so only component halftones are judged.
    for (const auto& [key, value] : halftone) {
        auto component = resolve_optional(document, value, depth);
        if (!component) return std::move(component).error();
        const pdf_reader::Dictionary* dictionary =
            component.value() ? component.value()->dictionary_or_stream_dictionary() : nullptr;
        if (dictionary == nullptr) continue;
        if (auto error = inspect_transfer_function(document, *dictionary, key, id, page, depth, summary))
            return error;
    }
    return std::nullopt;
}

void scan_halftone_entries(const pdf_reader::Dictionary& dictionary, PdfObjectId id, GraphicsSummary& summary) {
    if (contains_key(dictionary, "HTP")) {
        // Fills the pattern's alternative 1, which takes no values; no page is attached.
        summary.halftone_phases.push_back(RuleFailure{filled(rules::halftone_phase.message, 1, {}), id});
    }
    const pdf_reader::Object* type = dictionary.find("HalftoneType");
    // Without a direct integer type the dictionary is not treated as a halftone, so a
    // /HalftoneName elsewhere is not reported.
    if (type == nullptr || !type->is_integer()) return;
    inspect_type_and_name(dictionary, id, std::nullopt, summary);
}

}  // namespace zezav_ivoridovid::graphics
