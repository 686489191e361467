/*
 * Decodes and encodes JPEG in memory with libjpeg, turning the library's fatal errors into a false
 * return. The public decode and encode set up the library struct and its error handlers, pass the
 * work to decodeRows or encodeRows, which hold the setjmp point, and destroy the struct whichever
 * way the helper returns. Warnings about damaged data do not jump; they set a flag that decodeRows
 * checks.
 */
#include "engine/graphics/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "engine/graphics/PictureSize.h"

namespace engine {

namespace {
constexpr int kQuality = 90;

// The library knows only `base`, and the handlers cast that pointer back to the whole struct, so
// `base` must stay the first member.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool damaged;
};

// libjpeg requires that error_exit does not return, and its default ends the process. The jump
// lands in the setjmp of the running helper, which then returns false.
void failJump(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->jump, 1);
}

void noteMessage(j_common_ptr info, int level) {
    // Level -1 is a warning about damaged data, such as a file that ends early.
    if (level < 0) reinterpret_cast<ErrorManager*>(info->err)->damaged = true;
}

// Kept apart from anything with a destructor: the error path leaves by longjmp.
bool decodeRows(jpeg_decompress_struct& info, ErrorManager& errors, const uint8_t* data, std::size_t length,
                uint8_t* (*grow)(void*, JDIMENSION, JDIMENSION), void* target) {
    if (setjmp(errors.jump)) return false;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    // Before decompressing: a progressive file is read whole into buffers of the size its header gives.
    if (!isDecodableSize(info.image_width, info.image_height)) return false;
    // Gives four bytes a pixel with alpha 255, which the row arithmetic below relies on.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // A progressive file has been read whole by now, so a cut-off one is known before any pixel is made.
    if (errors.damaged) return false;
    uint8_t* pixels = grow(target, info.output_width, info.output_height);
    while (info.output_scanline < info.output_height) {
        // The library advances output_scanline as it delivers rows. In a picture 100 pixels wide,
        // row 3 starts at byte 1200.
        JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // A baseline file is decoded while its rows are read, so damage may show up only in the loop;
    // hence the second check. The target vector may then already hold pixels although the result
    // is false.
    return !errors.damaged;
}

// Reached through a function pointer, so that decodeRows never handles the vector itself. The
// resize reuses capacity the vector already has.
uint8_t* growRgba(void* target, JDIMENSION width, JDIMENSION height) {
    auto* rgba = static_cast<std::vector<uint8_t>*>(target);
    rgba->resize(static_cast<std::size_t>(width) * height * 4);
    return rgba->data();
}

bool encodeRows(jpeg_compress_struct& info, ErrorManager& errors, const uint8_t* rgb, int width, int height,
                unsigned char** out, unsigned long* outSize) {
    if (setjmp(errors.jump)) return false;
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before, and they reset the
    // quantization tables, so the quality is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}
}  // namespace

bool JpegCodec::isJpeg(const uint8_t* data, std::size_t length) {
    return length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool JpegCodec::decode(const uint8_t* data, std::size_t length, std::vector<uint8_t>& rgba, int& width, int& height) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    // jpeg_std_error has just filled in the default handlers; set any earlier, these two would be
    // overwritten.
    errors.base.error_exit = failJump;
    errors.base.emit_message = noteMessage;
    jpeg_create_decompress(&info);
    bool ok = decodeRows(info, errors, data, length, growRgba, &rgba);
    if (ok) {
        width = static_cast<int>(info.output_width);
        height = static_cast<int>(info.output_height);
    }
    jpeg_destroy_decompress(&info);
    return ok;
}

bool JpegCodec::encode(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file) {
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failJump;
    errors.base.emit_message = noteMessage;
    jpeg_create_compress(&info);
    // A null buffer of size 0 makes the library allocate the output itself with malloc, which is
    // why it is released with free and not delete.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    bool ok = encodeRows(info, errors, rgb, width, height, &out, &outSize);
    jpeg_destroy_compress(&info);
    if (ok) file.assign(out, out + outSize);
    std::free(out);
    return ok;
}

}  // namespace engine
