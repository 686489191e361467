#pragma once

namespace framework {

// A layer that may take the back key. Asked newest first; answering true keeps older layers from hearing it.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual bool onBackKeyDown() { return false; }
};

}  // namespace framework
