/*
 * Decides whether an AcroForm's XFA data asks for dynamic rendering by streaming each packet's XML
 * through expat and watching for a dynamicRender element whose first text is exactly "required".
 * xfa_is_dynamic resolves /XFA and chooses which streams to test. xfa_stream_is_dynamic decodes
 * one stream and checks that it is UTF-8. xfa_text_is_dynamic drives the parser, whose callbacks
 * pass each event to a DynamicRenderScan through the parser's user data. Resolution errors and the
 * size limit propagate; any other unreadable packet counts as not dynamic.
 */
#include "zezav_ivoridovid/forms/xfa_dynamic.hpp"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

// Separates the namespace URI from the local name in the names expat reports.
constexpr char name_separator = '\x01';

// In namespace mode expat reports a qualified name as URI, separator, local name; the text after
// the last separator is kept, and a name with no namespace comes back whole.
std::string_view local_name(const char* reported) {
    const std::string_view name(reported);
    const std::size_t separator = name.rfind(name_separator);
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

// Looks for a dynamicRender element whose first child is the text "required", event by event,
// so that a packet of any size needs no tree in memory.
class DynamicRenderScan {
public:
    explicit DynamicRenderScan(XML_Parser parser) : parser_(parser) {}

    bool dynamic() const { return dynamic_; }

    // Any open candidate's text is settled first, so a child inside dynamicRender ends it; a
    // nested dynamicRender then becomes the candidate, with empty text at the new depth.
    void start_element(const char* name) {
        end_first_text();
        ++depth_;
        if (local_name(name) == "dynamicRender") {
            // A candidate inside another candidate's first text cannot occur: text ends at a child.
            candidate_depth_ = depth_;
            first_text_.clear();
            collecting_ = true;
        }
    }

    void end_element() {
        end_first_text();
        --depth_;
    }

    // Expat may deliver one text in several pieces, so they are joined; only text directly at the
    // candidate's depth, while still collecting, counts.
    void character_data(std::string_view data) {
        if (collecting_ && depth_ == candidate_depth_) {
            first_text_.append(data);
            // Longer than "required" can only fail; stop keeping it.
            if (first_text_.size() > required.size()) collecting_ = false, candidate_depth_ = 0;
        }
    }

    // Comments and processing instructions end a text as child elements do.
    void other_node() { end_first_text(); }

    // Document type declarations are refused: the parse ends as failed.
    void refuse() { XML_StopParser(parser_, XML_FALSE); }

private:
    static constexpr std::string_view required = "required";

    // An exact match sets the result for good; empty text, " required" or "Required" change
    // nothing. With <dynamicRender>required</dynamicRender> the end tag arrives here with eight
    // characters and sets dynamic_; with <dynamicRender><a/>required</dynamicRender> the child's
    // start arrives first with empty text.
    void end_first_text() {
        if (!collecting_) return;
        collecting_ = false;
        candidate_depth_ = 0;
        if (first_text_ == required) dynamic_ = true;
    }

    XML_Parser parser_;
    std::size_t depth_ = 0;
    std::size_t candidate_depth_ = 0;
    bool collecting_ = false;
    std::string first_text_;
    bool dynamic_ = false;
};

DynamicRenderScan& scan_of(void* user_data) { return *static_cast<DynamicRenderScan*>(user_data); }

void on_start(void* user_data, const XML_Char* name, const XML_Char**) { scan_of(user_data).start_element(name); }
void on_end(void* user_data, const XML_Char*) { scan_of(user_data).end_element(); }
void on_text(void* user_data, const XML_Char* data, int length) {
    scan_of(user_data).character_data(std::string_view(data, static_cast<std::size_t>(std::max(length, 0))));
}
void on_comment(void* user_data, const XML_Char*) { scan_of(user_data).other_node(); }
void on_instruction(void* user_data, const XML_Char*, const XML_Char*) { scan_of(user_data).other_node(); }
void on_doctype(void* user_data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    scan_of(user_data).refuse();
}

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

}  // namespace

bool xfa_text_is_dynamic(std::string_view text) {
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS("UTF-8", name_separator));
    if (!parser) return false;
    // Parameter entities are never parsed, and any doctype stops the parse, so DTD content never
    // feeds the scan.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    DynamicRenderScan scan(parser.get());
    XML_SetUserData(parser.get(), &scan);
    XML_SetElementHandler(parser.get(), on_start, on_end);
    XML_SetCharacterDataHandler(parser.get(), on_text);
    XML_SetCommentHandler(parser.get(), on_comment);
    XML_SetProcessingInstructionHandler(parser.get(), on_instruction);
    XML_SetStartDoctypeDeclHandler(parser.get(), on_doctype);

    // A dynamicRender counts only when the whole text is well-formed, so parsing goes on to the end.
    constexpr std::size_t chunk_size = std::size_t{1} << 24;  // expat takes lengths as int
    // Text goes in pieces of at most 2^24 bytes so each length fits expat's int, with the final
    // flag only on the last: 40 MiB goes as 16, 16 and 8 MiB. Empty text makes one final call with
    // no bytes, which expat rejects for lacking a root element. A non-OK status returns false even
    // after a match was seen.
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(chunk_size, text.size() - offset);
        const bool last = offset + length == text.size();
        const XML_Status status =
            XML_Parse(parser.get(), text.data() + offset, static_cast<int>(length), last ? XML_TRUE : XML_FALSE);
        if (status != XML_STATUS_OK) return false;
        offset += length;
    } while (offset < text.size());
    return scan.dynamic();
}

Result<bool, PdfError> xfa_stream_is_dynamic(const pdf_reader::Document& document, const pdf_reader::Stream& stream,
                                             const SafetyLimits& limits) {
    // Only a decode that would pass the limit is an error; a decode that fails any other way, or
    // bytes that are not UTF-8, make the packet not dynamic.
    const pdf_reader::DecodeOutcome decoded = document.decode(stream, limits.max_decoded_stream_size);
    if (decoded.status == pdf_reader::DecodeStatus::TooLarge)
        return PdfError{PdfError::XfaTooLarge{limits.max_decoded_stream_size}};
    if (decoded.status != pdf_reader::DecodeStatus::Ok) return false;
    if (!is_valid_utf8(decoded.data)) return false;
    return xfa_text_is_dynamic(decoded.data);
}

Result<bool, PdfError> xfa_is_dynamic(const pdf_reader::Document& document,
                                      const std::optional<pdf_reader::Object>& xfa, const SafetyLimits& limits) {
    if (!xfa) return false;
    auto resolved = resolve_optional(document, *xfa, limits.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value()) return false;
    if (const pdf_reader::Stream* stream = resolved.value()->as_stream())
        return xfa_stream_is_dynamic(document, *stream, limits);
    const pdf_reader::Array* pairs = resolved.value()->as_array();
    if (!pairs) return false;

    std::vector<pdf_reader::Object> packets;
    std::optional<pdf_reader::Object> config;
    bool config_follows = false;
    // Even positions hold names and odd ones packets. std::exchange takes and clears the mark left
    // by a "config" name, so only the very next element becomes config, and a null there still
    // uses the mark up; a later "config" pair replaces an earlier one.
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        auto element = resolve_optional(document, (*pairs)[i], limits.max_reference_depth);
        if (!element) return std::move(element).error();
        const bool marked_config = std::exchange(config_follows, false);
        if (!element.value()) continue;
        if (marked_config) config = *element.value();
        if (i % 2 == 1 && element.value()->is_stream()) packets.push_back(*element.value());
        const pdf_reader::PdfString* name = element.value()->as_string();
        if (i % 2 == 0 && name && name->bytes == "config") config_follows = true;
    }
    // A config stream alone decides: for ["template", s1, "config", s2] only s2 is tested. Without
    // one, each odd-position stream is tested in order, and the first error or true result is
    // returned.
    if (config && config->is_stream()) return xfa_stream_is_dynamic(document, *config->as_stream(), limits);
    for (const pdf_reader::Object& packet : packets) {
        auto dynamic = xfa_stream_is_dynamic(document, *packet.as_stream(), limits);
        if (!dynamic || dynamic.value()) return dynamic;
    }
    return false;
}

}  // namespace zezav_ivoridovid
