#pragma once

#include <string>
#include <vector>

namespace framework {

// Text cutting for the values of the tool tables.
class FrameWorkHelper {
public:
    // Appends the pieces between delimiters; an empty delimiter gives the whole text as one piece.
    static void split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces);
    // Reads a braced list such as {12,34}; false, appending nothing, when there is no such list or it is empty or
    // nested.
    static bool splitWithForm(const std::string& text, std::vector<std::string>& pieces);
};

}  // namespace framework
