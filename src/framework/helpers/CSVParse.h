#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace framework {

// Reads the tool tables: rows end at carriage returns (a line feed after one is dropped), a cell may be wrapped in
// double quotes, nothing is trimmed. Row 0 names the columns.
class CSVParse : public engine::Ref {
public:
    // Null when the file cannot be read.
    static CSVParse* create(const std::string& path);

    explicit CSVParse(const std::string& separator = ",");
    ~CSVParse() override;

    bool loadFile(const std::string& path);
    unsigned getRows() const { return static_cast<unsigned>(rows_.size()); }
    // "" for a row or column that is not there. The text lives as long as the reader.
    const std::string& getData(unsigned row, unsigned column) const;
    // Where the header names that column, looking no further than row `row` reaches; -1 when nowhere.
    int findColsData(unsigned row, const std::string& name) const;
    const std::string& getDatas(unsigned row, const std::string& name) const;

    void split(std::vector<std::string>& cells, std::string line) const;
    // Both give where the cell ended: after its closing quote, or at its separator.
    std::size_t advquoted(const std::string& line, std::string& cell, std::size_t start) const;
    std::size_t advplain(const std::string& line, std::string& cell, std::size_t start) const;

private:
    std::string separator_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace framework
