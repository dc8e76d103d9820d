/*
 * Builds small PDFs with the one_page and with helpers, runs document_features::inspect and checks
 * the DocumentFeatureSummary it returns. Most tests go through expect_lists, which compares one
 * findings list with messages ending in "@" and the id of the object found. Embedded PDF
 * validation is replaced by says_valid, so a stream passes only when its bytes carry the marker.
 * Other tests check that each embedded stream is validated only once and that name-tree walks are
 * bounded.
 */
#include "zezav_ivoridovid/document_features/document_features_inspection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/one_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::Objects;
using testing::one_page;
using testing::stream_body;
using testing::texts;
using testing::with;
// Embedded files are valid PDF/A when they say so.
bool says_valid(std::string_view bytes, ValidationProfile, const SafetyLimits&, const EmbeddedPdfCheck&) {
    return bytes.find("valid PDF/A") != std::string_view::npos;
}

// Inspects the objects with the given limits, and hands the embedded-PDF check the same limits and
// the given validator.
Result<DocumentFeatureSummary, PdfError> inspect_objects(const Objects& objects, const SafetyLimits& limits = {},
                                                         EmbeddedPdfCheck::Validate validate = says_valid) {
    return testing::inspect_pages<DocumentFeatureSummary>(
        objects, limits, [&](const pdf_reader::Document& document, const std::vector<PageEntry>& pages, const SafetyLimits&) {
            return document_features::inspect(document, pages, limits, EmbeddedPdfCheck(validate, limits));
        });
}

using ListCase = testing::ListCase<DocumentFeatureSummary>;
using List = std::vector<RuleFailure> DocumentFeatureSummary::*;

void expect_lists(const std::vector<ListCase>& cases) {
    testing::expect_lists(cases, [](const Objects& objects) { return inspect_objects(objects); });
}

// Object 1 is the catalog, so catalog_id is {1, 0}. An /OCProperties of null counts as no entry.
TEST(DocumentFeatures, CatalogFlags) {
    const auto summary = inspect_objects(one_page("/OCProperties << >> /Names << /EmbeddedFiles << /Names [] >> >>"));
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary.value().has_oc_properties);
    EXPECT_TRUE(summary.value().names_has_embedded_files);
    EXPECT_EQ(summary.value().catalog_id, (PdfObjectId{1, 0}));
    const auto plain = inspect_objects(one_page("/OCProperties null"));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain.value().has_oc_properties);
    EXPECT_FALSE(plain.value().names_has_embedded_files);
}

// /NeedsRendering is judged as written: 0 is reported, and so is a reference even though it leads
// to false. /Perms with two extra keys gives a single finding. A digest key is reported only when
// /DocMDP leads to the signature object 4.
TEST(DocumentFeatures, CatalogEntries) {
    using S = DocumentFeatureSummary;
    const Objects signed_document = with(one_page("/Perms << /DocMDP 4 0 R >>"),
                                         {{4, "<< /Type /Sig /Reference [<< /DigestMethod /MD5 >>] >>"}});
    expect_lists({
        {"requirements", one_page("/Requirements []"), &S::catalog_requirements, {"document catalog contains /Requirements @1"}},
        {"alternate presentations", one_page("/Names << /AlternatePresentations << >> >>"), &S::alternate_presentations,
         {"document name dictionary contains /AlternatePresentations @1"}},
        {"NeedsRendering false", one_page("/NeedsRendering false"), &S::needs_rendering, {}},
        {"NeedsRendering 0", one_page("/NeedsRendering 0"), &S::needs_rendering,
         {"document catalog contains a non-false /NeedsRendering value @1"}},
        {"NeedsRendering through a reference", with(one_page("/NeedsRendering 4 0 R"), {{4, "false"}}),
         &S::needs_rendering, {"document catalog contains a non-false /NeedsRendering value @1"}},
        {"Perms with another key", one_page("/Perms << /UR3 1 /DocMDP 2 /Foo 1 /Bar 2 >>"), &S::perms_entries,
         {"permissions dictionary contains a key other than /UR3 or /DocMDP @1"}},
        {"Perms with its two keys", one_page("/Perms << /UR3 1 /DocMDP 2 >>"), &S::perms_entries, {}},
        {"digest under DocMDP", signed_document, &S::signature_references,
         {"signature reference contains a forbidden digest key in the presence of DocMDP @4"}},
        {"digest without DocMDP",
         with(one_page(""), {{4, "<< /Type /Sig /Reference [<< /DigestMethod /MD5 >>] >>"}}), &S::signature_references,
         {}},
        {"XFA", one_page("/AcroForm << /Fields [] /XFA 4 0 R >>"), &S::acroform_xfa,
         {"the catalog AcroForm contains /XFA @1"}},
    });
}

// Each page box side must lie from 3 to 14400. A width of 2 fails and a width of 14401 fails.
// Reals and reversed corners are accepted, a five-number array draws no finding, and CropBox and
// ArtBox each report on the page object 3.
TEST(DocumentFeatures, PageBoundariesAndPresentationSteps) {
    const auto boundaries = &DocumentFeatureSummary::page_boundaries;
    // Puts /MediaBox only on the Pages node, so page 3 inherits it.
    const auto page_with_box = [](const std::string& box) {
        return Objects{{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                       {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox " + box + " >>"},
                       {3, "<< /Type /Page /Parent 2 0 R >>"}};
    };
    expect_lists({
        {"inherited narrow box", page_with_box("[0 0 2 792]"), boundaries, {"page 1 has an invalid /MediaBox size @3"}},
        {"too wide", page_with_box("[0 0 14401 10]"), boundaries, {"page 1 has an invalid /MediaBox size @3"}},
        {"at the limits", page_with_box("[0 0 14400 3]"), boundaries, {}},
        {"reals, reversed corners", page_with_box("[612.5 792 0.5 0]"), boundaries, {}},
        {"five numbers", page_with_box("[0 0 2 2 2]"), boundaries, {}},
        {"crop box", one_page("", "/CropBox [0 0 1 1] /ArtBox [0 0 20000 5]"), boundaries,
         {"page 1 has an invalid /CropBox size @3", "page 1 has an invalid /ArtBox size @3"}},
        {"PresSteps", one_page("", "/PresSteps << >>"), &DocumentFeatureSummary::pres_steps,
         {"page 1 contains /PresSteps @3"}},
    });
}

// Configurations are numbered with /D as 0 and /Configs entries from 1. In the names case, the
// reference 9 0 R to an object the file does not hold draws no finding. A nested /Order still
// covers both groups, and /AS null in configuration 1 draws no finding.
TEST(DocumentFeatures, OptionalContentConfigurations) {
    using S = DocumentFeatureSummary;
    // Every configuration lists the two groups 5 and 6, which /Order must cover.
    const auto properties = [](const std::string& entries) {
        return with(one_page("/OCProperties << /OCGs [5 0 R 6 0 R] " + entries + " >>"),
                    {{5, "<< /Type /OCG /Name (a) >>"}, {6, "<< /Type /OCG /Name (b) >>"}});
    };
    expect_lists({
        {"duplicate name", properties("/D << /Name (Default) >> /Configs [<< /Name (Default) >>]"), &S::oc_duplicate_names,
         {"optional-content configuration 1 duplicates /Name Default"}},
        {"no name", properties("/D << >>"), &S::oc_names, {"optional-content configuration 0 has no nonempty /Name"}},
        {"empty and non-string names", properties("/D << /Name () >> /Configs [<< /Name /N >> 9 0 R << /Name (x) >>]"),
         &S::oc_names,
         {"optional-content configuration 0 has no nonempty /Name",
          "optional-content configuration 1 has no nonempty /Name"}},
        {"nested order", properties("/D << /Name (D) /Order [5 0 R [6 0 R]] >>"), &S::oc_order, {}},
        {"order omits a group", properties("/D << /Name (D) /Order [5 0 R] >>"), &S::oc_order,
         {"optional-content configuration 0 /Order omits an OCG"}},
        {"no order", properties("/D << /Name (D) >>"), &S::oc_order, {}},
        {"AS", properties("/D << /Name (D) /AS [] >> /Configs [<< /Name (E) /AS null >>]"), &S::oc_as,
         {"optional-content configuration 0 contains /AS"}},
    });
}

// An EmbeddedFile stream whose /Subtype is application/pdf, written with the #2F escape for the
// slash. Its body holds the marker that says_valid accepts.
const std::string pdf_file = stream_body("/Type /EmbeddedFile /Subtype /application#2Fpdf", "%PDF-1.4 valid PDF/A");

TEST(DocumentFeatures, EmbeddedFileSpecifications) {
    using S = DocumentFeatureSummary;
    // An indirect specification the catalog associates, with everything PDF/A-3 asks for.
    const Objects good = with(one_page("/AF [4 0 R] /Names << /EmbeddedFiles << /Names [(a) 4 0 R] >> >>"),
                              {{4, "<< /Type /Filespec /F (a.pdf) /UF (a.pdf) /AFRelationship /Source /EF << /F 5 0 R >> >>"},
                               {5, pdf_file}});
    // Object 4 has /F but no /UF, no /AFRelationship and no /AF association. Its stream's /Subtype
    // text has no slash, and its body lacks the PDF marker, so each check below reports it.
    const Objects bare = with(one_page(""), {{4, "<< /Type /Filespec /F (a.pdf) /EF << /F 5 0 R >> >>"},
                                             {5, stream_body("/Subtype /text", "plain")}});
    // The complete specification must leave every one of these six lists empty.
    for (const List list : {&S::file_spec_f_uf_pdfa, &S::file_spec_f_uf_pdfua, &S::af_relationship, &S::af_association,
                            &S::embedded_file_mime, &S::embedded_file_pdfa})
        expect_lists({{"complete", good, list, {}}});
    expect_lists({
        {"name tree entry", good, &S::embedded_file_entries,
         {"file specification in the EmbeddedFiles name tree contains an EF entry @4"}},
        {"no /UF", bare, &S::file_spec_f_uf_pdfa, {"embedded-file specification is missing /F or /UF @4"}},
        {"no /UF, PDF/UA", bare, &S::file_spec_f_uf_pdfua,
         {"embedded-file specification is missing or has an empty /F or /UF @4"}},
        {"no relationship", bare, &S::af_relationship, {"associated-file specification is missing /AFRelationship @4"}},
        {"no association", bare, &S::af_association,
         {"embedded-file specification is not referenced by an /AF association @4"}},
        {"text is no MIME type", bare, &S::embedded_file_mime, {"embedded-file stream /F has no valid MIME /Subtype @4"}},
        {"not a PDF", bare, &S::embedded_file_pdfa,
         {"embedded-file stream /F is not a valid PDF/A-1 or PDF/A-2 document @4"}},
        {"/EF null is no embedded file", with(one_page(""), {{4, "<< /Type /Filespec /EF null >>"}}), &S::af_relationship,
         {}},
    });
}

// Specifications written into other objects are examined like indirect ones, without an id.
TEST(DocumentFeatures, DirectFileSpecifications) {
    using S = DocumentFeatureSummary;
    // A specification written straight into the name tree has no id, so its messages end without
    // "@". Its /UF stream starts like a PDF but lacks the marker, so only that stream fails the
    // PDF/A check.
    const Objects in_name_tree =
        with(one_page("/Names << /EmbeddedFiles << /Names [(a) << /F (a) /EF << /F 5 0 R /UF 6 0 R >> >>] >> >>"),
             {{5, pdf_file}, {6, stream_body("/Subtype /text#2Fplain", "%PDF-1.4 broken")}});
    // The specification sits in a FileAttachment annotation's /FS and lacks /AFRelationship.
    const Objects in_attachment =
        with(one_page("", "/Annots [<< /Subtype /FileAttachment /FS << /F (a) /UF (a) /EF << /F 5 0 R >> >> >>]"),
             {{5, pdf_file}});
    // A specification written into the catalog's /AF array counts as associated through that
    // array.
    const Objects in_af_array =
        with(one_page("/AF [<< /F (a) /UF (a) /AFRelationship /Data /EF << /F 5 0 R >> >>]"), {{5, pdf_file}});
    expect_lists({
        {"name tree: /UF", in_name_tree, &S::file_spec_f_uf_pdfa, {"embedded-file specification is missing /F or /UF"}},
        {"name tree: association", in_name_tree, &S::af_association,
         {"embedded-file specification is not referenced by an /AF association"}},
        {"name tree: the second stream", in_name_tree, &S::embedded_file_pdfa,
         {"embedded-file stream /UF is not a valid PDF/A-1 or PDF/A-2 document"}},
        {"name tree: both MIME types are valid", in_name_tree, &S::embedded_file_mime, {}},
        {"annotation: relationship", in_attachment, &S::af_relationship,
         {"associated-file specification is missing /AFRelationship"}},
        {"written into an /AF array: associated", in_af_array, &S::af_association, {}},
        {"written into an /AF array: complete", in_af_array, &S::af_relationship, {}},
    });
}

// /AF may hang off structure elements, XObjects and marked-content properties as well.
TEST(DocumentFeatures, AssociationsFromAnywhere) {
    // Object 4 is a complete specification. catalog_entries and `more` decide whether anything
    // names it in an /AF entry.
    const auto associated_from = [](const std::string& catalog_entries, const Objects& more) {
        return with(with(one_page(catalog_entries), more),
                    {{4, "<< /F (a) /UF (a) /AFRelationship /Data /EF << /F 5 0 R >> >>"}, {5, pdf_file}});
    };
    const auto association = &DocumentFeatureSummary::af_association;
    expect_lists({
        {"structure element", associated_from("/StructTreeRoot 6 0 R", {{6, "<< /K << /S /P /AF [4 0 R] >> >>"}}),
         association, {}},
        {"image XObject", associated_from("", {{6, stream_body("/Subtype /Image /AF [4 0 R]", "")}}), association, {}},
        {"an /AF array behind a reference", associated_from("/AF 6 0 R", {{6, "[4 0 R]"}}), association, {}},
        {"a bare /AF reference", associated_from("/AF 4 0 R", {}), association, {}},
        {"not associated", associated_from("", {{6, "<< /XF [4 0 R] >>"}}), association,
         {"embedded-file specification is not referenced by an /AF association @4"}},
    });
}

// runs is static so the lambda captures nothing and converts to the Validate function type.
TEST(DocumentFeatures, OneEmbeddedStreamIsValidatedOnce) {
    static int runs = 0;
    const EmbeddedPdfCheck::Validate counting = [](std::string_view, ValidationProfile, const SafetyLimits&,
                                                   const EmbeddedPdfCheck&) {
        ++runs;
        return true;
    };
    // Stream 6 is reached three times: as /F and /UF of spec 4, and as /F of spec 5.
    const Objects objects = with(one_page(""), {{4, "<< /F (a) /UF (a) /EF << /F 6 0 R /UF 6 0 R >> >>"},
                                                {5, "<< /F (b) /UF (b) /EF << /F 6 0 R >> >>"},
                                                {6, pdf_file}});
    // Reset here because the static counter keeps its value when the test repeats.
    runs = 0;
    const auto summary = inspect_objects(objects, {}, counting);
    ASSERT_TRUE(summary);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(summary.value().embedded_file_pdfa.empty());
}

// Kids lead from 4 to 5 and back to 4. The loop is reported as a ReferenceDepth error and the
// whole inspection fails.
TEST(DocumentFeatures, NameTreeLoopsEndTheRun) {
    const auto summary = inspect_objects(
        with(one_page("/Names << /EmbeddedFiles 4 0 R >>"), {{4, "<< /Kids [5 0 R] >>"}, {5, "<< /Kids [6 0 R 4 0 R] >>"},
                                                             {6, "<< /Names [(a) 7 0 R] >>"}}));
    ASSERT_FALSE(summary);
    EXPECT_TRUE(std::holds_alternative<PdfError::ReferenceDepth>(summary.error().value));
}

TEST(DocumentFeatures, NameTreeNodesCountAgainstTheObjectLimit) {
    // A node reached twice is no loop, but each visit counts.
    const Objects objects = with(one_page("/Names << /EmbeddedFiles 4 0 R >>"),
                                 {{4, "<< /Kids [5 0 R 5 0 R 5 0 R] >>"}, {5, "<< /Kids [6 0 R 6 0 R 6 0 R] >>"},
                                  {6, "<< /Names [] >>"}});
    // Node 4 once, node 5 three times and node 6 nine times give 1 + 3 + 9 = 13 visits. A limit of
    // 10 fails with TooManyObjects, and a limit of 13 passes.
    const auto summary = inspect_objects(objects, SafetyLimits{.max_object_count = 10});
    ASSERT_FALSE(summary);
    EXPECT_TRUE(std::holds_alternative<PdfError::TooManyObjects>(summary.error().value));
    EXPECT_TRUE(inspect_objects(objects, SafetyLimits{.max_object_count = 13}));
}

}  // namespace
}  // namespace zezav_ivoridovid
