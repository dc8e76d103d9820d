/*
 * is_mime_type accepts one type/subtype pair whose two parts are nonempty and may hold characters
 * such as . + - and _. It rejects a missing part, parameters, a second slash, a space and empty
 * input.
 */
#include "zezav_ivoridovid/document_features/mime_type.hpp"

#include <gtest/gtest.h>

namespace zezav_ivoridovid::document_features {
namespace {

TEST(MimeType, TypeSlashSubtype) {
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"application/pdf", true},      {"text/plain", true},     {"application/vnd.ms-excel", true},
        {"image/svg+xml", true},        {"a_b/c-d.e", true},      {"text", false},
        {"/pdf", false},                {"application/", false},  {"text/plain; charset=utf-8", false},
        {"text/plain/more", false},     {"te xt/plain", false},   {"", false},
    };
    // The streamed bytes label any failing case.
    for (const auto& c : cases) EXPECT_EQ(is_mime_type(c.bytes), c.valid) << c.bytes;
}

}  // namespace
}  // namespace zezav_ivoridovid::document_features
