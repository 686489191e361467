#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"

namespace engine {
class EventListener;
class LayerColor;
class Node;
class RenderTexture;
}  // namespace engine

namespace framework {
class CFLayer;
}

namespace scenes {

// The picture a screen takes of itself, as the photo booth and the nail hand do: the flash, the picture of the
// screen's background and content, written as "photo.png", the touch barrier under the card that shows it and
// the album save.
class ScenePhoto {
public:
    static constexpr const char* kFile = "photo.png";
    static constexpr const char* kFlash = "particle/photo_photo.plist";
    static constexpr const char* kSaved = "Save Successfully!";
    static constexpr const char* kNotSaved = "Save Failed!";

    // The flash goes onto the content layer, then the background and content layers (not the UI layer: no
    // button, layout, guide or card) are drawn into a transparent canvas of the visible size, which is written
    // as kFile in the writable folder once the old file and its cached texture are gone, so that whoever loads
    // that path sees the new picture. Autoreleased; null when no canvas could be made.
    static engine::RenderTexture* take(framework::CFLayer* screen);

    // A layer of `colour` under everything else of the panel, with a listener that takes and swallows every
    // touch: nothing beneath the panel is touched while it stands. One at a time: an earlier one goes first.
    static void raiseBarrier(engine::Node* panel, const engine::Color4B& colour,
                             engine::Ptr<engine::LayerColor>& blocker, engine::Ptr<engine::EventListener>& listener);
    // Takes away whatever of the barrier stands and sets both to none.
    static void removeBarrier(engine::Ptr<engine::LayerColor>& blocker, engine::Ptr<engine::EventListener>& listener);

    // An upright copy of the picture into the album, answered by the system's alert kSaved or kNotSaved.
    // `saving` stands from the start of the save until its answer; nothing happens while it stands, without a
    // texture or when the picture cannot be read back.
    static void saveToAlbum(engine::RenderTexture* texture, const std::string& album, bool& saving);
};

}  // namespace scenes
