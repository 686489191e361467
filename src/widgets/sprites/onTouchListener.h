#pragma once

namespace widgets {

class MoveSprite;

// What a scene hears of the sprites it lets the player drag; the tag tells its sprites apart. The sprite does
// not own its listener, and nobody deletes one through this interface.
class onTouchListener {
public:
    virtual void touchBegan(MoveSprite* sprite, int tag) {}
    virtual void touchMoved(MoveSprite* sprite, int tag) {}
    virtual void touchEnded(MoveSprite* sprite, int tag) {}

protected:
    ~onTouchListener() = default;
};

}  // namespace widgets
