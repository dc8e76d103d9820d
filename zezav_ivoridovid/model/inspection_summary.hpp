#pragma once

#include <vector>

#include "zezav_ivoridovid/actions/action_summary.hpp"
#include "zezav_ivoridovid/annotations/annotation_summary.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_summary.hpp"
#include "zezav_ivoridovid/forms/form_summary.hpp"
#include "zezav_ivoridovid/graphics/graphics_summary.hpp"
#include "zezav_ivoridovid/icc_based/icc_based_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_summary.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"
#include "zezav_ivoridovid/xobject/xobject_summary.hpp"

namespace zezav_ivoridovid {

// The summaries of one run's inspections, in the order they are computed; the rule
// evaluation reads them.
struct InspectionSummary {
    DocumentFeatureSummary document_features;
    ContentExecutionSummary content_execution;
    IccBasedSummary icc_based;
    XObjectSummary xobjects;
    GraphicsSummary graphics;
    ActionSummary actions;
    FormSummary forms;
    AnnotationSummary annotations;
    StreamSafetySummary stream_safety;
    std::vector<RuleFailure> unicode_name_findings;  // names in resources that are not UTF-8
    FontEmbeddingSummary font_embedding;
    SyntaxSummary syntax;  // with its object-limit findings
};

}  // namespace zezav_ivoridovid
