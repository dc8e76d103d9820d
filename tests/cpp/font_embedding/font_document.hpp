/*
 * Builds small PDFs for font tests from numbered object and stream bodies plus a list of text
 * uses. inspect wraps the bodies in a catalog and an empty page tree, loads the bytes, and hands
 * the font inspection a ContentExecutionSummary built directly from the uses, so no content stream
 * is executed. file instead writes a real page whose content shows each use, for tests that go
 * through the whole validation. Each setter returns the document so calls chain, and setters may
 * come in any order before inspect or file.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_inspection.hpp"

namespace zezav_ivoridovid::testing {

// The bytes of a font fixture of tests/fixtures/fonts.
inline std::string font_fixture(const std::string& name) {
    // FIXTURES_DIR must be defined by the build. If the file can't be opened, the stream yields no
    // characters and the result is empty.
    const auto path = std::filesystem::path(FIXTURES_DIR) / "fonts" / name;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A document of fonts and what content showed with them: the uses go to the font inspection as
// the content execution would hand them over, by object number.
class FontDocument {
public:
    // Bodies are kept in a map keyed by number, so setting a number again replaces its body.
    FontDocument& object(std::uint32_t number, std::string body) {
        objects_[number] = std::move(body);
        return *this;
    }
    // `dictionary` holds only the entries that go inside << >>; add_objects adds the brackets and
    // a /Length taken from data.size().
    FontDocument& stream(std::uint32_t number, std::string dictionary, std::string data) {
        objects_[number] = Stream{std::move(dictionary), std::move(data)};
        return *this;
    }
    // Text shown with font object `number`; mode 3 shows nothing.
    FontDocument& use(std::uint32_t number, std::string bytes = "AB", std::int64_t render_mode = 0) {
        uses_.push_back({number, std::move(bytes), render_mode});
        return *this;
    }
    // Text shown inside marked content with /ActualText.
    FontDocument& use_in_actual_text(std::uint32_t number, std::string bytes) {
        // The actual-text flag reaches only inspect, as each run's last field; file writes such
        // uses like any other.
        uses_.push_back({number, std::move(bytes), 0, true});
        return *this;
    }
    FontDocument& limits(SafetyLimits limits) {
        limits_ = limits;
        return *this;
    }

    Result<FontEmbeddingSummary, PdfError> inspect() const {
        TestPdf pdf;
        // inspect writes objects 1 and 2 itself, and file writes 1 through 4, so the font tests
        // use numbers from 5 up.
        pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>").object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
        add_objects(pdf);
        const std::string bytes = pdf.finish("/Root 1 0 R");
        // load returns a variant; anything other than a Document becomes a parse error, which
        // tests see as a result that is not ok.
        auto loaded = pdf_reader::Document::load(bytes);
        const auto* document = std::get_if<pdf_reader::Document>(&loaded);
        if (!document) return PdfError{PdfError::Parse{"test document does not load"}};
        ContentExecutionSummary content;
        // Uses are grouped by object number with generation 0. The first use of a number creates
        // the font entry, labelled like "font object 5 0" and carrying that use's render mode;
        // later uses only add to that entry.
        for (const Use& use : uses_) {
            const PdfObjectId id{use.number, 0};
            auto existing = std::find_if(content.fonts.begin(), content.fonts.end(),
                                         [&](const auto& f) { return f.key == ResourceKey::indirect(id); });
            if (existing == content.fonts.end()) {
                content.fonts.push_back({pdf_reader::Object::reference({use.number, 0}),
                                         "font object " + std::to_string(use.number) + " 0",
                                         "",
                                         {},
                                         ResourceKey::indirect(id),
                                         use.render_mode});
                // push_back may reallocate, so the iterator is taken again from the new end
                // instead of being kept.
                existing = content.fonts.end() - 1;
            }
            // Bytes drawn in render mode 3 are not counted as shown, but each use still gets a run
            // of its own.
            if (use.render_mode != 3) existing->shown_bytes += use.bytes;
            existing->runs.push_back({false, 0, use.bytes, std::nullopt, use.actual_text});
        }
        // Unless limits() was called, the default SafetyLimits apply.
        return font_embedding::inspect(*document, content, limits_);
    }

    // The whole file: page 3 names each used font /F{number} and its content (object 4) shows
    // the uses in order, for the validation entry points.
    std::string file() const {
        // For example, one use of font 5 with "AB" in mode 0 gives the resources "/F5 5 0 R " and
        // the content "BT /F5 12 Tf 0 Tr <4142> Tj ET".
        std::string fonts;
        std::string content;
        for (const Use& use : uses_) {
            const std::string name = "/F" + std::to_string(use.number);
            // The search includes the trailing space so that /F5 can't match inside /F50, and each
            // font is named once.
            if (fonts.find(name + " ") == std::string::npos) fonts += name + " " + std::to_string(use.number) + " 0 R ";
            content += "BT " + name + " 12 Tf " + std::to_string(use.render_mode) + " Tr <";
            for (const char byte : use.bytes) {
                static constexpr char hex[] = "0123456789ABCDEF";
                // The high nibble comes from the byte read as unsigned, so bytes above 0x7F still
                // index 0 to 15. The mask keeps the low nibble in that range either way.
                content += {hex[static_cast<unsigned char>(byte) >> 4], hex[byte & 0xF]};
            }
            content += "> Tj ET\n";
        }
        TestPdf pdf;
        pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>")
            .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
            .object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << " + fonts +
                           ">> >> /Contents 4 0 R >>")
            .stream(4, "<< /Length " + std::to_string(content.size()) + " >>", content);
        add_objects(pdf);
        return pdf.finish("/Root 1 0 R");
    }

private:
    void add_objects(TestPdf& pdf) const {
        for (const auto& [number, body] : objects_) {
            if (const auto* text = std::get_if<std::string>(&body)) {
                pdf.object(number, *text);
            } else {
                const auto& s = std::get<Stream>(body);
                // For example, stream(7, "/Subtype /Type1C", data) is written as "<< /Subtype
                // /Type1C /Length n >>", where n is the data size.
                pdf.stream(number, "<< " + s.dictionary + " /Length " + std::to_string(s.data.size()) + " >>", s.data);
            }
        }
    }

    struct Stream {
        std::string dictionary;
        std::string data;
    };
    struct Use {
        std::uint32_t number;
        std::string bytes;
        std::int64_t render_mode;
        bool actual_text = false;
    };
    // Maps each object number to either a plain body or a stream; the std::map order makes
    // add_objects write them in ascending number order.
    std::map<std::uint32_t, std::variant<std::string, Stream>> objects_;
    std::vector<Use> uses_;
    // Default-constructed until limits() replaces it.
    SafetyLimits limits_;
};

}  // namespace zezav_ivoridovid::testing
