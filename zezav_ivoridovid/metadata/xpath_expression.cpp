#include "zezav_ivoridovid/metadata/xpath_expression.hpp"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>

#include <memory>
#include <mutex>
#include <string>

namespace zezav_ivoridovid {
namespace {

// Compile errors are answers here, not messages for the standard error stream.
void ignore_error(void*, xmlErrorPtr) {}

struct ContextDeleter {
    void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};

}  // namespace

bool is_xpath_expression(std::string_view text) {
    // A NUL would end the expression early and make a prefix of the text pass.
    if (text.find('\0') != std::string_view::npos) return false;
    static std::once_flag initialized;
    std::call_once(initialized, xmlInitParser);

    const std::unique_ptr<xmlXPathContext, ContextDeleter> context(xmlXPathNewContext(nullptr));
    if (!context) return false;
    context->error = ignore_error;
    const std::string expression(text);
    xmlXPathCompExprPtr compiled = xmlXPathCtxtCompile(context.get(), reinterpret_cast<const xmlChar*>(expression.c_str()));
    if (!compiled) return false;
    xmlXPathFreeCompExpr(compiled);
    return true;
}

}  // namespace zezav_ivoridovid
