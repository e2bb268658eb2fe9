#include "base/image/ImageCodec.h"

#include <setjmp.h>
#include <stdarg.h>
#include <stdint.h>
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
#include "base/image/DecodeReport.h"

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

const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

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
    X(create_read_struct, png_create_read_struct)                                                  \
    X(create_write_struct, png_create_write_struct)                                                \
    X(create_info_struct, png_create_info_struct)                                                  \
    X(destroy_read_struct, png_destroy_read_struct)                                                \
    X(destroy_write_struct, png_destroy_write_struct)                                              \
    X(set_longjmp_fn, png_set_longjmp_fn)                                                          \
    X(error, png_error)                                                                            \
    X(get_io_ptr, png_get_io_ptr)                                                                  \
    X(get_error_ptr, png_get_error_ptr)                                                            \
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

// One PNG being read from memory: what libpng's callbacks reach through its pointers.
struct PngReading
{
    const unsigned char* data;
    size_t size;
    size_t offset;
    DecodeReport* report;
};

// Back to the decoder's setjmp, which frees what libpng holds; the report says why. The jump
// passes over no C++ object: every frame on the way holds plain data only.
[[noreturn]] void pngGiveUp(png_structp png)
{
    longjmp(GC_PNG_JMPBUF(PngLibrary::shared(), png), 1);
}

[[noreturn]] void pngRefuse(png_structp png, const char* format, ...)
{
    char reason[256];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(reason, sizeof(reason), format, arguments);
    va_end(arguments);
    ((PngReading*)PngLibrary::shared()->get_error_ptr(png))->report->refuse(reason);
    pngGiveUp(png);
}

// libpng's errors and warnings reach the picture's log line, not standard error.
void pngError(png_structp png, png_const_charp message)
{
    pngRefuse(png, "png error: %s", message);
}

void pngWarning(png_structp png, png_const_charp message)
{
    ((PngReading*)PngLibrary::shared()->get_error_ptr(png))->report->noteProblem(message);
}

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    PngReading* reading = (PngReading*)PngLibrary::shared()->get_io_ptr(png);
    if (reading->offset + length > reading->size)
    {
        pngRefuse(png, "png error: cut short after %zu bytes", reading->size);
    }
    memcpy(out, reading->data + reading->offset, length);
    reading->offset += length;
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

// The eight bytes every PNG starts with; a file that lacks them is refused before libpng is
// asked, with what it holds instead.
bool pngSignatureFits(const unsigned char* data, size_t length, DecodeReport* report)
{
    const size_t compared = std::min<size_t>(length, sizeof(kPngSignature));
    if (memcmp(data, kPngSignature, compared) != 0)
    {
        std::string bytes;
        for (size_t i = 0; i < compared; i++)
        {
            char hex[4];
            snprintf(hex, sizeof(hex), " %02x", data[i]);
            bytes += hex;
        }
        report->refuse("png: wrong signature bytes:" + bytes);
        return false;
    }
    if (compared < sizeof(kPngSignature))
    {
        report->refuse("png: cut short in its signature, " + std::to_string(length) +
                       " of 8 bytes");
        return false;
    }
    return true;
}

// How the rows of a PNG come out of libpng: 8-bit RGB or RGBA, in bands of the layout's rows.
struct PngLayout
{
    png_uint_32 width;
    png_uint_32 height;
    int channels;
    size_t rowBytes;
    // the picture has alpha of its own (an alpha channel or a transparent colour)
    bool sourceAlpha;
    // an interlaced picture is whole only after its last pass: it goes on in one band
    bool interlaced;
};

// Asks libpng for 8-bit RGB or RGBA rows, whatever the picture stores; true when the picture
// has alpha of its own.
bool askPngForRgb(const PngLibrary& libpng, png_structp png, png_infop info, bool alwaysRgba)
{
    const png_byte colorType = libpng.get_color_type(png, info);
    const png_byte bitDepth = libpng.get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
    {
        libpng.set_palette_to_rgb(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
    {
        libpng.set_expand_gray_1_2_4_to_8(png);
    }
    const bool transparentColour = libpng.get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparentColour)
    {
        libpng.set_tRNS_to_alpha(png);
    }
    if (bitDepth == 16)
    {
        libpng.set_strip_16(png);
    }
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
    {
        libpng.set_gray_to_rgb(png);
    }
    const bool sourceAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparentColour;
    if (alwaysRgba && !sourceAlpha)
    {
        // libpng adds the opaque alpha while it unfilters the rows, cheaper than a pass after.
        libpng.set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    return sourceAlpha;
}

// Reads the header, refusing a size past the bounds before anything is set aside for it, and
// sets libpng up for the rows.
PngLayout choosePngLayout(const PngLibrary& libpng, png_structp png, png_infop info,
                          bool alwaysRgba)
{
    libpng.read_info(png, info);
    PngLayout layout;
    layout.width = libpng.get_image_width(png, info);
    layout.height = libpng.get_image_height(png, info);
    if (!ImageCodec::validSize(layout.width, layout.height))
    {
        pngRefuse(png, "png size out of range: %u x %u", (unsigned)layout.width,
                  (unsigned)layout.height);
    }
    layout.sourceAlpha = askPngForRgb(libpng, png, info, alwaysRgba);
    layout.interlaced = libpng.set_interlace_handling(png) > 1;
    libpng.read_update_info(png, info);
    layout.channels = libpng.get_channels(png, info);
    layout.rowBytes = libpng.get_rowbytes(png, info);
    if ((layout.channels != 3 && layout.channels != 4) ||
        layout.rowBytes != (size_t)layout.width * layout.channels)
    {
        pngRefuse(png, "png layout not supported: %d channels, rows of %zu bytes", layout.channels,
                  layout.rowBytes);
    }
    return layout;
}

// Decodes the rows into the sink's bands; rows has room for a band's row pointers.
void readPngBands(const PngLibrary& libpng, png_structp png, const PngLayout& layout, int bandRows,
                  png_bytep* rows, ImageCodec::Rows* sink, DecodeReport* report)
{
    const int height = (int)layout.height;
    for (int first = 0; first < height; first += bandRows)
    {
        const int count = std::min(bandRows, height - first);
        unsigned char* band = sink->rowsAt(first, count);
        if (!band)
        {
            report->consumerStopped();
            pngGiveUp(png);
        }
        for (int i = 0; i < count; i++)
        {
            rows[i] = band + i * layout.rowBytes;
        }
        if (layout.interlaced)
        {
            libpng.read_image(png, rows);
        }
        else
        {
            libpng.read_rows(png, rows, NULL, (png_uint_32)count);
        }
        if (layout.sourceAlpha)
        {
            ImageCodec::premultiply(band, (size_t)layout.width * count);
        }
        if (!sink->rowsDone(first, count))
        {
            report->consumerStopped();
            pngGiveUp(png);
        }
    }
}

bool decodePng(const unsigned char* data, size_t length, bool alwaysRgba, ImageCodec::Rows* sink,
               DecodeReport* report)
{
    if (!pngSignatureFits(data, length, report))
    {
        return false;
    }
    const PngLibrary* libpng = PngLibrary::shared();
    if (!libpng)
    {
        report->refuse("png: libpng cannot be loaded");
        return false;
    }
    PngReading reading = {data, length, 0, report};
    png_structp png =
        libpng->create_read_struct(PNG_LIBPNG_VER_STRING, &reading, pngError, pngWarning);
    png_infop info = png ? libpng->create_info_struct(png) : NULL;
    if (!info)
    {
        libpng->destroy_read_struct(&png, NULL, NULL);
        report->refuse("png: no memory for libpng");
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
    libpng->set_read_fn(png, &reading, pngReadFromMemory);
    const PngLayout layout = choosePngLayout(*libpng, png, info, alwaysRgba);
    // An opaque alpha leaves every colour as it is: premultiplied already.
    if (!sink->begin((int)layout.width, (int)layout.height, layout.channels, layout.channels == 4,
                     !layout.sourceAlpha))
    {
        report->consumerStopped();
        pngGiveUp(png);
    }
    const int bandRows =
        layout.interlaced ? (int)layout.height : bandRowsFor(layout.rowBytes, (int)layout.height);
    rows = new (std::nothrow) png_bytep[bandRows];
    if (!rows)
    {
        pngRefuse(png, "png: no memory for its rows");
    }
    readPngBands(*libpng, png, layout, bandRows, rows, sink, report);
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

// libjpeg's error manager, with the way back to the decoder or writer and, when decoding, the
// picture's report.
struct JpegError
{
    struct jpeg_error_mgr pub;
    jmp_buf jump;
    DecodeReport* report;
};

void jpegErrorExit(j_common_ptr info)
{
    JpegError* error = (JpegError*)info->err;
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    if (error->report)
    {
        error->report->refuse(std::string("jpeg error: ") + message);
    }
    else
    {
        Log::write(std::string("image: jpeg error: ") + message);
    }
    longjmp(error->jump, 1);
}

// Warnings (level -1) reach the picture's report; trace messages are dropped. libjpeg goes on
// past a warning, so a picture cut short still decodes, its missing rows grey.
void jpegNoteMessage(j_common_ptr info, int level)
{
    JpegError* error = (JpegError*)info->err;
    if (level >= 0)
    {
        return;
    }
    info->err->num_warnings++;
    if (error->report)
    {
        char message[JMSG_LENGTH_MAX];
        (*info->err->format_message)(info, message);
        error->report->noteProblem(message);
    }
}

void setUpJpegErrors(const JpegLibrary& libjpeg, JpegError* error, DecodeReport* report)
{
    libjpeg.std_error(&error->pub);
    error->pub.error_exit = jpegErrorExit;
    error->pub.emit_message = jpegNoteMessage;
    error->report = report;
}

// How the rows of a JPEG come out of libjpeg.
struct JpegLayout
{
    int width;
    int height;
    // what the rows handed on hold: 3 (RGB) or 4 (RGBA) bytes a pixel
    int channels;
    // the picture stores inks (CMYK, or YCCK that libjpeg turns into CMYK): libjpeg gives them
    // as they are, and the rows are turned into RGB here
    bool inks;
    // the inks are stored inverted (0: full ink), as Adobe's writers do and their marker says
    bool invertedInks;
};

// Asks libjpeg for RGB or RGBA rows (libjpeg-turbo writes the opaque alpha as it converts the
// colours), or for CMYK ones where it has no conversion to RGB.
JpegLayout chooseJpegLayout(const JpegLibrary& libjpeg, jpeg_decompress_struct* cinfo,
                            bool alwaysRgba)
{
    JpegLayout layout;
    layout.channels = alwaysRgba ? 4 : 3;
    layout.inks = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    layout.invertedInks = layout.inks && cinfo->saw_Adobe_marker;
    cinfo->out_color_space = layout.inks ? JCS_CMYK : alwaysRgba ? JCS_EXT_RGBA : JCS_RGB;
    // The size is known from the frame header alone; jpeg_start_decompress already allocates
    // for the whole picture (all of its coefficients when it is progressive).
    libjpeg.calc_output_dimensions(cinfo);
    layout.width = (int)cinfo->output_width;
    layout.height = (int)cinfo->output_height;
    return layout;
}

// CMYK pixels become RGB(A): each colour is the light its ink and the black let through.
void inksToRgb(const unsigned char* cmyk, unsigned char* out, size_t count, int channels,
               bool inverted)
{
    const unsigned flip = inverted ? 0 : 255;
    for (size_t i = 0; i < count; i++)
    {
        const unsigned char* ink = cmyk + i * 4;
        unsigned char* p = out + i * channels;
        const unsigned k = ink[3] ^ flip;
        const unsigned c = ink[0] ^ flip, m = ink[1] ^ flip, y = ink[2] ^ flip;
        p[0] = (unsigned char)((c * k + 127) / 255);
        p[1] = (unsigned char)((m * k + 127) / 255);
        p[2] = (unsigned char)((y * k + 127) / 255);
        if (channels == 4)
        {
            p[3] = 255;
        }
    }
}

// Decodes the rows into the sink's bands. Buffers come from libjpeg's own pool, so an error's
// longjmp leaves nothing behind.
bool readJpegBands(const JpegLibrary& libjpeg, jpeg_decompress_struct* cinfo,
                   const JpegLayout& layout, ImageCodec::Rows* sink, DecodeReport* report)
{
    const size_t rowBytes = (size_t)layout.width * layout.channels;
    const int bandRows = bandRowsFor(rowBytes, layout.height);
    j_common_ptr common = (j_common_ptr)cinfo;
    JSAMPARRAY rows = (JSAMPARRAY)(*cinfo->mem->alloc_small)(common, JPOOL_IMAGE,
                                                             (size_t)bandRows * sizeof(JSAMPROW));
    // RGB rows are narrower than the inks they come from: those are read apart first
    const bool inksApart = layout.inks && layout.channels != 4;
    JSAMPARRAY inks =
        inksApart ? (*cinfo->mem->alloc_sarray)(common, JPOOL_IMAGE, (JDIMENSION)layout.width * 4,
                                                (JDIMENSION)bandRows)
                  : NULL;
    while ((int)cinfo->output_scanline < layout.height)
    {
        const int first = (int)cinfo->output_scanline;
        const int count = std::min(bandRows, layout.height - first);
        unsigned char* band = sink->rowsAt(first, count);
        if (!band)
        {
            report->consumerStopped();
            return false;
        }
        for (int i = 0; i < count; i++)
        {
            rows[i] = inksApart ? inks[i] : band + i * rowBytes;
        }
        for (int got = 0; got < count;)
        {
            // a damaged stream still gives rows (grey); none at all would never end
            JDIMENSION read = libjpeg.read_scanlines(cinfo, rows + got, (JDIMENSION)(count - got));
            if (read == 0)
            {
                report->refuse("jpeg: the decoder gave no rows");
                return false;
            }
            got += (int)read;
        }
        for (int i = 0; layout.inks && i < count; i++)
        {
            inksToRgb(rows[i], band + i * rowBytes, (size_t)layout.width, layout.channels,
                      layout.invertedInks);
        }
        if (!sink->rowsDone(first, count))
        {
            report->consumerStopped();
            return false;
        }
    }
    return true;
}

bool decodeJpeg(const unsigned char* data, size_t length, bool alwaysRgba, ImageCodec::Rows* sink,
                DecodeReport* report)
{
    const JpegLibrary* libjpeg = JpegLibrary::shared();
    if (!libjpeg)
    {
        report->refuse("jpeg: libjpeg cannot be loaded");
        return false;
    }
    struct jpeg_decompress_struct cinfo;
    JpegError error;
    cinfo.err = &error.pub;
    setUpJpegErrors(*libjpeg, &error, report);
    if (setjmp(error.jump))
    {
        libjpeg->destroy_decompress(&cinfo);
        return false;
    }
    libjpeg->CreateDecompress(&cinfo, JPEG_LIB_VERSION, sizeof(cinfo));
    cinfo.mem->max_memory_to_use = kMaxJpegMemory;
    libjpeg->mem_src(&cinfo, (unsigned char*)data, (unsigned long)length);
    libjpeg->read_header(&cinfo, TRUE);
    const JpegLayout layout = chooseJpegLayout(*libjpeg, &cinfo, alwaysRgba);
    bool ok = false;
    if (!ImageCodec::validSize(layout.width, layout.height))
    {
        report->refuse("jpeg size out of range: " + std::to_string(layout.width) + " x " +
                       std::to_string(layout.height));
    }
    else if (cinfo.output_components != (layout.inks ? 4 : layout.channels))
    {
        report->refuse("jpeg: " + std::to_string(cinfo.output_components) +
                       " components a pixel not supported");
    }
    else if (!sink->begin(layout.width, layout.height, layout.channels, alwaysRgba, true))
    {
        report->consumerStopped();
    }
    else
    {
        libjpeg->start_decompress(&cinfo);
        ok = readJpegBands(*libjpeg, &cinfo, layout, sink, report);
    }
    if (ok)
    {
        libjpeg->finish_decompress(&cinfo);
    }
    libjpeg->destroy_decompress(&cinfo);
    return ok;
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
    X(ScanlineSize64, TIFFScanlineSize64)                                                          \
    X(ReadScanline, TIFFReadScanline)                                                              \
    X(RGBAImageOK, TIFFRGBAImageOK)                                                                \
    X(RGBAImageBegin, TIFFRGBAImageBegin)                                                          \
    X(RGBAImageGet, TIFFRGBAImageGet)                                                              \
    X(RGBAImageEnd, TIFFRGBAImageEnd)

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

// libtiff's errors about a picture reach its report. Its warnings are dropped: the files of
// nearly every writer carry tags of their own, which libtiff warns about.
int tiffNoteError(TIFF*, void* report, const char*, const char* format, va_list arguments)
{
    char message[512];
    vsnprintf(message, sizeof(message), format, arguments);
    ((DecodeReport*)report)->noteProblem(message);
    return 1;
}

int tiffDropWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// Opens the picture with handlers of its own: swapping the library-wide ones would race with a
// picture decoded on another thread (the texture cache loads on a worker).
TIFF* openTiff(const TiffLibrary& tiff, TiffSource* source, DecodeReport* report)
{
    TIFFOpenOptions* options = tiff.OpenOptionsAlloc();
    if (!options)
    {
        report->refuse("tiff: no memory for libtiff");
        return NULL;
    }
    tiff.OpenOptionsSetErrorHandlerExtR(options, tiffNoteError, report);
    tiff.OpenOptionsSetWarningHandlerExtR(options, tiffDropWarning, NULL);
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
bool tiffHeaderFits(const TiffLibrary& tiff, TIFF* tif, DecodeReport* report)
{
    uint32_t width = 0;
    uint32_t height = 0;
    tiff.GetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    tiff.GetField(tif, TIFFTAG_IMAGELENGTH, &height);
    if (!ImageCodec::validSize(width, height))
    {
        report->refuse("tiff size out of range: " + std::to_string(width) + " x " +
                       std::to_string(height));
        return false;
    }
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
    report->refuse("tiff header out of range: " + std::to_string(samples) + " samples of " +
                   std::to_string(bits) + " bits, " + std::to_string(chunkBytes) + " bytes a " +
                   (tiff.IsTiled(tif) ? "tile" : "strip"));
    return false;
}

// libtiff's RGBA reader, set to give rows top first as every decoder here does.
bool beginTiffImage(const TiffLibrary& tiff, TIFF* tif, TIFFRGBAImage* image, DecodeReport* report)
{
    char message[1024] = "";
    if (!tiff.RGBAImageOK(tif, message) || !tiff.RGBAImageBegin(image, tif, 0, message))
    {
        report->refuse(std::string("tiff: ") + message);
        return false;
    }
    image->req_orientation = ORIENTATION_TOPLEFT;
    return true;
}

// How the rows of a TIFF come out of libtiff's RGBA reader, a band at a time: whole strips or
// rows of tiles, each read once, or for strips taller than a band a scanline at a time through
// the reader's own conversion of the samples.
struct TiffLayout
{
    int width;
    int height;
    // 3: an opaque picture kept as RGB; 4: RGBA
    int channels;
    // the picture has no alpha of its own
    bool opaque;
    // the reader associates (premultiplies) unassociated alpha only for RGB: grey comes with
    // its alpha as stored
    bool premultiplyRows;
    // the file's rows run up from the picture's bottom: its bands are handed on last first, and
    // the reader turns each over
    bool bottomUp;
    bool scanlines;
    // a picture stored right to left, for scanlines (the reader turns its own bands round)
    bool mirrored;
    int bandRows;
    size_t scanlineBytes;
};

bool isOrientation(uint16_t orientation, std::initializer_list<uint16_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), orientation) != kinds.end();
}

TiffLayout planTiffBands(const TiffLibrary& tiff, const TIFFRGBAImage& image, bool alwaysRgba)
{
    TIFF* tif = image.tif;
    TiffLayout layout;
    layout.width = (int)image.width;
    layout.height = (int)image.height;
    uint16_t extraSamples = 0;
    uint16_t* sampleKinds = NULL;
    tiff.GetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraSamples, &sampleKinds);
    layout.opaque = extraSamples == 0;
    layout.channels = layout.opaque && !alwaysRgba ? 3 : 4;
    layout.premultiplyRows = !layout.opaque && sampleKinds &&
                             sampleKinds[0] == EXTRASAMPLE_UNASSALPHA &&
                             image.photometric != PHOTOMETRIC_RGB;
    layout.bottomUp = isOrientation(image.orientation, {ORIENTATION_BOTLEFT, ORIENTATION_BOTRIGHT,
                                                        ORIENTATION_LEFTBOT, ORIENTATION_RIGHTBOT});
    layout.mirrored =
        isOrientation(image.orientation, {ORIENTATION_TOPRIGHT, ORIENTATION_RIGHTTOP});

    const bool tiled = tiff.IsTiled(tif) != 0;
    uint32_t chunkRows = 0;
    tiff.GetFieldDefaulted(tif, tiled ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP, &chunkRows);
    chunkRows = std::max<uint32_t>(1, std::min<uint32_t>(chunkRows, image.height));
    uint16_t photometric = 0;
    uint16_t compression = 0;
    tiff.GetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    tiff.GetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    const size_t rowBytes = (size_t)layout.width * 4;
    const int scanlineBand = bandRowsFor(rowBytes, layout.height);
    // Scanlines come in file order, one sample per pixel's place: not for bottom-up files,
    // planes apart, subsampled colour or JPEG's own blocks.
    layout.scanlines = !tiled && (int)chunkRows > scanlineBand && !layout.bottomUp &&
                       image.isContig && photometric != PHOTOMETRIC_YCBCR &&
                       compression != COMPRESSION_JPEG && compression != COMPRESSION_OJPEG;
    const size_t chunksPerBand = std::max<size_t>(1, kBandBytes / (chunkRows * rowBytes));
    layout.bandRows = layout.scanlines
                          ? scanlineBand
                          : (int)std::min<size_t>(chunkRows * chunksPerBand, image.height);
    layout.scanlineBytes = layout.scanlines ? (size_t)tiff.ScanlineSize64(tif) : 0;
    return layout;
}

// File rows [first, first + count) through the reader, which reads every strip or tile they
// lie in (whole, as the bands are cut along them).
bool readTiffChunks(const TiffLibrary& tiff, TIFFRGBAImage* image, const TiffLayout& layout,
                    int first, int count, uint32_t* words)
{
    image->row_offset = first;
    image->col_offset = 0;
    return tiff.RGBAImageGet(image, words, (uint32_t)layout.width, (uint32_t)count) != 0;
}

// File rows [first, first + count) a scanline at a time, converted by the reader's own routine.
void readTiffScanlines(const TiffLibrary& tiff, TIFFRGBAImage* image, const TiffLayout& layout,
                       int first, int count, unsigned char* samples, uint32_t* words)
{
    for (int i = 0; i < count; i++)
    {
        unsigned char* row = samples + i * layout.scanlineBytes;
        if (tiff.ReadScanline(image->tif, row, (uint32_t)(first + i), 0) < 0)
        {
            // the error is in the report; the row stays black and the picture goes on, as the
            // reader goes on past a strip it cannot read
            memset(row, 0, layout.scanlineBytes);
        }
    }
    image->put.contig(image, words, 0, (uint32_t)first, (uint32_t)layout.width, (uint32_t)count, 0,
                      0, samples);
    for (int i = 0; layout.mirrored && i < count; i++)
    {
        std::reverse(words + (size_t)i * layout.width, words + (size_t)(i + 1) * layout.width);
    }
}

// The reader's words are ABGR: on a little-endian machine their bytes are R, G, B, A, and an
// RGBA band takes them where they are.
bool wordsAreRgba()
{
    const uint32_t word = 0x04030201;
    return memcmp(&word, "\x01\x02\x03\x04", 4) == 0;
}

// The reader's words as the band's RGB or RGBA bytes (words may be the band itself).
void wordsToBand(const uint32_t* words, unsigned char* band, size_t count, int channels)
{
    if ((const void*)words == (const void*)band)
    {
        return;
    }
    for (size_t i = 0; i < count; i++)
    {
        const uint32_t word = words[i];
        unsigned char* p = band + i * channels;
        p[0] = (unsigned char)TIFFGetR(word);
        p[1] = (unsigned char)TIFFGetG(word);
        p[2] = (unsigned char)TIFFGetB(word);
        if (channels == 4)
        {
            p[3] = (unsigned char)TIFFGetA(word);
        }
    }
}

// What a TIFF's bands go through besides the sink's rows: its scanlines' samples, and the
// reader's words where the sink's band cannot take them in place.
struct TiffBuffers
{
    std::unique_ptr<unsigned char[]> samples;
    std::unique_ptr<uint32_t[]> words;
};

// Where the reader writes a band's words: in the band itself when its bytes are those words.
uint32_t* wordsFor(unsigned char* band, const TiffLayout& layout, TiffBuffers* buffers)
{
    if (layout.channels == 4 && wordsAreRgba() && (uintptr_t)band % alignof(uint32_t) == 0)
    {
        return (uint32_t*)band;
    }
    if (!buffers->words)
    {
        buffers->words.reset(new (std::nothrow) uint32_t[(size_t)layout.bandRows * layout.width]);
    }
    return buffers->words.get();
}

// File rows [fileFirst, fileFirst + count) into the band, as RGB or premultiplied RGBA.
bool readTiffBand(const TiffLibrary& tiff, TIFFRGBAImage* image, const TiffLayout& layout,
                  int fileFirst, int count, unsigned char* band, TiffBuffers* buffers,
                  DecodeReport* report)
{
    uint32_t* words = wordsFor(band, layout, buffers);
    if (!words)
    {
        report->refuse("tiff: no memory for a band");
        return false;
    }
    if (layout.scanlines)
    {
        readTiffScanlines(tiff, image, layout, fileFirst, count, buffers->samples.get(), words);
    }
    else if (!readTiffChunks(tiff, image, layout, fileFirst, count, words))
    {
        return false;
    }
    const size_t pixels = (size_t)count * layout.width;
    wordsToBand(words, band, pixels, layout.channels);
    if (layout.premultiplyRows)
    {
        ImageCodec::premultiply(band, pixels);
    }
    return true;
}

// Decodes the picture band by band into the sink, top first.
bool readTiffBands(const TiffLibrary& tiff, TIFFRGBAImage* image, const TiffLayout& layout,
                   ImageCodec::Rows* sink, DecodeReport* report)
{
    if (!sink->begin(layout.width, layout.height, layout.channels, layout.channels == 4,
                     layout.opaque))
    {
        report->consumerStopped();
        return false;
    }
    TiffBuffers buffers;
    if (layout.scanlines)
    {
        buffers.samples.reset(
            new (std::nothrow) unsigned char[layout.bandRows * layout.scanlineBytes]);
        if (!buffers.samples)
        {
            report->refuse("tiff: no memory for a band of its scanlines");
            return false;
        }
    }
    const int bands = (layout.height + layout.bandRows - 1) / layout.bandRows;
    for (int i = 0; i < bands; i++)
    {
        const int fileFirst = (layout.bottomUp ? bands - 1 - i : i) * layout.bandRows;
        const int count = std::min(layout.bandRows, layout.height - fileFirst);
        const int first = layout.bottomUp ? layout.height - fileFirst - count : fileFirst;
        unsigned char* band = sink->rowsAt(first, count);
        if (!band)
        {
            report->consumerStopped();
            return false;
        }
        if (!readTiffBand(tiff, image, layout, fileFirst, count, band, &buffers, report))
        {
            return false;
        }
        if (!sink->rowsDone(first, count))
        {
            report->consumerStopped();
            return false;
        }
    }
    return true;
}

bool decodeTiff(const unsigned char* data, size_t length, bool alwaysRgba, ImageCodec::Rows* sink,
                DecodeReport* report)
{
    const TiffLibrary* tiff = TiffLibrary::shared();
    if (!tiff)
    {
        report->refuse("tiff: libtiff cannot be loaded");
        return false;
    }
    TiffSource source = {data, (toff_t)length, 0};
    TIFF* tif = openTiff(*tiff, &source, report);
    if (!tif)
    {
        return false;
    }
    bool ok = false;
    TIFFRGBAImage image;
    if (tiffHeaderFits(*tiff, tif, report) && beginTiffImage(*tiff, tif, &image, report))
    {
        ok = readTiffBands(*tiff, &image, planTiffBands(*tiff, image, alwaysRgba), sink, report);
        tiff->RGBAImageEnd(&image);
    }
    tiff->Close(tif);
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
    if (!data)
    {
        return kUnknown;
    }
    if (length >= 8 && memcmp(data, kPngSignature, 8) == 0)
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
                        Layout layout, const char* name)
{
    if (!out)
    {
        return false;
    }
    WholePicture picture(out);
    if (!decodeRows(data, length, format, layout, &picture, name))
    {
        return false;
    }
    picture.finish();
    return true;
}

bool ImageCodec::decodeRows(const unsigned char* data, size_t length, Format format, Layout layout,
                            Rows* sink, const char* name)
{
    if (!sink)
    {
        return false;
    }
    if (format == kUnknown)
    {
        format = detectFormat(data, length);
    }
    static const char* const formatNames[] = {"png", "jpeg", "tiff", "picture"};
    DecodeReport report(formatNames[format], name);
    if (!data || length == 0)
    {
        report.refuse(std::string(formatNames[format]) + ": the file is empty");
        return report.finish(false);
    }
    const bool alwaysRgba = layout == kAlwaysRgba;
    switch (format)
    {
    case kPng:
        return report.finish(decodePng(data, length, alwaysRgba, sink, &report));
    case kJpeg:
        return report.finish(decodeJpeg(data, length, alwaysRgba, sink, &report));
    case kTiff:
        return report.finish(decodeTiff(data, length, alwaysRgba, sink, &report));
    default:
        report.refuse("not a PNG, JPEG or TIFF picture");
        return report.finish(false);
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
    return decode(bytes.data(), bytes.size(), kUnknown, out, kAsStored, path.c_str());
}

namespace {

// Row y of the pixels with only the first outChannels of their channels.
void packRow(const unsigned char* pixels, int width, int channels, int y, int outChannels,
             unsigned char* row)
{
    const unsigned char* in = pixels + (size_t)y * width * channels;
    for (int x = 0; x < width; x++)
    {
        memcpy(row + (size_t)x * outChannels, in + (size_t)x * channels, outChannels);
    }
}

// Closes a file being written; a failed write (or close) leaves no file.
bool closeWritten(FILE* file, const std::string& path, bool written)
{
    const bool ok = fclose(file) == 0 && written;
    if (!ok)
    {
        remove(path.c_str());
    }
    return ok;
}

bool writePngRows(const PngLibrary& libpng, png_structp png, png_infop info, FILE* file,
                  const unsigned char* pixels, int width, int height, int channels, bool writeAlpha,
                  unsigned char* row)
{
    if (setjmp(GC_PNG_JMPBUF(&libpng, png)))
    {
        return false;
    }
    libpng.set_write_fn(png, file, pngWriteToFile, pngFlushFile);
    libpng.set_IHDR(png, info, width, height, 8,
                    writeAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                    PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    libpng.write_info(png, info);
    for (int y = 0; y < height; y++)
    {
        packRow(pixels, width, channels, y, writeAlpha ? 4 : 3, row);
        libpng.write_row(png, row);
    }
    libpng.write_end(png, info);
    return true;
}

} // namespace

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
    writeAlpha = writeAlpha && channels == 4;
    std::vector<unsigned char> row((size_t)width * (writeAlpha ? 4 : 3));
    const bool written = info && writePngRows(*libpng, png, info, file, pixels, width, height,
                                              channels, writeAlpha, row.data());
    libpng->destroy_write_struct(&png, &info);
    return closeWritten(file, path, written);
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
    std::vector<unsigned char> row((size_t)width * 3);
    struct jpeg_compress_struct cinfo;
    JpegError error;
    cinfo.err = &error.pub;
    setUpJpegErrors(*libjpeg, &error, NULL);
    if (setjmp(error.jump))
    {
        libjpeg->destroy_compress(&cinfo);
        return closeWritten(file, path, false);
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
    while (cinfo.next_scanline < cinfo.image_height)
    {
        packRow(pixels, width, channels, (int)cinfo.next_scanline, 3, row.data());
        JSAMPROW rowPointer = row.data();
        libjpeg->write_scanlines(&cinfo, &rowPointer, 1);
    }
    libjpeg->finish_compress(&cinfo);
    libjpeg->destroy_compress(&cinfo);
    return closeWritten(file, path, true);
}

} // namespace base
