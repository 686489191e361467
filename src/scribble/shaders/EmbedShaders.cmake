# The brush programs are the .glsl files beside this one. The build wraps each into a string constant of
# scribble::shaders named as the file (ScribbleShader_frag.glsl becomes ScribbleShader_frag).
file(GLOB SCRIBBLE_SHADER_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.glsl)
set(SCRIBBLE_SHADER_TEXTS ${CMAKE_CURRENT_BINARY_DIR}/scribble/ShaderTexts.cpp)
string(REPLACE ";" "|" SCRIBBLE_SHADER_LIST "${SCRIBBLE_SHADER_FILES}")
add_custom_command(
    OUTPUT ${SCRIBBLE_SHADER_TEXTS}
    COMMAND ${CMAKE_COMMAND} "-DOUTPUT=${SCRIBBLE_SHADER_TEXTS}" "-DSHADERS=${SCRIBBLE_SHADER_LIST}"
            -P ${CMAKE_CURRENT_LIST_DIR}/WrapShaders.cmake
    DEPENDS ${SCRIBBLE_SHADER_FILES} ${CMAKE_CURRENT_LIST_DIR}/WrapShaders.cmake
    COMMENT "Embedding the brush shaders"
    VERBATIM)
target_sources(scribble PRIVATE ${SCRIBBLE_SHADER_TEXTS})
