#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zezav_ivoridovid {

// One open marked-content sequence (BMC or BDC).
struct MarkedContent {
    std::optional<std::int64_t> mcid;  // the properties' /MCID integer
    bool actual_text = false;          // the properties' /ActualText is a string
    bool has_lang = false;             // the properties have /Lang
    bool artifact = false;             // the tag is Artifact
    bool structure_language = false;   // the MCID belongs to a structure element with a language
};

// The open marked-content sequences of a content stream and of the forms, patterns and glyphs it
// draws. Every question about enclosing content is answered from running counts, so that deep
// nesting costs constant time per operator; entries beyond `max_kept` are counted, not kept
// (they carry no properties then).
class MarkedContentStack {
public:
    static constexpr std::size_t max_kept = 65536;

    void push(const MarkedContent& entry);
    void pop();
    // Pops down to `size` entries: a nested stream cannot leave its sequences open.
    void truncate(std::size_t size);
    std::size_t size() const { return entries_.size() + overflow_; }

    bool any_artifact() const { return artifacts_ > 0; }
    bool any_mcid() const { return !mcids_.empty(); }
    bool any_lang() const { return langs_ > 0; }
    bool any_actual_text() const { return actual_texts_ > 0; }
    bool any_structure_language() const { return structure_languages_ > 0; }
    std::optional<std::int64_t> innermost_mcid() const {
        return mcids_.empty() ? std::nullopt : std::optional<std::int64_t>(mcids_.back());
    }

private:
    std::vector<MarkedContent> entries_;
    std::vector<std::int64_t> mcids_;  // the MCIDs of the kept entries that have one, in order
    std::size_t overflow_ = 0;
    std::size_t artifacts_ = 0;
    std::size_t langs_ = 0;
    std::size_t actual_texts_ = 0;
    std::size_t structure_languages_ = 0;
};

}  // namespace zezav_ivoridovid
