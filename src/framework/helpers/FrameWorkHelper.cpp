/*
 * Cuts table text into pieces through TextSplitter, either whole or from inside one pair of
 * braces.
 */
#include "framework/helpers/FrameWorkHelper.h"

#include "framework/helpers/TextSplitter.h"

namespace framework {

void FrameWorkHelper::split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces) {
    TextSplitter::split(text, delimiter, pieces);
}

bool FrameWorkHelper::splitWithForm(const std::string& text, std::vector<std::string>& pieces) {
    if (text.empty()) return false;
    // Only the first brace of each kind counts and text around them is ignored: x{1,2}y yields 1
    // and 2, while {a{b} fails because the inner part still holds a brace.
    std::size_t open = text.find('{');
    std::size_t close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || open > close) return false;
    std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find_first_of("{}") != std::string::npos) return false;
    split(inner, ",", pieces);
    return true;
}

}  // namespace framework
