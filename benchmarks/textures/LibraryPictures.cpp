/*
 * Decodes PNG, JPEG and TIFF pictures from memory to RGBA, eight bits a channel, with the stock
 * libraries, and writes LZW-packed TIFF files. Each decoder allocates the pixel buffer itself and
 * hands it over through rgba, with the size in width and height; these results count only when it
 * returns true. Colours come out multiplied by their alpha: by a pass of its own for PNG, by
 * libtiff itself for TIFF, while JPEG has no alpha. Libjpeg's errors come back by a long jump, and
 * libtiff reads through callbacks over the caller's bytes.
 */
#include "benchmarks/textures/LibraryPictures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>
#include <setjmp.h>
#include <tiffio.h>

namespace benchmarks {

namespace {

// Adding 127 before the division rounds to the nearest value: colour 201 at alpha 128 gives 25728,
// which plain division by 255 would cut to 100, and the sum 25855 gives 101.
void multiplyByAlpha(unsigned char* rgba, size_t count)
{
    for (size_t i = 0; i < count; i++)
    {
        unsigned char* p = rgba + i * 4;
        const unsigned alpha = p[3];
        for (int c = 0; c < 3; c++)
        {
            p[c] = (unsigned char)((p[c] * alpha + 127) / 255);
        }
    }
}

// The manager must stay the first member: libjpeg knows only its address, and leaveJpeg casts that
// back to the whole struct to find the jump buffer.
struct JpegFailure
{
    jpeg_error_mgr manager;
    jmp_buf jump;
};

// Takes the place of libjpeg's own error_exit, which ends the process. The library expects this
// function not to return, so it jumps back to the setjmp in decodeWithLibjpeg.
void leaveJpeg(j_common_ptr info)
{
    longjmp(((JpegFailure*)info->err)->jump, 1);
}

// The handle libtiff passes to the callbacks below. The bytes belong to the caller; offset is the
// read position and stays between 0 and size.
struct MemoryFile
{
    const unsigned char* data;
    toff_t size;
    toff_t offset;
};

// Near the end it gives what is left: at offset 90 of 100 bytes, a request for 16 copies 10, and
// the next one returns 0.
tsize_t readMemory(thandle_t handle, tdata_t buffer, tsize_t size)
{
    MemoryFile* file = (MemoryFile*)handle;
    const toff_t left = file->size - file->offset;
    const toff_t count = (toff_t)size < left ? (toff_t)size : left;
    memcpy(buffer, file->data + file->offset, (size_t)count);
    file->offset += count;
    return (tsize_t)count;
}

tsize_t writeNothing(thandle_t, tdata_t, tsize_t)
{
    return 0;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence)
{
    MemoryFile* file = (MemoryFile*)handle;
    // Any whence other than SEEK_CUR and SEEK_END counts from the start. Going to the very end is
    // allowed; a target past it returns -1 and leaves the position as it was.
    const toff_t from = whence == SEEK_CUR ? file->offset : whence == SEEK_END ? file->size : 0;
    if (from + offset > file->size)
    {
        return (toff_t)-1;
    }
    file->offset = from + offset;
    return file->offset;
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOfMemory(thandle_t handle)
{
    return ((MemoryFile*)handle)->size;
}

// Returning 0 tells libtiff that the file cannot be mapped, so it reads through readMemory and
// seekMemory instead.
int mapNothing(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void unmapNothing(thandle_t, tdata_t, toff_t) {}

} // namespace

bool decodeWithLibpng(const unsigned char* data, size_t length, Pixels* rgba, int* width,
                      int* height)
{
    png_image image;
    memset(&image, 0, sizeof(image));
    // libpng refuses an image whose version is not set, and needs the other fields zeroed.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length))
    {
        return false;
    }
    // Must be read before the next line, which sets the format asked for and with it the alpha
    // flag for every picture. Pictures without alpha skip the multiplying, which would change
    // nothing at alpha 255.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    rgba->reset(new unsigned char[PNG_IMAGE_SIZE(image)]);
    // A row stride of 0 means rows packed without gaps, as the buffer's size assumes.
    if (!png_image_finish_read(&image, NULL, rgba->get(), 0, NULL))
    {
        png_image_free(&image);
        return false;
    }
    if (alpha)
    {
        multiplyByAlpha(rgba->get(), (size_t)image.width * image.height);
    }
    *width = (int)image.width;
    *height = (int)image.height;
    return true;
}

bool decodeWithLibjpeg(const unsigned char* data, size_t length, Pixels* rgba, int* width,
                       int* height)
{
    jpeg_decompress_struct cinfo;
    JpegFailure failure;
    cinfo.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = leaveJpeg;
    // Returns 0 when first called. When libjpeg reports an error later on, control comes back here
    // with 1, and the decompressor is released.
    if (setjmp(failure.jump))
    {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, (unsigned long)length);
    jpeg_read_header(&cinfo, TRUE);
    // Set after jpeg_read_header, which fills in the defaults, and before jpeg_start_decompress,
    // which acts on it. The format is libjpeg-turbo's own and sets alpha to 255.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const size_t rowBytes = (size_t)cinfo.output_width * 4;
    rgba->reset(new unsigned char[rowBytes * cinfo.output_height]);
    while (cinfo.output_scanline < cinfo.output_height)
    {
        JSAMPROW rows[16];
        const JDIMENSION first = cinfo.output_scanline;
        // Offers up to 16 rows, fewer at the end: a height of 40 leaves 8 for the last call if the
        // others were filled. The library may deliver fewer than offered, so the loop goes by
        // output_scanline, which it moves on itself.
        const JDIMENSION count = std::min<JDIMENSION>(16, cinfo.output_height - first);
        for (JDIMENSION i = 0; i < count; i++)
        {
            rows[i] = rgba->get() + (first + i) * rowBytes;
        }
        jpeg_read_scanlines(&cinfo, rows, count);
    }
    *width = (int)cinfo.output_width;
    *height = (int)cinfo.output_height;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool decodeWithLibtiff(const unsigned char* data, size_t length, Pixels* rgba, int* width,
                       int* height)
{
    // Lives on the stack, so the TIFF must be closed before this function returns.
    MemoryFile file = {data, (toff_t)length, 0};
    TIFF* tif = TIFFClientOpen("memory", "r", (thandle_t)&file, readMemory, writeNothing,
                               seekMemory, closeNothing, sizeOfMemory, mapNothing, unmapNothing);
    if (!tif)
    {
        return false;
    }
    uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    rgba->reset(new unsigned char[(size_t)w * h * 4]);
    // Each pixel is a packed 32-bit value with red in the low byte, so the bytes read R, G, B, A
    // on a little-endian machine. The last 0 lets libtiff go on after a read error.
    const bool ok = TIFFReadRGBAImage(tif, w, h, (uint32_t*)rgba->get(), 0) != 0;
    TIFFClose(tif);
    *width = (int)w;
    *height = (int)h;
    return ok;
}

// Expects rows of width * channels bytes without gaps, top row first.
bool writeLzwTiff(const std::string& path, const unsigned char* pixels, int width, int height,
                  int channels)
{
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if (!tif)
    {
        return false;
    }
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, (uint32_t)width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, (uint32_t)height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, (uint16_t)channels);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, (uint16_t)8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    if (channels == 4)
    {
        // RGB accounts for three samples only, so the fourth has to be declared; this kind says
        // that the colours are not multiplied by it.
        const uint16_t kinds[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, kinds);
    }
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // The default strip size depends on the length of a row, so the size and sample tags must be
    // set by now.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    bool ok = true;
    for (int y = 0; ok && y < height; y++)
    {
        ok = TIFFWriteScanline(tif, (void*)(pixels + (size_t)y * width * channels), (uint32_t)y,
                               0) == 1;
    }
    TIFFClose(tif);
    if (!ok)
    {
        // Removed after the close, so that a failed write leaves no partial picture behind.
        remove(path.c_str());
    }
    return ok;
}

} // namespace benchmarks
