// PDF/A-4 files through the full report and the compliance answer: the rules where PDF/A-4
// differs from PDF/A-2 and PDF/A-3, and the declaration a document makes of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/cpp/support/pdfa_file.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using testing::expect_rule_decides_compliance;
using testing::expect_rule_on_both_paths;
using testing::TestPdf;
using testing::xmp_packet;

// The PDF 2.0 header every generated file uses unless a case replaces it.
constexpr std::string_view pdf20_header = "%PDF-2.0\n%\xE2\xE3\xCF\xD3\n";
// Identification attributes placed in the XMP packet. Part 4 with a four-digit rev and no
// conformance declares plain PDF/A-4.
constexpr std::string_view declares_4 = "pdfaid:part='4' pdfaid:rev='2020'";

// Every field defaults to the clean PDF/A-4 file, so a case names only what it changes through
// designated initializers.
struct Knobs {
    std::string_view identification = declares_4;
    std::string_view header = pdf20_header;
    std::string_view catalog = "";  // further catalog entries
    std::string_view page = "";     // further page entries
    std::string_view object5 = "";  // a further object, for the entries to refer to
    std::string_view trailer = "";  // further trailer entries
    std::string_view contents = ""; // the data of stream 6, when not empty (the page's contents, say)
    std::string_view stream6 = "";  // further entries of stream 6
};

// Object 1 is the catalog, 2 the page tree, 3 the page, 4 the Metadata stream, 5 what the case needs.
std::string pdfa4_file(const Knobs& knobs) {
    // The packet goes into the Metadata stream, whose /Length is computed from the packet's size.
    const std::string packet = xmp_packet("", knobs.identification);
    TestPdf pdf(knobs.header);
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R " + std::string(knobs.catalog) + " >>")
        .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
        .object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] " + std::string(knobs.page) + " >>")
        .stream(4, "<< /Type /Metadata /Subtype /XML /Length " + std::to_string(packet.size()) + " >>", packet);
    // Objects 5 and 6 are written only when a case supplies them, so the clean file holds objects
    // 1 to 4 alone.
    if (!knobs.object5.empty()) pdf.object(5, std::string(knobs.object5));
    // Stream 6 takes its /Length from contents, and stream6 adds dictionary entries, such as a 3D
    // stream's /Type and /Subtype.
    if (!knobs.contents.empty())
        pdf.stream(6, "<< /Length " + std::to_string(knobs.contents.size()) + " " + std::string(knobs.stream6) + " >>",
                   knobs.contents);
    // The trailer always carries two equal /ID strings, and trailer appends entries such as /Info.
    pdf.trailer("/Root 1 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>] " +
                std::string(knobs.trailer));
    return pdf.build();
}

// An annotation that breaks nothing but, where it applies, the subtype rule.
std::string annotation(std::string_view subtype) {
    // The /Rect and /F 4 are the same for every annotation, so only the subtype varies.
    return "<< /Type /Annot /Subtype /" + std::string(subtype) + " /Rect [0 0 0 0] /F 4 >>";
}

// Each row gives a file, a profile, one rule id and whether that rule must be reported. Rows often
// come in pairs differing in one detail, so both sides of each rule are exercised.
TEST(PdfA4, RulesWherePdfA4Differs) {
    const std::string sound = annotation("Sound");
    const std::string three_d = annotation("3D");
    const std::string attachment = annotation("FileAttachment");
    const std::string projection = annotation("Projection");
    const std::string three_d_artwork = "<< /Type /Annot /Subtype /3D /Rect [0 0 0 0] /F 4 /3DD 6 0 R >>";
    // A 1.7 header fails PDF/A-4 while 2.0 passes 4e. rev must be present and made of four digits.
    // A declared part of 3, an empty conformance, or a lower-case e under 4e is reported.
    const struct {
        const char* label;
        Knobs knobs;
        P profile;
        const char* rule_id;
        bool reported;
    } cases[] = {
        {"clean file", {}, P::PdfA4, "PDFA4-HEADER-001", false},
        {"PDF 1.7 header", {.header = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"}, P::PdfA4, "PDFA4-HEADER-001", true},
        {"PDF 2.0 header as 4e", {.identification = "pdfaid:part='4' pdfaid:conformance='E' pdfaid:rev='2020'"},
         P::PdfA4e, "PDFA4E-HEADER-001", false},
        {"no rev", {.identification = "pdfaid:part='4'"}, P::PdfA4, "PDFA4-ID-REV-001", true},
        {"rev not four digits", {.identification = "pdfaid:part='4' pdfaid:rev='20_y'"}, P::PdfA4f,
         "PDFA4F-ID-REV-001", true},
        {"part 3", {.identification = "pdfaid:part='3' pdfaid:rev='2020'"}, P::PdfA4, "PDFA4-ID-PART-001", true},
        {"empty conformance", {.identification = "pdfaid:part='4' pdfaid:conformance='' pdfaid:rev='2020'"},
         P::PdfA4, "PDFA4-ID-CONFORMANCE-001", true},
        {"lower-case level", {.identification = "pdfaid:part='4' pdfaid:conformance='e' pdfaid:rev='2020'"},
         P::PdfA4e, "PDFA4E-ID-CONFORMANCE-001", true},
        {"Info without PieceInfo", {.object5 = "<< /ModDate (D:20200101) >>", .trailer = "/Info 5 0 R"}, P::PdfA4,
         "PDFA4-INFO-DICTIONARY-001", true},
        {"Info beside PieceInfo", {.catalog = "/PieceInfo << >>", .object5 = "<< /ModDate (D:20200101) >>",
                                   .trailer = "/Info 5 0 R"},
         P::PdfA4, "PDFA4-INFO-DICTIONARY-001", false},
        {"Info with a title", {.catalog = "/PieceInfo << >>", .object5 = "<< /Title (T) /ModDate (D:20200101) >>",
                               .trailer = "/Info 5 0 R"},
         P::PdfA4, "PDFA4-INFO-DICTIONARY-001", true},
        {"Launch action", {.catalog = "/OpenAction << /S /Launch >>"}, P::PdfA4, "PDFA4-ACTION-TYPE-001", true},
        {"JavaScript action", {.catalog = "/OpenAction << /S /JavaScript /JS (1) >>"}, P::PdfA4,
         "PDFA4-ACTION-TYPE-001", false},
        {"SetOCGState as 4", {.catalog = "/OpenAction << /S /SetOCGState /State [] >>"}, P::PdfA4f,
         "PDFA4F-ACTION-TYPE-001", true},
        {"SetOCGState as 4e",
         {.identification = "pdfaid:part='4' pdfaid:conformance='E' pdfaid:rev='2020'",
          .catalog = "/OpenAction << /S /SetOCGState /State [] >>"},
         P::PdfA4e, "PDFA4E-ACTION-TYPE-001", false},
        {"catalog close trigger", {.catalog = "/AA << /WC << /S /GoTo /D [3 0 R /Fit] >> >>"}, P::PdfA4,
         "PDFA4-ADDITIONAL-ACTIONS-001", true},
        {"page open trigger", {.page = "/AA << /O << /S /GoTo /D [3 0 R /Fit] >> >>"}, P::PdfA4,
         "PDFA4-ADDITIONAL-ACTIONS-001", true},
        {"halftone origin",
         {.page = "/Contents 6 0 R /Resources << /ExtGState << /G0 << /HTO [0 0] >> >> >>", .contents = "/G0 gs"},
         P::PdfA4, "PDFA4-EXTGSTATE-HTO-001", true},
        {"no embedded files in PDF/A-4f",
         {.identification = "pdfaid:part='4' pdfaid:conformance='F' pdfaid:rev='2020'"}, P::PdfA4f,
         "PDFA4F-EMBEDDED-FILES-001", true},
        {"user trigger in a catalog /AA", {.catalog = "/AA << /E << /S /GoTo /D [3 0 R /Fit] >> >>"}, P::PdfA4,
         "PDFA4-ADDITIONAL-ACTIONS-001", false},
    };
    // The Info dictionary passes only beside a catalog /PieceInfo and holding /ModDate alone;
    // adding /Title is reported again. Launch is reported, and JavaScript is not reported by the
    // action-type rule. SetOCGState is reported under 4f but not 4e. The catalog's close trigger
    // and a page's open trigger are reported, while the catalog /E trigger is not. The /HTO entry
    // counts because the contents apply /G0 with gs.
    for (const auto& c : cases) {
        expect_rule_decides_compliance(c.label, pdfa4_file(c.knobs), c.profile, c.rule_id, c.reported);
    }

    // Annotations: the rule alone is judged, the annotation may break others.
    const std::string_view annots = "/Annots [5 0 R]";
    // These two differ only in subtype: the page-visible /PV trigger is reported on a Text
    // annotation and not on a Widget.
    const std::string page_visible = "<< /Type /Annot /Subtype /Text /Rect [0 0 0 0] /F 4 "
                                     "/AA << /PV << /S /GoTo /D [3 0 R /Fit] >> >> >>";
    const std::string widget_visible = "<< /Type /Annot /Subtype /Widget /Rect [0 0 0 0] /F 4 "
                                       "/AA << /PV << /S /GoTo /D [3 0 R /Fit] >> >> >>";
    // Sound fails under 4e, 3D fails under 4 but not 4e, FileAttachment fails under 4 but not 4f,
    // and Projection passes. A 3D stream passes with subtype PRC and fails with lower-case u3d.
    const struct {
        const char* label;
        std::string_view annotation;
        std::string_view stream6;  // a 3D stream's entries
        P profile;
        const char* rule_id;
        bool reported;
    } annotation_cases[] = {
        {"Sound", sound, "", P::PdfA4e, "PDFA4E-ANNOTATION-SUBTYPE-001", true},
        {"3D as 4", three_d, "", P::PdfA4, "PDFA4-ANNOTATION-SUBTYPE-001", true},
        {"3D as 4e", three_d, "", P::PdfA4e, "PDFA4E-ANNOTATION-SUBTYPE-001", false},
        {"FileAttachment as 4", attachment, "", P::PdfA4, "PDFA4-ANNOTATION-SUBTYPE-001", true},
        {"FileAttachment as 4f", attachment, "", P::PdfA4f, "PDFA4F-ANNOTATION-SUBTYPE-001", false},
        {"Projection", projection, "", P::PdfA4, "PDFA4-ANNOTATION-SUBTYPE-001", false},
        {"3D stream of lower-case u3d", three_d_artwork, "/Type /3D /Subtype /u3d", P::PdfA4e,
         "PDFA4E-3D-STREAM-SUBTYPE-001", true},
        {"3D stream of PRC", three_d_artwork, "/Type /3D /Subtype /PRC", P::PdfA4e, "PDFA4E-3D-STREAM-SUBTYPE-001",
         false},
        {"page-visible trigger", page_visible, "", P::PdfA4, "PDFA4-ADDITIONAL-ACTIONS-001", true},
        {"page-visible trigger of a Widget", widget_visible, "", P::PdfA4, "PDFA4-ADDITIONAL-ACTIONS-001", false},
    };
    for (const auto& c : annotation_cases) {
        // Object 5 is put on the page's /Annots, and the one-byte contents make stream 6 exist so
        // a /3DD 6 0 R reference resolves; stream6 supplies that stream's entries.
        const Knobs knobs{.page = annots, .object5 = c.annotation, .contents = "x", .stream6 = c.stream6};
        expect_rule_on_both_paths(c.label, pdfa4_file(knobs), c.profile, c.rule_id, c.reported);
    }
}

TEST(PdfA4, EmbeddedFiles) {
    // The catalog lists filespec 5 both in /AF and in the EmbeddedFiles name tree, and the
    // filespec embeds stream 6, whose two bytes match /Length 2. spec_entries adds or omits
    // /AFRelationship. with_mime adds /Subtype text#2Fplain, the name text/plain with its slash
    // escaped.
    const auto file = [&](std::string_view identification, std::string_view spec_entries, bool with_mime) {
        TestPdf pdf(pdf20_header);
        const std::string packet = xmp_packet("", identification);
        pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R /AF [5 0 R] "
                      "/Names << /EmbeddedFiles << /Names [(a.txt) 5 0 R] >> >> >>")
            .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
            .object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>")
            .stream(4, "<< /Type /Metadata /Subtype /XML /Length " + std::to_string(packet.size()) + " >>", packet)
            .object(5, "<< /Type /Filespec /F (a.txt) /UF (a.txt) /EF << /F 6 0 R >> " + std::string(spec_entries) +
                           " >>")
            .stream(6, with_mime ? "<< /Type /EmbeddedFile /Subtype /text#2Fplain /Length 2 >>"
                                 : "<< /Type /EmbeddedFile /Length 2 >>",
                    "hi")
            .trailer("/Root 1 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>]");
        return pdf.build();
    };
    const std::string_view as_4f = "pdfaid:part='4' pdfaid:conformance='F' pdfaid:rev='2020'";
    const std::string_view related = "/AFRelationship /Data";
    // A plain-text embedded file is reported under PDF/A-4 but accepted under 4f. Under 4f, a
    // missing MIME type or a missing /AFRelationship is reported instead.
    const struct {
        const char* label;
        std::string bytes;
        P profile;
        const char* rule_id;
        bool reported;
    } cases[] = {
        {"text file in PDF/A-4", file(declares_4, related, true), P::PdfA4, "PDFA4-EMBEDDED-FILE-PDFA-001", true},
        {"text file in PDF/A-4f", file(as_4f, related, true), P::PdfA4f, "PDFA4F-EMBEDDED-FILE-PDFA-001", false},
        {"no MIME type in PDF/A-4f", file(as_4f, related, false), P::PdfA4f, "PDFA4F-EMBEDDED-FILE-MIME-001", true},
        {"no relationship", file(as_4f, "", true), P::PdfA4f, "PDFA4F-FILE-SPEC-AF-RELATIONSHIP-001", true},
    };
    for (const auto& c : cases) {
        expect_rule_on_both_paths(c.label, c.bytes, c.profile, c.rule_id, c.reported);
    }
    // With a relationship, a MIME type and the /AF association, PDF/A-4f takes any file.
    EXPECT_TRUE(testing::run_entry_paths(file(as_4f, related, true), P::PdfA4f).answer_compliant);
}

// Without a requested profile the declaration decides, and a broken PDF/A-4 declaration ends
// both entry points with the same error.
TEST(PdfA4, DeclarationErrors) {
    // Shared prefix of every declaration error. The rest names what the declaration got wrong,
    // listing found values as quoted strings.
    const std::string invalid = "document has an invalid validation profile declaration: ";
    const struct {
        std::string_view identification;
        std::string error;
    } cases[] = {
        {"pdfaid:part='4'", invalid + "pdfaid:part 4 requires exactly one pdfaid:rev value of four digits, found none"},
        {"pdfaid:part='4' pdfaid:rev='20'",
         invalid + R"(pdfaid:part 4 requires exactly one pdfaid:rev value of four digits, found ["20"])"},
        {"pdfaid:part='4' pdfaid:conformance='X' pdfaid:rev='2020'",
         invalid + R"(pdfaid:part 4 and pdfaid:conformance "X" do not identify a known PDF/A profile)"},
    };
    for (const auto& c : cases) {
        const std::string bytes = pdfa4_file({.identification = c.identification});
        const auto report = validate_pdf_bytes(bytes, std::nullopt, {});
        const auto answer = is_pdf_compliant_bytes(bytes, std::nullopt, {});
        // Both entry points must fail, and ASSERT stops the row before error() could be called on
        // a success.
        ASSERT_FALSE(report) << c.identification;
        ASSERT_FALSE(answer) << c.identification;
        EXPECT_EQ(report.error().display(), c.error);
        EXPECT_EQ(answer.error().display(), c.error);
    }
    // A well-formed 4e declaration with no requested profile selects PdfA4e, and the clean file
    // complies with it.
    const std::string declared_4e =
        pdfa4_file({.identification = "pdfaid:part='4' pdfaid:conformance='E' pdfaid:rev='2020'"});
    const auto report = validate_pdf_bytes(declared_4e, std::nullopt, {});
    ASSERT_TRUE(report) << report.error().display();
    EXPECT_EQ(report.value().profile, P::PdfA4e);
    EXPECT_TRUE(report.value().is_compliant);
}

}  // namespace
}  // namespace zezav_ivoridovid
