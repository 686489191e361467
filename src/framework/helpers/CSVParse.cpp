#include "framework/helpers/CSVParse.h"

#include <algorithm>

#include "engine/core/FileUtils.h"

namespace framework {

namespace {
const std::string kNoCell;
}

CSVParse* CSVParse::create(const std::string& path) {
    auto* parser = new CSVParse(",");
    if (parser->loadFile(path)) {
        parser->autorelease();
        return parser;
    }
    parser->release();
    return nullptr;
}

CSVParse::CSVParse(const std::string& separator) : separator_(separator) {}

CSVParse::~CSVParse() = default;

bool CSVParse::loadFile(const std::string& path) {
    auto* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) return false;
    // An empty file is as good as a missing one: there is nothing to read the tools from.
    std::string text = files->getStringFromFile(fullPath);
    if (text.empty()) return false;

    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\r', start), text.size());
        std::string line = text.substr(start, end - start);
        // The line feed of a CR LF ending opens the next piece, so it is the last one there, wherever it stands.
        if (std::size_t feed = line.rfind('\n'); feed != std::string::npos) line.erase(feed, 1);
        if (!line.empty()) {
            rows_.emplace_back();
            split(rows_.back(), line);
        }
        start = end + 1;
    }
    return true;
}

const std::string& CSVParse::getData(unsigned row, unsigned column) const {
    if (row >= rows_.size() || column >= rows_[row].size()) return kNoCell;
    return rows_[row][column];
}

int CSVParse::findColsData(unsigned row, const std::string& name) const {
    if (row >= rows_.size()) return -1;
    std::size_t length = std::min(rows_[row].size(), rows_[0].size());
    for (std::size_t column = 0; column < length; ++column) {
        if (rows_[0][column] == name) return static_cast<int>(column);
    }
    return -1;
}

const std::string& CSVParse::getDatas(unsigned row, const std::string& name) const {
    int column = findColsData(0, name);
    if (column < 0) return kNoCell;
    return getData(row, static_cast<unsigned>(column));
}

void CSVParse::split(std::vector<std::string>& cells, std::string line) const {
    if (line.empty()) return;
    std::size_t i = 0;
    std::size_t end = 0;
    do {
        std::string cell;
        if (i < line.size() && line[i] == '"') {
            end = advquoted(line, cell, i + 1);
        } else {
            end = advplain(line, cell, i);
        }
        cells.push_back(std::move(cell));
        i = end + 1;
    } while (end < line.size());
}

std::size_t CSVParse::advquoted(const std::string& line, std::string& cell, std::size_t start) const {
    cell.clear();
    std::size_t quote = line.find('"', start);
    // An opening quote that never closes counts for nothing: the text after it is read as plain cells.
    if (quote == std::string::npos) return start - 1;
    cell = line.substr(start, quote - start);
    return quote + 1;
}

std::size_t CSVParse::advplain(const std::string& line, std::string& cell, std::size_t start) const {
    std::size_t end = start < line.size() ? line.find_first_of(separator_, start) : std::string::npos;
    if (end == std::string::npos) end = line.size();
    cell = start < end ? line.substr(start, end - start) : std::string();
    return end;
}

}  // namespace framework
