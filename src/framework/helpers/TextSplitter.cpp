/*
 * Cuts text in one left-to-right scan, appending to the caller's vector without clearing it.
 */
#include "framework/helpers/TextSplitter.h"

namespace framework {

void TextSplitter::split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces) {
    // Searching for an empty delimiter would match at start forever, without moving it on.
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

}  // namespace framework
