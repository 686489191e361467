#pragma once

namespace platform {

// Hears the more-games service; only the pictures-downloaded notice is ever sent.
class QUVMoreGameDelegate {
public:
    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}

protected:
    ~QUVMoreGameDelegate() = default;
};

}  // namespace platform
