/*
 * Collects every area's rule table into one fixed array that rule_areas exposes. rules_of_profile
 * walks that array area by area, keeps the rules whose profile set contains the profile, and gives
 * each one the id a report would show under that profile together with its area's file trimmed to
 * the checkout. The list is then stable-sorted by that reported id.
 */
#include "zezav_ivoridovid/validation/rule_registry.hpp"

#include <algorithm>

#include "zezav_ivoridovid/actions/action_rules.hpp"
#include "zezav_ivoridovid/annotations/annotation_rules.hpp"
#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"
#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/forms/form_rules.hpp"
#include "zezav_ivoridovid/icc_based/output_intent_rules.hpp"
#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/metadata/info_consistency_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"
#include "zezav_ivoridovid/report/reported_rule_id.hpp"
#include "zezav_ivoridovid/signatures/signature_rules.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"
#include "zezav_ivoridovid/structure/structure_content_rules.hpp"
#include "zezav_ivoridovid/unicode_names/unicode_name_rules.hpp"
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

namespace zezav_ivoridovid {
namespace {

// This order is the order rule_areas returns, and through the stable sort it decides which area's
// rule comes first when two reported ids are equal.
constexpr RuleArea areas[] = {
    document_level_rules::area,
    xmp_packet_rules::area,
    xmp_schema_rules::area,
    identification_rules::area,
    declared_value_rules::area,
    info_consistency_rules::area,
    structure_tree_rules::area,
    structure_content_rules::area,
    output_intent_rules::area,
    unicode_name_rules::area,
    object_limits_rules::area,
    stream_safety_rules::area,
    signature_rules::area,
    font_embedding_rules::area,
    annotation_rules::area,
    action_rules::area,
    form_rules::area,
    document_feature_rules::area,
    content_rules::area,
    xobject_rules::area,
};

// The file of a table relative to the checkout, however the compiler was handed the path
// (absolute, or relative to a build folder when a compiler cache rewrites it).
std::string_view checkout_path(std::string_view file) {
    // The last occurrence is used: "/src/zezav_ivoridovid/metadata/x.cpp" yields
    // "zezav_ivoridovid/metadata/x.cpp"; a path without the folder name is returned whole.
    const auto library = file.rfind("zezav_ivoridovid/");
    return library == std::string_view::npos ? file : file.substr(library);
}

}  // namespace

std::span<const RuleArea> rule_areas() { return areas; }

std::vector<ListedRule> rules_of_profile(ValidationProfile profile) {
    std::vector<ListedRule> listed;
    for (const RuleArea& area : areas) {
        for (const Rule* rule : area.rules) {
            // The reported id is derived per profile, so one rule can show a different id under
            // each profile it belongs to.
            if (rule->profiles.contains(profile))
                listed.push_back({reported_rule_id(rule->id, profile), rule, checkout_path(area.file)});
        }
    }
    // Ids compare as strings, character by character, so an id ending in 10 sorts before the same
    // id ending in 9; the stable sort keeps area order among equal ids.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const ListedRule& a, const ListedRule& b) { return a.reported_id < b.reported_id; });
    return listed;
}

}  // namespace zezav_ivoridovid
