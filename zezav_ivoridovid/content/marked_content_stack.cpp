/*
 * Keeps the running counts in step with the stack: each push adds an entry's flags and each pop
 * subtracts those of the entry it removes.
 */
#include "zezav_ivoridovid/content/marked_content_stack.hpp"

namespace zezav_ivoridovid {

void MarkedContentStack::push(const MarkedContent& entry) {
    if (entries_.size() >= max_kept) {
        ++overflow_;
        return;
    }
    entries_.push_back(entry);
    if (entry.mcid) mcids_.push_back(*entry.mcid);
    artifacts_ += entry.artifact;
    langs_ += entry.has_lang;
    actual_texts_ += entry.actual_text;
    structure_languages_ += entry.structure_language;
}

void MarkedContentStack::pop() {
    // Overflow entries are always the innermost, since they are only pushed once the kept entries
    // are full, so they are popped first.
    if (overflow_ > 0) {
        --overflow_;
        return;
    }
    // A pop with nothing open is ignored.
    if (entries_.empty()) return;
    const MarkedContent& entry = entries_.back();
    if (entry.mcid) mcids_.pop_back();
    artifacts_ -= entry.artifact;
    langs_ -= entry.has_lang;
    actual_texts_ -= entry.actual_text;
    structure_languages_ -= entry.structure_language;
    entries_.pop_back();
}

void MarkedContentStack::truncate(std::size_t size) {
    while (this->size() > size) pop();
}

}  // namespace zezav_ivoridovid
