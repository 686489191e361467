#pragma once

namespace platform {

// Told when the Java part reports the network ready.
class QUVInternalLibNetworkDelegate {
public:
    virtual void networkIsReady() {}

protected:
    ~QUVInternalLibNetworkDelegate() = default;
};

}  // namespace platform
