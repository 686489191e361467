#pragma once

namespace engine {

// How a drawn colour meets what is already there: GL blend factors, kept as plain numbers so that headers stay
// free of GL. {ONE, ZERO} draws without blending.
struct BlendFunc {
    static constexpr unsigned kZero = 0;
    static constexpr unsigned kOne = 1;
    static constexpr unsigned kSrcColor = 0x0300;
    static constexpr unsigned kOneMinusSrcColor = 0x0301;
    static constexpr unsigned kSrcAlpha = 0x0302;
    static constexpr unsigned kOneMinusSrcAlpha = 0x0303;
    static constexpr unsigned kDstAlpha = 0x0304;
    static constexpr unsigned kOneMinusDstAlpha = 0x0305;
    static constexpr unsigned kDstColor = 0x0306;
    static constexpr unsigned kOneMinusDstColor = 0x0307;

    unsigned src = kOne;
    unsigned dst = kOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
    constexpr bool isDisabled() const { return src == kOne && dst == kZero; }
    // A source of (0, 0, 0, 0) leaves the target as it was.
    constexpr bool keepsTargetUnderClear() const {
        return dst == kOne || dst == kOneMinusSrcAlpha || dst == kOneMinusSrcColor;
    }

    static const BlendFunc DISABLE;
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{kOne, kZero};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{kOne, kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{kSrcAlpha, kOneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{kSrcAlpha, kOne};

}  // namespace engine
