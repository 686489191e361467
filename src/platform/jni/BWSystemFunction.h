#pragma once

#include "platform/system/QUVInternalLibManager.h"

namespace platform {

// The system services with one more switch, sent over the string channel.
class BWSystemFunction : public QUVInternalLibManager {
public:
    BWSystemFunction() = default;
    static void setMultipleTouchEnabled(bool enabled);
};

}  // namespace platform
