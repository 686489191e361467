#include <memory>

#include "DesktopProgram.h"
#include "demo/DemoApplication.h"

int main(int argc, char** argv) {
    desktop::DesktopProgram program([] { return std::make_unique<desktop::DemoApplication>(); });
    return program.run({argv + 1, argv + argc});
}
