/*
 * Reads a page entry back: its id when the page is indirect, and its dictionary from either the
 * stored copy or the object table.
 */
#include "zezav_ivoridovid/page_tree/page_entry.hpp"

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"

namespace zezav_ivoridovid {

std::optional<PdfObjectId> PageEntry::id() const {
    if (const auto* id = std::get_if<PdfObjectId>(&source)) return *id;
    return std::nullopt;
}

std::optional<pdf_reader::Dictionary> PageEntry::resolve(const pdf_reader::Document& document) const {
    if (const auto* direct = std::get_if<pdf_reader::Dictionary>(&source)) return *direct;
    const auto object = document.object(to_reader_id(std::get<PdfObjectId>(source)));
    // The table's object is not followed further, so an id holding a reference gives nothing.
    if (!object || !object->is_dictionary()) return std::nullopt;
    return *object->as_dictionary();
}

}  // namespace zezav_ivoridovid
