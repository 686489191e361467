#include "framework/helpers/FrameWorkHelper.h"

namespace framework {

void FrameWorkHelper::split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces) {
    if (delimiter.empty()) {
        pieces.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    pieces.push_back(text.substr(start));
}

bool FrameWorkHelper::splitWithForm(const std::string& text, std::vector<std::string>& pieces) {
    if (text.empty()) return false;
    std::size_t open = text.find('{');
    std::size_t close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || open > close) return false;
    std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find_first_of("{}") != std::string::npos) return false;
    split(inner, ",", pieces);
    return true;
}

}  // namespace framework
