#pragma once

#include <string>
#include <vector>

#include "LabCommandLine.h"

namespace lab {

// The lab from its command line to its exit code.
class LabProgram {
public:
    int run(const std::vector<std::string>& args);

private:
    int list() const;
    int open(const LabOptions& options) const;
    int gallery(const LabOptions& options) const;
    int monkey(const LabOptions& options) const;
    std::string playablePack(const LabOptions& options) const;
};

}  // namespace lab
