#pragma once

#include <string>
#include <vector>

namespace framework {

// The one way the game cuts text at a delimiter.
class TextSplitter {
public:
    // Appends the pieces between delimiters: two delimiters in a row give an empty piece, a trailing one a final
    // empty piece. An empty delimiter gives the whole text as one piece.
    static void split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces);
};

}  // namespace framework
