/*
 * Hands the arguments, without the program name, to LabProgram and exits with its result.
 */
#include "LabProgram.h"

int main(int argc, char** argv) {
    return lab::LabProgram().run({argv + 1, argv + argc});
}
