#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {
class Node;
}

// What the fuzz targets share. Each input is written as a file of the pack, under the same name as a real one,
// in a folder searched ahead of the baked pack: the reader finds it as the game would, and the names it gives
// relative to itself (pictures, textures) reach the real pack.
namespace fuzz {

// A quiet log (every bad input is reported, and printing would be most of the run), a fresh folder ahead of
// the pack and a fresh writable folder. A failed engine assertion aborts: the input reached a state the
// engine holds impossible.
void startFiles();
// The same, with an off-screen window and a director, for readers that make nodes or textures.
void startEngine();

// Puts the node on the running scene and plays one frame for each of those steps (seconds each), drawing
// without rasterising; then takes it off again. Needs startEngine().
void play(engine::Node* node, std::initializer_list<float> steps);

// Writes the input under that pack name; gives the name to load it by.
std::string writeInput(const std::string& name, const uint8_t* data, std::size_t size);
// The writable folder, where the settings live; ends in "/".
const std::string& writableFolder();
// Gives back what the input made: the autorelease pool is drained.
void endInput();

}  // namespace fuzz
