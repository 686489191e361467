#pragma once

namespace platform {

// The ad kinds, as the Java part numbers them.
enum ADS_TYPE : int {
    BANNER = 0xAA0,
    INTERSTITIAL = 0xAA2,
};

// Layout codes are handed to the Java part unchanged; the game names none of them.
enum LAYOUT_TYPE : int {};
enum NativeAdsLayoutType : int {};

}  // namespace platform
