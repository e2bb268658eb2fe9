#include "base/image/ImageCodec.h"

#include <setjmp.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <algorithm>
#include <new>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include "base/Log.h"
#include "base/SharedLibrary.h"

namespace base {

namespace {

const long kMaxSide = 65535;
// A file may claim any size; past this many pixels (256 MB of RGBA) it is refused before
// anything is allocated for it.
const long long kMaxPixels = 8192LL * 8192LL;
// What libjpeg may hold for one picture. A progressive picture keeps every DCT coefficient
// (two bytes, three channels at most) until its last scan: the largest picture allowed needs
// 384 MB of them, and the rest is tables and row buffers.
const long kMaxJpegMemory = (long)(kMaxPixels * 3 * 2) + 64L * 1024 * 1024;
// What a TIFF header may make libtiff's RGBA reader set aside besides the picture: it reads a
// whole strip (or tile) at a time, of samples per pixel x bits per sample for each pixel, and
// the header alone says how large those are. The richest picture it takes is 8 samples (colour,
// alpha and a few extra) of 16 bits; a strip or tile holds at most 64 MB (a quarter of the
// largest picture allowed, where writers use kilobytes).
const unsigned kMaxTiffSamples = 8;
const unsigned kMaxTiffBitsPerSample = 16;
const uint64_t kMaxTiffChunkBytes = 64ULL * 1024 * 1024;

void setPixels(DecodedImage* out, unsigned char* pixels, int width, int height, int channels,
               bool premultiplied)
{
    out->pixels.reset(pixels);
    out->width = width;
    out->height = height;
    out->channels = channels;
    out->premultiplied = premultiplied;
}

// Bytes of rows handed on at a time: a band stays in the processor's nearest large cache beside
// the decoder's own buffers, so a consumer reads the rows while they are there. Measured on a
// 2048-pixel-wide JPEG, 16 rows (one row of 4:2:0 blocks) copy to a texture fastest; bands of
// twice that spill, smaller ones cost a call each.
const size_t kBandBytes = 128 * 1024;

int bandRowsFor(size_t rowBytes, int height)
{
    return (int)std::max<size_t>(1, std::min<size_t>(kBandBytes / rowBytes, (size_t)height));
}

// Collects the rows into one picture, written in place: no band is copied.
class WholePicture : public ImageCodec::Rows
{
public:
    explicit WholePicture(DecodedImage* out)
        : m_out(out)
        , m_rowBytes(0)
    {}

    bool begin(int width, int height, int channels, bool premultiplied, bool) override
    {
        m_rowBytes = (size_t)width * channels;
        m_pixels.reset(new (std::nothrow) unsigned char[m_rowBytes * height]);
        m_width = width;
        m_height = height;
        m_channels = channels;
        m_premultiplied = premultiplied;
        return m_pixels != nullptr;
    }
    unsigned char* rowsAt(int first, int) override { return m_pixels.get() + first * m_rowBytes; }
    bool rowsDone(int, int) override { return true; }

    void finish()
    {
        setPixels(m_out, m_pixels.release(), m_width, m_height, m_channels, m_premultiplied);
    }

private:
    DecodedImage* m_out;
    size_t m_rowBytes;
    std::unique_ptr<unsigned char[]> m_pixels;
    int m_width = 0;
    int m_height = 0;
    int m_channels = 0;
    bool m_premultiplied = false;
};

// ---- PNG ----

#define GC_PNG_FUNCTIONS(X)                                                                        \
    X(sig_cmp, png_sig_cmp)                                                                        \
    X(create_read_struct, png_create_read_struct)                                                  \
    X(create_write_struct, png_create_write_struct)                                                \
    X(create_info_struct, png_create_info_struct)                                                  \
    X(destroy_read_struct, png_destroy_read_struct)                                                \
    X(destroy_write_struct, png_destroy_write_struct)                                              \
    X(set_longjmp_fn, png_set_longjmp_fn)                                                          \
    X(error, png_error)                                                                            \
    X(get_io_ptr, png_get_io_ptr)                                                                  \
    X(set_read_fn, png_set_read_fn)                                                                \
    X(set_write_fn, png_set_write_fn)                                                              \
    X(read_info, png_read_info)                                                                    \
    X(read_update_info, png_read_update_info)                                                      \
    X(read_image, png_read_image)                                                                  \
    X(read_rows, png_read_rows)                                                                    \
    X(read_end, png_read_end)                                                                      \
    X(get_image_width, png_get_image_width)                                                        \
    X(get_image_height, png_get_image_height)                                                      \
    X(get_color_type, png_get_color_type)                                                          \
    X(get_bit_depth, png_get_bit_depth)                                                            \
    X(get_channels, png_get_channels)                                                              \
    X(get_rowbytes, png_get_rowbytes)                                                              \
    X(get_valid, png_get_valid)                                                                    \
    X(set_palette_to_rgb, png_set_palette_to_rgb)                                                  \
    X(set_expand_gray_1_2_4_to_8, png_set_expand_gray_1_2_4_to_8)                                  \
    X(set_tRNS_to_alpha, png_set_tRNS_to_alpha)                                                    \
    X(set_strip_16, png_set_strip_16)                                                              \
    X(set_gray_to_rgb, png_set_gray_to_rgb)                                                        \
    X(set_filler, png_set_filler)                                                                  \
    X(set_interlace_handling, png_set_interlace_handling)                                          \
    X(set_IHDR, png_set_IHDR)                                                                      \
    X(write_info, png_write_info)                                                                  \
    X(write_row, png_write_row)                                                                    \
    X(write_end, png_write_end)

// The libpng functions of the decoder and the writer, loaded with the first PNG picture or
// screenshot: until then a run does without libpng, and the symbol lookups of the libraries
// loaded later (the GL driver's, by the thousand) never search it.
struct PngLibrary
{
    GC_PNG_FUNCTIONS(GC_LIBRARY_SLOT)

    static const PngLibrary* shared()
    {
        static PngLibrary table;
        static const bool loaded =
            SharedLibrary::open(libraries::kPng, {GC_PNG_FUNCTIONS(GC_LIBRARY_ENTRY)});
        return loaded ? &table : nullptr;
    }
};

// libpng's own png_jmpbuf, through the table.
#define GC_PNG_JMPBUF(libpng, png) (*(libpng)->set_longjmp_fn((png), longjmp, sizeof(jmp_buf)))

struct PngSource
{
    const unsigned char* data;
    size_t size;
    size_t offset;
};

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    const PngLibrary* libpng = PngLibrary::shared();
    PngSource* source = (PngSource*)libpng->get_io_ptr(png);
    if (source->offset + length > source->size)
    {
        libpng->error(png, "png data truncated");
    }
    memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

void pngWriteToFile(png_structp png, png_bytep data, png_size_t length)
{
    const PngLibrary* libpng = PngLibrary::shared();
    FILE* file = (FILE*)libpng->get_io_ptr(png);
    if (fwrite(data, 1, length, file) != length)
    {
        libpng->error(png, "png write failed");
    }
}

void pngFlushFile(png_structp png)
{
    const PngLibrary* libpng = PngLibrary::shared();
    fflush((FILE*)libpng->get_io_ptr(png));
}

// libpng's warnings would go to standard error; a damaged picture is reported by the result.
void pngSilentWarning(png_structp, png_const_charp) {}

bool decodePng(const unsigned char* data, size_t length, bool alwaysRgba, ImageCodec::Rows* sink)
{
    const PngLibrary* libpng = PngLibrary::shared();
    if (!libpng || length < 8 || libpng->sig_cmp((png_const_bytep)data, 0, 8) != 0)
    {
        return false;
    }
    png_structp png =
        libpng->create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, pngSilentWarning);
    if (!png)
    {
        return false;
    }
    png_infop info = libpng->create_info_struct(png);
    if (!info)
    {
        libpng->destroy_read_struct(&png, NULL, NULL);
        return false;
    }

    // Declared before setjmp so a decoding error frees what was allocated.
    png_bytep* volatile rows = NULL;
    if (setjmp(GC_PNG_JMPBUF(libpng, png)))
    {
        delete[] rows;
        libpng->destroy_read_struct(&png, &info, NULL);
        return false;
    }

    PngSource source = {data, length, 0};
    libpng->set_read_fn(png, &source, pngReadFromMemory);
    libpng->read_info(png, info);

    png_uint_32 width = libpng->get_image_width(png, info);
    png_uint_32 height = libpng->get_image_height(png, info);
    if (!ImageCodec::validSize(width, height))
    {
        libpng->error(png, "png size out of range");
    }
    png_byte colorType = libpng->get_color_type(png, info);
    png_byte bitDepth = libpng->get_bit_depth(png, info);

    // Everything becomes 8-bit RGB or RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE)
    {
        libpng->set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
    {
        libpng->set_expand_gray_1_2_4_to_8(png);
    }
    const bool transparentColour = libpng->get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparentColour)
    {
        libpng->set_tRNS_to_alpha(png);
    }
    if (bitDepth == 16)
    {
        libpng->set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    {
        libpng->set_gray_to_rgb(png);
    }
    const bool sourceAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparentColour;
    if (alwaysRgba && !sourceAlpha)
    {
        // libpng adds the opaque alpha while it unfilters the rows, cheaper than a pass after.
        libpng->set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    // An interlaced picture is whole only after its last pass: it goes to the sink in one band.
    const bool interlaced = libpng->set_interlace_handling(png) > 1;
    libpng->read_update_info(png, info);

    png_byte channels = libpng->get_channels(png, info);
    if (channels != 3 && channels != 4)
    {
        libpng->error(png, "png channel count not supported");
    }
    size_t rowBytes = libpng->get_rowbytes(png, info);
    if (rowBytes != (size_t)width * channels)
    {
        libpng->error(png, "png row layout not supported");
    }
    // An opaque alpha leaves every colour as it is: premultiplied already.
    if (!sink->begin((int)width, (int)height, channels, channels == 4, !sourceAlpha))
    {
        libpng->error(png, "no room for the png");
    }
    const int bandRows = interlaced ? (int)height : bandRowsFor(rowBytes, (int)height);
    rows = new (std::nothrow) png_bytep[bandRows];
    if (!rows)
    {
        libpng->error(png, "not enough memory for the png");
    }
    for (int first = 0; first < (int)height; first += bandRows)
    {
        int count = std::min(bandRows, (int)height - first);
        unsigned char* band = sink->rowsAt(first, count);
        if (!band)
        {
            libpng->error(png, "no room for the png");
        }
        for (int i = 0; i < count; i++)
        {
            rows[i] = band + i * rowBytes;
        }
        if (interlaced)
        {
            libpng->read_image(png, rows);
        }
        else
        {
            libpng->read_rows(png, rows, NULL, (png_uint_32)count);
        }
        if (sourceAlpha)
        {
            ImageCodec::premultiply(band, (size_t)width * count);
        }
        if (!sink->rowsDone(first, count))
        {
            libpng->error(png, "the png's rows were refused");
        }
    }
    libpng->read_end(png, NULL);
    libpng->destroy_read_struct(&png, &info, NULL);
    delete[] rows;
    return true;
}

// ---- JPEG ----

#define GC_JPEG_FUNCTIONS(X)                                                                       \
    X(std_error, jpeg_std_error)                                                                   \
    X(CreateDecompress, jpeg_CreateDecompress)                                                     \
    X(CreateCompress, jpeg_CreateCompress)                                                         \
    X(destroy_decompress, jpeg_destroy_decompress)                                                 \
    X(destroy_compress, jpeg_destroy_compress)                                                     \
    X(mem_src, jpeg_mem_src)                                                                       \
    X(stdio_dest, jpeg_stdio_dest)                                                                 \
    X(read_header, jpeg_read_header)                                                               \
    X(calc_output_dimensions, jpeg_calc_output_dimensions)                                         \
    X(start_decompress, jpeg_start_decompress)                                                     \
    X(read_scanlines, jpeg_read_scanlines)                                                         \
    X(finish_decompress, jpeg_finish_decompress)                                                   \
    X(set_defaults, jpeg_set_defaults)                                                             \
    X(set_quality, jpeg_set_quality)                                                               \
    X(start_compress, jpeg_start_compress)                                                         \
    X(write_scanlines, jpeg_write_scanlines)                                                       \
    X(finish_compress, jpeg_finish_compress)

// The libjpeg functions of the decoder and the writer, loaded with the first JPEG picture, as
// libpng's are with the first PNG one.
struct JpegLibrary
{
    GC_JPEG_FUNCTIONS(GC_LIBRARY_SLOT)

    static const JpegLibrary* shared()
    {
        static JpegLibrary table;
        static const bool loaded =
            SharedLibrary::open(libraries::kJpeg, {GC_JPEG_FUNCTIONS(GC_LIBRARY_ENTRY)});
        return loaded ? &table : nullptr;
    }
};

struct JpegError
{
    struct jpeg_error_mgr pub;
    jmp_buf jump;
};

void jpegErrorExit(j_common_ptr info)
{
    JpegError* error = (JpegError*)info->err;
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    Log::write(std::string("image: jpeg error: ") + message);
    longjmp(error->jump, 1);
}

void jpegSilentOutput(j_common_ptr) {}

bool decodeJpeg(const unsigned char* data, size_t length, bool alwaysRgba, ImageCodec::Rows* sink)
{
    const JpegLibrary* libjpeg = JpegLibrary::shared();
    if (!libjpeg)
    {
        return false;
    }
    struct jpeg_decompress_struct cinfo;
    JpegError error;
    cinfo.err = libjpeg->std_error(&error.pub);
    error.pub.error_exit = jpegErrorExit;
    error.pub.output_message = jpegSilentOutput;

    if (setjmp(error.jump))
    {
        libjpeg->destroy_decompress(&cinfo);
        return false;
    }

    libjpeg->CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof(cinfo));
    cinfo.mem->max_memory_to_use = kMaxJpegMemory;
    libjpeg->mem_src(&cinfo, (unsigned char*)data, (unsigned long)length);
    if (libjpeg->read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
    {
        libjpeg->destroy_decompress(&cinfo);
        return false;
    }
    // libjpeg-turbo writes the opaque alpha as it converts the colours.
    cinfo.out_color_space = alwaysRgba ? JCS_EXT_RGBA : JCS_RGB;
    const int channels = alwaysRgba ? 4 : 3;
    // The size is known from the frame header alone; jpeg_start_decompress already allocates
    // for the whole picture (all of its coefficients when it is progressive).
    libjpeg->calc_output_dimensions(&cinfo);
    if (!ImageCodec::validSize(cinfo.output_width, cinfo.output_height))
    {
        Log::write("image: jpeg size out of range: " + std::to_string(cinfo.output_width) + " x " +
                   std::to_string(cinfo.output_height));
        libjpeg->destroy_decompress(&cinfo);
        return false;
    }
    if (cinfo.output_components != channels ||
        !sink->begin((int)cinfo.output_width, (int)cinfo.output_height, channels, alwaysRgba, true))
    {
        libjpeg->destroy_decompress(&cinfo);
        return false;
    }
    libjpeg->start_decompress(&cinfo);
    const int height = (int)cinfo.output_height;
    const size_t rowBytes = (size_t)cinfo.output_width * channels;
    const int bandRows = bandRowsFor(rowBytes, height);
    // libjpeg's own pool: an error's longjmp leaves nothing of C++ behind
    JSAMPARRAY rows = (JSAMPARRAY)(*cinfo.mem->alloc_small)((j_common_ptr)&cinfo, JPOOL_IMAGE,
                                                            (size_t)bandRows * sizeof(JSAMPROW));
    while ((int)cinfo.output_scanline < height)
    {
        int first = (int)cinfo.output_scanline;
        int count = std::min(bandRows, height - first);
        unsigned char* band = sink->rowsAt(first, count);
        bool ok = band != NULL;
        for (int i = 0; ok && i < count; i++)
        {
            rows[i] = band + i * rowBytes;
        }
        for (int got = 0; ok && got < count;)
        {
            // a damaged stream still gives rows (grey); none at all would never end
            JDIMENSION read =
                libjpeg->read_scanlines(&cinfo, rows + got, (JDIMENSION)(count - got));
            ok = read > 0;
            got += (int)read;
        }
        if (!ok || !sink->rowsDone(first, count))
        {
            libjpeg->destroy_decompress(&cinfo);
            return false;
        }
    }
    libjpeg->finish_decompress(&cinfo);
    libjpeg->destroy_decompress(&cinfo);
    return true;
}

// RGB pixels become opaque RGBA, in place of the old buffer.
bool expandToRgba(DecodedImage* image)
{
    size_t count = (size_t)image->width * image->height;
    unsigned char* rgba = new (std::nothrow) unsigned char[count * 4];
    if (!rgba)
    {
        return false;
    }
    const unsigned char* rgb = image->pixels.get();
    for (size_t i = 0; i < count; i++)
    {
        rgba[i * 4 + 0] = rgb[i * 3 + 0];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    setPixels(image, rgba, image->width, image->height, 4, true);
    return true;
}

// ---- TIFF, read from memory ----

#define GC_TIFF_FUNCTIONS(X)                                                                       \
    X(OpenOptionsAlloc, TIFFOpenOptionsAlloc)                                                      \
    X(OpenOptionsFree, TIFFOpenOptionsFree)                                                        \
    X(OpenOptionsSetErrorHandlerExtR, TIFFOpenOptionsSetErrorHandlerExtR)                          \
    X(OpenOptionsSetWarningHandlerExtR, TIFFOpenOptionsSetWarningHandlerExtR)                      \
    X(OpenOptionsSetMaxSingleMemAlloc, TIFFOpenOptionsSetMaxSingleMemAlloc)                        \
    X(ClientOpenExt, TIFFClientOpenExt)                                                            \
    X(Close, TIFFClose)                                                                            \
    X(GetField, TIFFGetField)                                                                      \
    X(GetFieldDefaulted, TIFFGetFieldDefaulted)                                                    \
    X(IsTiled, TIFFIsTiled)                                                                        \
    X(TileSize64, TIFFTileSize64)                                                                  \
    X(StripSize64, TIFFStripSize64)                                                                \
    X(ReadRGBAImageOriented, TIFFReadRGBAImageOriented)                                            \
    X(malloc, _TIFFmalloc)                                                                         \
    X(free, _TIFFfree)

// The libtiff functions of the decoder, loaded with the first TIFF picture: a run that shows
// none never loads libtiff and the libraries of its compressions.
struct TiffLibrary
{
    GC_TIFF_FUNCTIONS(GC_LIBRARY_SLOT)

    static const TiffLibrary* shared()
    {
        static TiffLibrary table;
        static const bool loaded =
            SharedLibrary::open(libraries::kTiff, {GC_TIFF_FUNCTIONS(GC_LIBRARY_ENTRY)});
        return loaded ? &table : nullptr;
    }
};

struct TiffSource
{
    const unsigned char* data;
    toff_t size;
    toff_t offset;
};

tsize_t tiffRead(thandle_t handle, tdata_t buffer, tsize_t size)
{
    TiffSource* source = (TiffSource*)handle;
    if (size <= 0 || source->offset >= source->size)
    {
        return 0;
    }
    toff_t available = source->size - source->offset;
    toff_t count = (toff_t)size < available ? (toff_t)size : available;
    memcpy(buffer, source->data + source->offset, (size_t)count);
    source->offset += count;
    return (tsize_t)count;
}

tsize_t tiffWrite(thandle_t, tdata_t, tsize_t)
{
    return 0;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    TiffSource* source = (TiffSource*)handle;
    toff_t start = whence == SEEK_CUR ? source->offset : whence == SEEK_END ? source->size : 0;
    toff_t target = start + offset;
    if (target > source->size)
    {
        return (toff_t)-1;
    }
    source->offset = target;
    return target;
}

int tiffClose(thandle_t)
{
    return 0;
}

toff_t tiffSize(thandle_t handle)
{
    return ((TiffSource*)handle)->size;
}

int tiffMap(thandle_t, tdata_t*, toff_t*)
{
    return 0;
}

void tiffUnmap(thandle_t, tdata_t, toff_t) {}

// libtiff's errors and warnings about a picture: a damaged picture is reported by the result.
int tiffSilentMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// Opens the picture with handlers of its own: swapping the library-wide ones would race with a
// picture decoded on another thread (the texture cache loads on a worker).
TIFF* openTiff(const TiffLibrary& tiff, TiffSource* source)
{
    TIFFOpenOptions* options = tiff.OpenOptionsAlloc();
    if (!options)
    {
        return NULL;
    }
    tiff.OpenOptionsSetErrorHandlerExtR(options, tiffSilentMessage, NULL);
    tiff.OpenOptionsSetWarningHandlerExtR(options, tiffSilentMessage, NULL);
    // whatever the header checks below miss, no single allocation of the library passes this
    tiff.OpenOptionsSetMaxSingleMemAlloc(options, (tmsize_t)kMaxTiffChunkBytes);
    TIFF* tif = tiff.ClientOpenExt("memory", "r", (thandle_t)source, tiffRead, tiffWrite, tiffSeek,
                                   tiffClose, tiffSize, tiffMap, tiffUnmap, options);
    tiff.OpenOptionsFree(options);
    return tif;
}

bool isPowerOfTwo(unsigned value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

// The header's claims on memory, refused before the RGBA reader believes them.
bool tiffHeaderFits(const TiffLibrary& tiff, TIFF* tif)
{
    uint16_t samples = 0;
    uint16_t bits = 0;
    tiff.GetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    tiff.GetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    const uint64_t chunkBytes = tiff.IsTiled(tif) ? tiff.TileSize64(tif) : tiff.StripSize64(tif);
    if (samples >= 1 && samples <= kMaxTiffSamples && isPowerOfTwo(bits) &&
        bits <= kMaxTiffBitsPerSample && chunkBytes > 0 && chunkBytes <= kMaxTiffChunkBytes)
    {
        return true;
    }
    Log::write("image: tiff header out of range: " + std::to_string(samples) + " samples of " +
               std::to_string(bits) + " bits, " + std::to_string(chunkBytes) + " bytes a " +
               (tiff.IsTiled(tif) ? "tile" : "strip"));
    return false;
}

bool decodeTiff(const unsigned char* data, size_t length, DecodedImage* out)
{
    const TiffLibrary* tiff = TiffLibrary::shared();
    if (!tiff)
    {
        return false;
    }
    TiffSource source = {data, (toff_t)length, 0};
    TIFF* tif = openTiff(*tiff, &source);
    bool ok = false;
    if (tif)
    {
        uint32_t width = 0;
        uint32_t height = 0;
        uint16_t extraSamples = 0;
        uint16_t* sampleInfo = NULL;
        tiff->GetField(tif, TIFFTAG_IMAGEWIDTH, &width);
        tiff->GetField(tif, TIFFTAG_IMAGELENGTH, &height);
        tiff->GetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraSamples, &sampleInfo);
        if (ImageCodec::validSize(width, height) && tiffHeaderFits(*tiff, tif))
        {
            size_t count = (size_t)width * height;
            uint32_t* raster = (uint32_t*)tiff->malloc(count * sizeof(uint32_t));
            // Rows top first; libtiff associates (premultiplies) unassociated alpha itself.
            unsigned char* pixels = raster ? new (std::nothrow) unsigned char[count * 4] : NULL;
            if (pixels &&
                tiff->ReadRGBAImageOriented(tif, width, height, raster, ORIENTATION_TOPLEFT, 0))
            {
                for (size_t i = 0; i < count; i++)
                {
                    uint32_t p = raster[i];
                    pixels[i * 4 + 0] = (unsigned char)TIFFGetR(p);
                    pixels[i * 4 + 1] = (unsigned char)TIFFGetG(p);
                    pixels[i * 4 + 2] = (unsigned char)TIFFGetB(p);
                    pixels[i * 4 + 3] = (unsigned char)TIFFGetA(p);
                }
                if (extraSamples == 0)
                {
                    // An opaque picture is kept as RGB, so its layout matches "no alpha".
                    for (size_t i = 0; i < count; i++)
                    {
                        memmove(pixels + i * 3, pixels + i * 4, 3);
                    }
                    setPixels(out, pixels, (int)width, (int)height, 3, false);
                }
                else
                {
                    setPixels(out, pixels, (int)width, (int)height, 4, true);
                }
                ok = true;
            }
            else
            {
                delete[] pixels;
            }
            if (raster)
            {
                tiff->free(raster);
            }
        }
        tiff->Close(tif);
    }
    return ok;
}

} // namespace

bool ImageCodec::validSize(long width, long height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           (long long)width * height <= kMaxPixels;
}

void ImageCodec::premultiply(unsigned char* pixels, size_t count)
{
    for (size_t i = 0; i < count; i++)
    {
        unsigned char* p = pixels + i * 4;
        unsigned int a = p[3];
        p[0] = (unsigned char)((p[0] * a + 127) / 255);
        p[1] = (unsigned char)((p[1] * a + 127) / 255);
        p[2] = (unsigned char)((p[2] * a + 127) / 255);
    }
}

ImageCodec::Format ImageCodec::detectFormat(const unsigned char* data, size_t length)
{
    static const unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data)
    {
        return kUnknown;
    }
    if (length >= 8 && memcmp(data, pngSignature, 8) == 0)
    {
        return kPng;
    }
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    {
        return kJpeg;
    }
    if (length >= 4 && ((data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0) ||
                        (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42)))
    {
        return kTiff;
    }
    return kUnknown;
}

bool ImageCodec::decode(const unsigned char* data, size_t length, Format format, DecodedImage* out,
                        Layout layout)
{
    if (!data || length == 0 || !out)
    {
        return false;
    }
    if (format == kUnknown)
    {
        format = detectFormat(data, length);
    }
    if (format == kTiff)
    {
        return decodeTiff(data, length, out) &&
               (layout != kAlwaysRgba || out->hasAlpha() || expandToRgba(out));
    }
    WholePicture picture(out);
    if (!decodeRows(data, length, format, layout, &picture))
    {
        return false;
    }
    picture.finish();
    return true;
}

bool ImageCodec::decodeRows(const unsigned char* data, size_t length, Format format, Layout layout,
                            Rows* sink)
{
    if (!data || length == 0 || !sink)
    {
        return false;
    }
    if (format == kUnknown)
    {
        format = detectFormat(data, length);
    }
    const bool alwaysRgba = layout == kAlwaysRgba;
    switch (format)
    {
    case kPng:
        return decodePng(data, length, alwaysRgba, sink);
    case kJpeg:
        return decodeJpeg(data, length, alwaysRgba, sink);
    case kTiff:
    {
        // libtiff reads the whole raster first; it is handed on as one band
        DecodedImage whole;
        if (!decode(data, length, kTiff, &whole, layout) ||
            !sink->begin(whole.width, whole.height, whole.channels, whole.premultiplied,
                         !whole.hasAlpha()))
        {
            return false;
        }
        unsigned char* band = sink->rowsAt(0, whole.height);
        if (!band)
        {
            return false;
        }
        memcpy(band, whole.pixels.get(), whole.byteCount());
        return sink->rowsDone(0, whole.height);
    }
    default:
        return false;
    }
}

bool ImageCodec::decodeFile(const std::string& path, DecodedImage* out)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
    {
        return false;
    }
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), file)) > 0)
    {
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    fclose(file);
    return !bytes.empty() && decode(bytes.data(), bytes.size(), kUnknown, out);
}

bool ImageCodec::writePng(const std::string& path, const unsigned char* pixels, int width,
                          int height, int channels, bool writeAlpha)
{
    const PngLibrary* libpng = PngLibrary::shared();
    if (!libpng || !pixels || !validSize(width, height) || (channels != 3 && channels != 4))
    {
        return false;
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
    {
        return false;
    }
    png_structp png = libpng->create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png ? libpng->create_info_struct(png) : NULL;
    if (!png || !info)
    {
        libpng->destroy_write_struct(&png, NULL);
        fclose(file);
        remove(path.c_str());
        return false;
    }

    writeAlpha = writeAlpha && channels == 4;
    int outChannels = writeAlpha ? 4 : 3;
    std::vector<unsigned char> row((size_t)width * outChannels);

    if (setjmp(GC_PNG_JMPBUF(libpng, png)))
    {
        libpng->destroy_write_struct(&png, &info);
        fclose(file);
        remove(path.c_str());
        return false;
    }
    libpng->set_write_fn(png, file, pngWriteToFile, pngFlushFile);
    libpng->set_IHDR(png, info, width, height, 8,
                     writeAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    libpng->write_info(png, info);
    for (int y = 0; y < height; y++)
    {
        const unsigned char* in = pixels + (size_t)y * width * channels;
        for (int x = 0; x < width; x++)
        {
            memcpy(&row[(size_t)x * outChannels], in + (size_t)x * channels, outChannels);
        }
        libpng->write_row(png, &row[0]);
    }
    libpng->write_end(png, info);
    libpng->destroy_write_struct(&png, &info);
    bool ok = fclose(file) == 0;
    if (!ok)
    {
        remove(path.c_str());
    }
    return ok;
}

bool ImageCodec::writeJpeg(const std::string& path, const unsigned char* pixels, int width,
                           int height, int channels, int quality)
{
    const JpegLibrary* libjpeg = JpegLibrary::shared();
    if (!libjpeg || !pixels || !validSize(width, height) || (channels != 3 && channels != 4))
    {
        return false;
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
    {
        return false;
    }
    struct jpeg_compress_struct cinfo;
    JpegError error;
    cinfo.err = libjpeg->std_error(&error.pub);
    error.pub.error_exit = jpegErrorExit;
    error.pub.output_message = jpegSilentOutput;
    if (setjmp(error.jump))
    {
        libjpeg->destroy_compress(&cinfo);
        fclose(file);
        remove(path.c_str());
        return false;
    }
    libjpeg->CreateCompress(&cinfo, JPEG_LIB_VERSION, sizeof(cinfo));
    libjpeg->stdio_dest(&cinfo, file);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    libjpeg->set_defaults(&cinfo);
    libjpeg->set_quality(&cinfo, quality, TRUE);
    libjpeg->start_compress(&cinfo, TRUE);

    std::vector<unsigned char> row((size_t)width * 3);
    while (cinfo.next_scanline < cinfo.image_height)
    {
        const unsigned char* in = pixels + (size_t)cinfo.next_scanline * width * channels;
        for (int x = 0; x < width; x++)
        {
            memcpy(&row[(size_t)x * 3], in + (size_t)x * channels, 3);
        }
        JSAMPROW rowPointer = &row[0];
        libjpeg->write_scanlines(&cinfo, &rowPointer, 1);
    }
    libjpeg->finish_compress(&cinfo);
    libjpeg->destroy_compress(&cinfo);
    bool ok = fclose(file) == 0;
    if (!ok)
    {
        remove(path.c_str());
    }
    return ok;
}

} // namespace base
