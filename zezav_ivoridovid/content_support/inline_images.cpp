#include "zezav_ivoridovid/content_support/inline_images.hpp"

#include <array>
#include <cstddef>

#include "zezav_ivoridovid/content_support/content_token.hpp"
#include "pdf_reader/syntax/bytes.hpp"

namespace zezav_ivoridovid {
namespace {

bool is_regular(const ContentToken& token, std::string_view bytes, std::string_view keyword) {
    return token.kind == ContentTokenKind::Regular && token.text(bytes) == keyword;
}

void record_filter(InlineImage& image, std::string_view filter) {
    if (filter == "LZW" || filter == "LZWDecode") image.uses_lzw = true;
    if (!is_pdfa2_inline_filter(filter)) image.non_pdfa2_filter = true;
}

bool is_filter_key(std::string_view key) { return key == "F" || key == "Filter"; }

void record_entry(InlineImage& image, std::string_view key, const ContentToken& value, std::string_view bytes) {
    if (value.kind == ContentTokenKind::Name) {
        if (is_filter_key(key)) {
            record_filter(image, value.name(bytes));
        } else if (key == "CS" || key == "ColorSpace") {
            image.colour_space = value.name(bytes);
        } else if (key == "Intent") {
            image.rendering_intent = value.name(bytes);
        }
    } else if ((key == "I" || key == "Interpolate") && is_regular(value, bytes, "true")) {
        image.interpolate = true;
    }
}

struct ImageHeader {
    InlineImage image;
    std::size_t data_start = 0;  // where the "ID" token ends
};

// Walks the tokens after "BI"; `done` turns true at the "ID" token, `next` gives nothing when the
// bytes run out first.
struct HeaderTokens {
    std::string_view bytes;
    std::size_t position;
    bool done = false;

    std::optional<ContentToken> next() {
        auto token = next_content_token(bytes, position);
        if (token) {
            position = token->end;
            done = is_regular(*token, bytes, "ID");
        }
        return token;
    }
};

// Reads the dictionary between "BI" and "ID". The dictionary ends at the first "ID" token wherever
// it stands, so a key without a value or an unclosed array cannot swallow the image data. Array
// values are passed over whole; for the filter key every name inside is a filter. Nothing when the
// tokens run out before "ID".
std::optional<ImageHeader> read_image_header(std::string_view bytes, std::size_t position) {
    HeaderTokens tokens{bytes, position};
    InlineImage image;
    while (!tokens.done) {
        const auto key = tokens.next();
        if (!key) return std::nullopt;
        if (tokens.done || key->kind != ContentTokenKind::Name) continue;

        const auto value = tokens.next();
        if (!value) return std::nullopt;
        if (tokens.done) continue;
        const std::string key_name = key->name(bytes);
        if (value->kind != ContentTokenKind::ArrayOpen) {
            record_entry(image, key_name, *value, bytes);
            continue;
        }
        for (std::size_t depth = 1; depth > 0 && !tokens.done;) {
            const auto element = tokens.next();
            if (!element) return std::nullopt;
            if (element->kind == ContentTokenKind::ArrayOpen) ++depth;
            if (element->kind == ContentTokenKind::ArrayClose) --depth;
            if (element->kind == ContentTokenKind::Name && is_filter_key(key_name)) {
                record_filter(image, element->name(bytes));
            }
        }
    }
    return ImageHeader{std::move(image), tokens.position};
}

// One past the first "EI" at or after `data_start` with a boundary on both sides; the end of the
// bytes when there is none.
std::size_t end_of_image_data(std::string_view bytes, std::size_t data_start) {
    for (std::size_t at = bytes.find("EI", data_start); at != std::string_view::npos; at = bytes.find("EI", at + 1)) {
        const auto e = static_cast<std::ptrdiff_t>(at);
        if (pdf_reader::is_token_boundary(bytes, e - 1) && pdf_reader::is_token_boundary(bytes, e + 2)) return at + 2;
    }
    return bytes.size();
}

}  // namespace

bool is_pdfa2_inline_filter(std::string_view name) {
    static constexpr std::array<std::string_view, 12> permitted = {
        "ASCIIHexDecode", "AHx", "ASCII85Decode", "A85", "FlateDecode", "Fl",
        "RunLengthDecode", "RL", "CCITTFaxDecode", "CCF", "DCTDecode", "DCT",
    };
    for (std::string_view filter : permitted) {
        if (name == filter) return true;
    }
    return false;
}

InlineImageTokenization tokenize_inline_images(std::string_view bytes) {
    InlineImageTokenization result;
    std::string rewritten;
    std::size_t copied_up_to = 0;
    std::size_t array_depth = 0;
    std::size_t position = 0;
    while (const auto token = next_content_token(bytes, position)) {
        position = token->end;
        if (token->kind == ContentTokenKind::ArrayOpen) {
            ++array_depth;
        } else if (token->kind == ContentTokenKind::ArrayClose) {
            if (array_depth > 0) --array_depth;
        } else if (array_depth == 0 && is_regular(*token, bytes, "BI")) {
            auto header = read_image_header(bytes, token->end);
            if (!header) break;
            const std::size_t image_end = end_of_image_data(bytes, header->data_start);
            result.images.push_back(std::move(header->image));
            rewritten.append(bytes.substr(copied_up_to, token->start - copied_up_to));
            rewritten.append(" BI ");
            copied_up_to = image_end;
            position = image_end;
            array_depth = 0;
        }
    }
    if (!result.images.empty()) {
        rewritten.append(bytes.substr(copied_up_to));
        result.rewritten = std::move(rewritten);
    }
    return result;
}

}  // namespace zezav_ivoridovid
