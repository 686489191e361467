#pragma once

#include "navigation/loading/LoadingLayerBase.h"

namespace navigation {

// A loading layer with nothing of its own to show: only the ad wait of the base.
class SLAdsLoadingLayer : public LoadingLayerBase {
public:
    ENGINE_CREATE_FUNC(SLAdsLoadingLayer)

protected:
    SLAdsLoadingLayer() = default;
};

}  // namespace navigation
