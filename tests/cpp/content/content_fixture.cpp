/*
 * Builds a small fixed PDF that places test content-stream text in one chosen context (page, form
 * XObject, tiling pattern, Type 3 glyph or annotation appearance), runs the content executor on it
 * and renders the result as plain text lines. The constructor writes every object up front into
 * objects_, keyed by object number. The builder methods overwrite entries or store marks, limits
 * and workers, and each returns *this so calls chain. bytes() serializes objects_ through TestPdf,
 * execute() loads those bytes and calls execute_content, and digest() joins execute() with
 * describe() so a test can compare one string.
 */
#include "tests/cpp/content/content_fixture.hpp"

#include <sstream>
#include <utility>

namespace zezav_ivoridovid::testing {
namespace {

// Object 4 is the one resources dictionary shared by the page, the form, the Type 3 font and the
// pattern; every name the driver streams use resolves here, e.g. /Fm0 to object 6, /P0 to 16 and
// /T3 to 11.
const char* const resources =
    "<< /Font << /F1 10 0 R /T3 11 0 R >> /ExtGState << /GSop 12 0 R /GSa 13 0 R >>"
    " /ColorSpace << /CS0 [/ICCBased 14 0 R] >> /XObject << /Fm0 6 0 R /Im0 15 0 R >>"
    " /Pattern << /P0 16 0 R >> /Properties << /Pr0 17 0 R >> /Shading << /Sh0 18 0 R >> >>";

// Only names, arrays and streams are told apart; anything else, dictionaries included, prints as
// "other".
std::string object_text(const pdf_reader::Object& object) {
    if (const std::string* name = object.as_name()) return "/" + *name;
    if (object.is_array()) return "array";
    if (object.is_stream()) return "stream";
    return "other";
}

// Object-id keys print as number and generation, e.g. PdfObjectId{12, 0} gives "12 0"; named keys
// print the bare name with no slash.
std::string key_text(const ResourceKey& key) {
    if (const auto* id = std::get_if<PdfObjectId>(&key.value)) {
        return std::to_string(id->object_number) + " " + std::to_string(id->generation);
    }
    return std::get<std::string>(key.value);
}

}  // namespace

ContentDocument::ContentDocument(Context context, std::string content) {
    const bool page = context == Context::Page;
    object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    // Only the Appearance context lists annotation 20, so appearance stream 21 is reached only
    // then.
    object(3, std::string("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] /Resources 4 0 R /Contents 5 0 R") +
                  (context == Context::Appearance ? " /Annots [20 0 R]" : "") + " >>");
    object(4, resources);
    // Outside Page, the page stream gets a fixed driver that reaches the object holding the
    // content: Form draws /Fm0 (object 6), Pattern fills a rectangle with /P0 (object 16), and
    // Glyph shows "a" in /T3, whose CharProc is object 19. Appearance leaves the page stream
    // empty.
    std::string page_content = page ? content : "";
    if (context == Context::Form) page_content = "/Fm0 Do";
    if (context == Context::Pattern) page_content = "/Pattern cs /P0 scn 0 0 1 1 re f";
    if (context == Context::Glyph) page_content = "BT /T3 12 Tf (a) Tj ET";
    stream(5, "", page_content);
    // Each object that does not hold the content gets a short filler stream instead, such as "0 0
    // m", "1 0 d0" for the glyph procedure, or an empty appearance.
    stream(6, "/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources 4 0 R",
           context == Context::Form ? content : "0 0 m");
    object(10, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    object(11, "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1 1] /FontMatrix [1 0 0 1 0 0] /FirstChar 97"
               " /LastChar 97 /Widths [1] /Encoding << /Differences [97 /a] >> /CharProcs << /a 19 0 R >>"
               " /Resources 4 0 R >>");
    object(12, "<< /Type /ExtGState /op true /OPM 1 >>");
    object(13, "<< /Type /ExtGState /ca 0.5 >>");
    stream(14, "/N 4", "icc");
    stream(15, "/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 /ColorSpace /DeviceRGB", "abc");
    stream(16, "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1 /Resources 4 0 R",
           context == Context::Pattern ? content : "0 0 m");
    object(17, "<< /MCID 5 >>");
    object(18, "<< /ShadingType 2 /ColorSpace /DeviceCMYK /Coords [0 0 1 1] >>");
    stream(19, "", context == Context::Glyph ? content : "1 0 d0");
    object(20, "<< /Type /Annot /Subtype /Square /Rect [0 0 1 1] /AP << /N 21 0 R >> >>");
    stream(21, "/BBox [0 0 1 1]", context == Context::Appearance ? content : "");
}

// Replaces any earlier body with the same number, which lets more_pages rewrite object 2 and lets
// tests override constructor objects.
ContentDocument& ContentDocument::object(std::uint32_t number, std::string body) {
    objects_[number] = std::move(body);
    return *this;
}

ContentDocument& ContentDocument::stream(std::uint32_t number, std::string dictionary, std::string data) {
    objects_[number] = StreamBody{std::move(dictionary), std::move(data)};
    return *this;
}

// Every mark is tied to page object 3, generation 0, the first page.
ContentDocument& ContentDocument::language_mark(std::int64_t mcid) {
    marks_.insert(LanguageMark{PdfObjectId{3, 0}, mcid});
    return *this;
}

ContentDocument& ContentDocument::limits(SafetyLimits limits) {
    limits_ = limits;
    return *this;
}

// resize(1) keeps only the first entry of pages_, so a second call replaces the extra pages rather
// than appending; objects from the earlier call stay in objects_ but drop out of Kids. Page i
// takes object 40 + 2i and its content 41 + 2i, so two strings give pages 40 and 42, contents 41
// and 43, and /Count 3.
ContentDocument& ContentDocument::more_pages(const std::vector<std::string>& contents) {
    pages_.resize(1);
    std::string kids = "3 0 R";
    for (std::size_t index = 0; index < contents.size(); ++index) {
        const auto number = static_cast<std::uint32_t>(40 + 2 * index);
        pages_.push_back(number);
        kids += " " + std::to_string(number) + " 0 R";
        object(number, "<< /Type /Page /Parent 2 0 R /Resources 4 0 R /Contents " + std::to_string(number + 1) +
                           " 0 R >>");
        stream(number + 1, "", contents[index]);
    }
    return object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
}

ContentDocument& ContentDocument::workers(ContentWorkers workers) {
    workers_ = workers;
    return *this;
}

// /Length is computed from the data, e.g. "abc" in object 15 yields "/Length 3", so changing
// stream data never needs a hand-kept length.
std::string ContentDocument::bytes() const {
    TestPdf pdf;
    for (const auto& [number, body] : objects_) {
        if (const auto* text = std::get_if<std::string>(&body)) {
            pdf.object(number, *text);
        } else {
            const auto& stream = std::get<StreamBody>(body);
            pdf.stream(number, "<< " + stream.dictionary + " /Length " + std::to_string(stream.data.size()) + " >>",
                       stream.data);
        }
    }
    return pdf.finish("/Root 1 0 R");
}

// A load failure returns a Parse error carrying the loader's message, and no content is executed.
Result<ContentExecutionSummary, PdfError> ContentDocument::execute() const {
    auto loaded = pdf_reader::Document::load(bytes());
    const auto* document = std::get_if<pdf_reader::Document>(&loaded);
    if (document == nullptr) return PdfError{PdfError::Parse{std::get<pdf_reader::LoadError>(loaded).message}};
    std::vector<PageEntry> pages;
    // Filled in place: GCC 12 warns falsely that moving a PageEntry reads an uninitialised
    // Dictionary alternative.
    pages.reserve(pages_.size());
    // Each page entry gets only its source id, generation 0, in pages_ order; the rest of
    // PageEntry stays default.
    for (std::uint32_t number : pages_) pages.emplace_back().source = PdfObjectId{number, 0};
    return execute_content(*document, pages, marks_, limits_, workers_);
}

// Failures become one "error: ..." line ending in a newline, so one string comparison covers both
// outcomes.
std::string ContentDocument::digest() const {
    auto summary = execute();
    if (!summary) return "error: " + summary.error().display() + "\n";
    return describe(summary.value());
}

// Sections print in a fixed order: colour spaces, ExtGStates, fonts with their runs, rule failures
// in table order, inline-image findings, XObjects, forms, intents, undefined operators,
// transparency pages, then flags. Empty sections print nothing and every line ends in a newline.
std::string describe(const ContentExecutionSummary& summary) {
    std::ostringstream out;
    for (const SelectedColorSpace& space : summary.color_spaces) {
        out << "colour: " << space.label << " = " << object_text(space.space) << "\n";
    }
    for (const ExtGStateUse& use : summary.extgstates) out << "extgstate: " << key_text(use.key) << "\n";
    for (const content_support::FontUse& font : summary.fonts) {
        out << "font: " << font.label << " key " << key_text(font.key) << " render " << font.render_mode << " shown ("
            << font.shown_bytes << ")\n";
        for (const content_support::FontTextRun& run : font.runs) {
            out << "run: " << font.label << " (" << run.bytes << ")";
            if (run.has_mcid) out << " mcid " << run.mcid;
            if (run.owner) out << " owner " << run.owner->object_number;
            if (run.in_actual_text) out << " actual";
            out << "\n";
        }
    }
    // Each rule-failure vector is paired with its line prefix; reordering this table reorders the
    // digest lines that tests compare.
    const std::pair<const char*, const std::vector<RuleFailure>*> lists[] = {
        {"nesting", &summary.graphics_state_nesting},
        {"integer", &summary.integer_range},
        {"real", &summary.real_range},
        {"real2", &summary.real_range_pdfa2},
        {"real-minimum", &summary.real_minimum},
        {"string1", &summary.string_length_pdfa1},
        {"string2", &summary.string_length_pdfa2},
        {"lang1", &summary.lang_pdfa1},
        {"lang2", &summary.lang_pdfa2},
        {"langua", &summary.lang_pdfua1},
        {"nolang", &summary.text_without_lang},
        {"span-actual", &summary.span_actual_text_without_lang},
        {"span-alt", &summary.span_alt_without_lang},
        {"span-e", &summary.span_e_without_lang},
        {"artifact-in-tagged", &summary.artifact_in_tagged},
        {"tagged-in-artifact", &summary.tagged_in_artifact},
        {"untagged", &summary.untagged_content},
        {"inherited", &summary.inherited_resources},
        {"overprint", &summary.icc_cmyk_overprint},
    };
    for (const auto& [name, list] : lists) {
        for (const RuleFailure& failure : *list) {
            out << name << ": " << failure.message;
            // Only the object number is printed, e.g. " [5]"; the generation is dropped.
            if (failure.object_id) out << " [" << failure.object_id->object_number << "]";
            out << "\n";
        }
    }
    // These optional inline-image findings print only when set.
    if (summary.lzw_inline_image) out << "lzw: " << *summary.lzw_inline_image << "\n";
    if (summary.non_pdfa2_inline_filter) out << "filter: " << *summary.non_pdfa2_inline_filter << "\n";
    if (summary.interpolated_inline_image) out << "interpolate: " << *summary.interpolated_inline_image << "\n";
    for (const auto& [key, use] : summary.xobjects) {
        // Each set usage flag appends one word, so a key used from content and as a mask prints
        // "content mask".
        out << "xobject: " << key_text(key) << (use.used_from_content ? " content" : "")
            << (use.used_as_alternate ? " alternate" : "") << (use.used_as_mask ? " mask" : "")
            << (use.used_as_soft_mask ? " smask" : "") << (use.used_as_appearance ? " appearance" : "") << "\n";
    }
    for (const auto& [id, use] : summary.form_xobjects) {
        out << "form: " << id.object_number << " uses " << use.use_count << (use.has_mcid ? " mcid" : "") << "\n";
    }
    for (const auto& [name, where] : summary.nonstandard_rendering_intents)
        out << "intent: " << name << " @ " << where.label << "\n";
    for (const auto& [name, label] : summary.undefined_operators) out << "undefined: " << name << " @ " << label << "\n";
    for (std::size_t page : summary.pages_using_transparency) out << "transparency: " << page << "\n";
    if (summary.content_hex_odd_length) out << "hex-odd\n";
    if (summary.content_hex_invalid_character) out << "hex-invalid\n";
    if (summary.painted_with_initial_colour) out << "initial-colour\n";
    return out.str();
}

}  // namespace zezav_ivoridovid::testing
