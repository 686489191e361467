#pragma once

#include "engine/core/Ptr.h"

namespace engine {

class RenderTexture;
class Scene;
class Texture2D;

// A scene as it looks this frame, drawn into a texture the size of the window (one point a pixel, bottom-up)
// on the window's clear colour, so that a page made of it is as opaque as the screen would be.
class SceneSnapshot {
public:
    SceneSnapshot();
    ~SceneSnapshot();
    SceneSnapshot(const SceneSnapshot&) = delete;
    SceneSnapshot& operator=(const SceneSnapshot&) = delete;

    // Null when nothing can be drawn off screen.
    Texture2D* take(Scene* scene);
    // Frees the texture; the next take() makes a new one.
    void clear();

private:
    bool ensureCanvas();

    Ptr<RenderTexture> canvas_;
    bool failed_ = false;
};

}  // namespace engine
