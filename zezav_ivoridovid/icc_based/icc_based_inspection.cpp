/*
 * inspect runs one Inspector over the colour spaces that content selected, in their order. For
 * each space, seen_on sets the page that later records carry. inspect_device then follows bases
 * and alternates down to device names and DeviceN arrays, and inspect_icc follows them down to
 * ICCBased profiles. After that loop, every DeviceN array among the document's objects is walked,
 * and a second pass over the same spaces collects Separation facts. finish moves the accumulated
 * maps and lists into the summary and consumes the inspector, so it must come last; the first
 * error from any step ends the run with no summary.
 */
#include "zezav_ivoridovid/icc_based/icc_based_inspection.hpp"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/icc_based/devicen.hpp"
#include "zezav_ivoridovid/icc_based/devicen_object_walk.hpp"
#include "zezav_ivoridovid/icc_based/icc_profile_findings.hpp"
#include "zezav_ivoridovid/icc_based/separations.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid::icc_based {
namespace {

// The first element of a colour space array when it is a name.
const std::string* family(const pdf_reader::Array& array) {
    // An empty array and a non-name first element both yield null, which callers treat as a space
    // with nothing to follow.
    return array.empty() ? nullptr : array.front().as_name();
}

// A std::map iterates in key order, so the list follows ResourceKey ordering with one failure per
// key.
std::vector<RuleFailure> values_in_key_order(std::map<ResourceKey, RuleFailure> findings) {
    std::vector<RuleFailure> list;
    for (auto& [key, finding] : findings) list.push_back(std::move(finding));
    return list;
}

class Inspector {
public:
    Inspector(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits) {}

    // Runs before any space is inspected, so keep_first keeps this label over any later DeviceGray
    // selection; first_device_gray_page stays unset.
    void preset_device_gray(std::string label) { summary_.first_device_gray = std::move(label); }

    // The device spaces a colour space selects, directly or as a base or alternate, and the
    // DeviceN spaces among them.
    std::optional<PdfError> inspect_device(const pdf_reader::Object& space, const std::string& label,
                                           std::size_t depth) {
        // Counts base and alternate steps, one per recursion; each resolve_optional call also
        // receives max_reference_depth.
        if (depth > limits_.max_reference_depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
        auto resolved = resolve_optional(document_, space, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Object& value = *resolved.value();
        // Any name goes to record_device, which ignores names other than the three device families
        // and their short forms.
        if (const std::string* name = value.as_name()) {
            record_device(*name, label);
            return std::nullopt;
        }
        const pdf_reader::Array* array = value.as_array();
        const std::string* kind = array ? family(*array) : nullptr;
        if (kind == nullptr) return std::nullopt;
        std::optional<std::size_t> base;
        if (*kind == "DeviceN") {
            // The owner id exists only when the space itself was given as a reference; an inline
            // DeviceN array is recorded without one.
            const std::optional<PdfObjectId> owner =
                space.as_reference() ? std::optional(to_pdf_object_id(*space.as_reference())) : std::nullopt;
            // One space selected on many pages is read once, however many colorants it has.
            auto known = devicen_facts_.find(array);
            if (known == devicen_facts_.end()) {
                // Facts are computed only when the cache has no entry for this array; an error
                // from devicen_facts ends the inspection and caches nothing.
                auto facts = devicen_facts(document_, *array, limits_.max_reference_depth);
                if (!facts) return std::move(facts).error();
                known = devicen_facts_.emplace(array, facts.value()).first;
            }
            // Recorded on every selection with the current page and label, even when the facts
            // came from the cache; sort_and_deduplicate in finish removes repeats.
            record_devicen(known->second, label, owner, page_, devicen_);
            if (array->size() >= 3) base = 2;
        } else if (*kind == "Separation" && array->size() >= 3) {
            base = 2;
        } else if ((*kind == "Indexed" || *kind == "Pattern") && array->size() >= 2) {
            // The base of a Pattern space colours uncoloured patterns: it selects its device space too.
            base = 1;
        }
        if (!base) return std::nullopt;
        // Example: [/Indexed /DeviceRGB 255 <...>] selected as "Cs1" recurses on /DeviceRGB with
        // label "Cs1/alternate or base", which then becomes first_device_rgb if none was set.
        // Separation and DeviceN arrays with fewer than three elements, and Indexed or Pattern
        // arrays with fewer than two, stop before this call.
        return inspect_device((*array)[*base], label + "/alternate or base", depth + 1);
    }

    // The embedded ICC profiles a colour space uses, directly or as a base or alternate.
    std::optional<PdfError> inspect_icc(const pdf_reader::Object& space, const std::string& label, std::size_t depth) {
        if (depth > limits_.max_reference_depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
        auto resolved = resolve_optional(document_, space, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        // Only arrays can hold an ICCBased profile, so a bare name such as /DeviceRGB ends the
        // search.
        if (!resolved.value() || !resolved.value()->is_array()) return std::nullopt;
        const pdf_reader::Array& array = *resolved.value()->as_array();
        const std::string* kind = family(array);
        if (kind == nullptr) return std::nullopt;
        if ((*kind == "Indexed" || *kind == "Pattern") && array.size() >= 2) {
            // Example: [/Indexed [/ICCBased 7 0 R] 255 <...>] labelled "Cs1" reaches the profile
            // under "Cs1/Indexed base"; the label matters for inline profiles, which are keyed by
            // it.
            return inspect_icc(array[1], label + (*kind == "Indexed" ? "/Indexed base" : "/Pattern base"), depth + 1);
        }
        if ((*kind == "Separation" || *kind == "DeviceN") && array.size() >= 3) {
            return inspect_icc(array[2], label + "/alternate", depth + 1);
        }
        if (*kind == "ICCBased" && array.size() >= 2) return inspect_profile(array[1], label);
        return std::nullopt;
    }

    std::optional<PdfError> collect_separations(const pdf_reader::Object& space, std::optional<std::size_t> page) {
        return separations_.collect(space, page);
    }

    // The page whose content selected the colour spaces inspected next.
    void seen_on(std::optional<std::size_t> page) { page_ = page; }

    std::optional<PdfError> walk_devicen_objects() { return inspect_devicen_objects(document_, limits_, devicen_); }

    IccBasedSummary finish() && {
        summary_.icc_findings_pdfa1 = values_in_key_order(std::move(pdfa1_));
        summary_.icc_findings_pdfa2 = values_in_key_order(std::move(pdfa2_));
        summary_.icc_component_findings = values_in_key_order(std::move(components_));
        devicen_.sort_and_deduplicate();
        summary_.devicen_components_pdfa1 = std::move(devicen_.components_pdfa1);
        summary_.devicen_components_pdfa2 = std::move(devicen_.components_pdfa2);
        summary_.devicen_colorants = std::move(devicen_.colorants);
        summary_.separation_inconsistencies = std::move(separations_).take();
        return std::move(summary_);
    }

private:
    void record_device(const std::string& name, const std::string& label) {
        // Captures label and page_ by reference: only the first selection of each family is kept,
        // together with the page that was current when it was seen.
        const auto keep_first = [&](std::optional<std::string>& first, std::optional<std::size_t>& page) {
            if (first) return;
            first = label;
            page = page_;
        };
        IccBasedSummary& s = summary_;
        // The full family name and its inline-image short form count alike, so /G and /DeviceGray
        // fill the same field.
        if (name == "DeviceGray" || name == "G") keep_first(s.first_device_gray, s.first_device_gray_page);
        if (name == "DeviceRGB" || name == "RGB") keep_first(s.first_device_rgb, s.first_device_rgb_page);
        if (name == "DeviceCMYK" || name == "CMYK") keep_first(s.first_device_cmyk, s.first_device_cmyk_page);
    }

    std::optional<PdfError> inspect_profile(const pdf_reader::Object& entry, const std::string& label) {
        const auto reference = entry.as_reference();
        const std::optional<PdfObjectId> id =
            reference ? std::optional(to_pdf_object_id(*reference)) : std::nullopt;
        // An indirect profile is keyed by its object id, so it is judged once however many spaces
        // use it. An inline profile is keyed by its label, so one inline stream reached under two
        // labels is judged twice.
        ResourceKey key = id ? ResourceKey::indirect(*id) : ResourceKey::direct(label);
        // The profile is marked before it is resolved, so one that turns out not to be a stream is
        // also skipped when it is met again.
        if (!examined_.insert(key).second) return std::nullopt;
        auto profile = resolve_optional(document_, entry, limits_.max_reference_depth);
        if (!profile) return std::move(profile).error();
        if (!profile.value() || !profile.value()->is_stream()) return std::nullopt;
        auto findings = icc_profile_findings(document_, *profile.value()->as_stream(), limits_);
        if (!findings) return std::move(findings).error();
        // Each list gets an entry only when its message is set, carrying the profile's id, if it
        // has one, and the current page.
        const auto record = [&](std::map<ResourceKey, RuleFailure>& map, const std::optional<std::string>& message) {
            if (message) map.try_emplace(key, RuleFailure{*message, id, page_});
        };
        record(pdfa1_, findings.value().pdfa1);
        record(pdfa2_, findings.value().pdfa2);
        record(components_, findings.value().components);
        return std::nullopt;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    IccBasedSummary summary_;
    DeviceNFindings devicen_;
    // By array node: the document keeps what it loaded, and the content summary what it selected,
    // alive for the whole inspection, so a node is never reused for another array.
    std::map<const pdf_reader::Array*, DeviceNFacts> devicen_facts_;
    SeparationCollector separations_{document_, limits_};
    std::map<ResourceKey, RuleFailure> pdfa1_;
    std::map<ResourceKey, RuleFailure> pdfa2_;
    std::map<ResourceKey, RuleFailure> components_;
    std::set<ResourceKey> examined_;
    std::optional<std::size_t> page_;
};

}  // namespace

Result<IccBasedSummary, PdfError> inspect(const pdf_reader::Document& document,
                                          const ContentExecutionSummary& content, const SafetyLimits& limits) {
    Inspector inspector(document, limits);
    if (content.painted_with_initial_colour) inspector.preset_device_gray("content default DeviceGray");
    for (const SelectedColorSpace& selected : content.color_spaces) {
        inspector.seen_on(selected.page);
        if (auto error = inspector.inspect_device(selected.space, selected.label, 0)) return std::move(*error);
        if (auto error = inspector.inspect_icc(selected.space, selected.label, 0)) return std::move(*error);
    }
    // Runs once, after all selected spaces; its findings go into the same devicen_ that
    // inspect_device fills.
    if (auto error = inspector.walk_devicen_objects()) return std::move(*error);
    for (const SelectedColorSpace& selected : content.color_spaces) {
        // Separations are gathered in a second pass, with each selection's page passed directly
        // rather than set through seen_on.
        if (auto error = inspector.collect_separations(selected.space, selected.page)) return std::move(*error);
    }
    return std::move(inspector).finish();
}

}  // namespace zezav_ivoridovid::icc_based
