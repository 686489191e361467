// The tool tables: every cell of every row, and every header name looked up again.

#include "framework/helpers/CSVParse.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::startFiles();
    std::string name = fuzz::writeInput("spa/tool/SpaConfig0001.csv", data, size);
    framework::CSVParse* table = framework::CSVParse::create(name);
    if (table) {
        for (unsigned row = 0; row < table->getRows(); ++row) {
            for (unsigned column = 0; !table->getData(0, column).empty(); ++column) {
                table->getDatas(row, table->getData(0, column));
                table->findColsData(row, table->getData(row, column));
            }
        }
    }
    fuzz::endInput();
    return 0;
}
