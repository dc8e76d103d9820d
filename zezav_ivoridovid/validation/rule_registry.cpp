#include "zezav_ivoridovid/validation/rule_registry.hpp"

#include <algorithm>

#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/icc_based/output_intent_rules.hpp"
#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/metadata/info_consistency_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"
#include "zezav_ivoridovid/report/reported_rule_id.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"
#include "zezav_ivoridovid/unicode_names/unicode_name_rules.hpp"
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr RuleArea areas[] = {
    document_level_rules::area,
    xmp_packet_rules::area,
    identification_rules::area,
    declared_value_rules::area,
    info_consistency_rules::area,
    structure_tree_rules::area,
    output_intent_rules::area,
    unicode_name_rules::area,
    object_limits_rules::area,
    stream_safety_rules::area,
    font_embedding_rules::area,
};

}  // namespace

std::span<const RuleArea> rule_areas() { return areas; }

std::vector<ListedRule> rules_of_profile(ValidationProfile profile) {
    std::vector<ListedRule> listed;
    for (const RuleArea& area : areas) {
        for (const Rule* rule : area.rules) {
            if (rule->profiles.contains(profile)) listed.push_back({reported_rule_id(rule->id, profile), rule, area.file});
        }
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const ListedRule& a, const ListedRule& b) { return a.reported_id < b.reported_id; });
    return listed;
}

}  // namespace zezav_ivoridovid
