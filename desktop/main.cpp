/*
 * Hands DesktopProgram a factory for the game and the arguments after the program's name.
 */
#include <memory>

#include "DesktopProgram.h"
#include "app/GameApplication.h"

int main(int argc, char** argv) {
    desktop::DesktopProgram program([] { return std::make_unique<app::GameApplication>(); });
    return program.run({argv + 1, argv + argc});
}
