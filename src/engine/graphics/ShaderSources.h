#pragma once

namespace engine {

// Sources of the built-in programs. Every vertex shader takes world points and u_mvpMatrix; fragments get
// v_fragmentColor (the node's colour, premultiplied by its opacity for premultiplied pictures) and v_texCoord.
struct ShaderSources {
    static const char* const kPositionTextureColorVert;
    static const char* const kPositionColorVert;
    static const char* const kPositionTextureColorFrag;
    static const char* const kPositionTextureFrag;
    static const char* const kPositionColorFrag;
    static const char* const kAlphaTestFrag;
    static const char* const kGreyFrag;
};

}  // namespace engine
