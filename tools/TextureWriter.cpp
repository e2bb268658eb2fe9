/*
 * Turns a source picture into the bytes of a texture file, with the output's name alone deciding
 * content and storage. Control enters at encode(), which sorts the name with TextureFileKind and
 * then takes one of two paths. JPEG, PNG and TIFF sources are only checked by their leading bytes
 * and keep their own encoding, while ETC1 and PVR sources are decoded from PNG to RGBA and encoded
 * anew. Storage comes last, so compression works on the finished texture and scrambling on the
 * finished stream. Nothing is shared between calls; failures travel back as false with a reason in
 * error.
 */
#include "tools/TextureWriter.h"

#include "engine_changes/resource/ResourceScramble.h"
#include "engine_changes/resource/TextureFileKind.h"
#include "tools/LzmaAloneWriter.h"

#include "base/Deflater.h"

#include <etc1.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace tools {

namespace {

using Bytes = std::vector<unsigned char>;
using cocos2d::TextureFileKind;

// The PVR version 2 header the engine's PVR reader takes: thirteen little-endian words.
constexpr unsigned kPvrHeaderLength = 52;
// These codes fill the header's whole format word, so its remaining bits, which hold flags, stay
// 0.
constexpr unsigned kPvrTypeRgba4444 = 0x10;
constexpr unsigned kPvrTypeRgba8888 = 0x12;
constexpr unsigned kPvrTypeRgb565 = 0x13;

// The CCZ header: "CCZ!", compression 0 (zlib) and version 2 as big-endian 16-bit words, four
// reserved bytes and the inflated length as a big-endian 32-bit word.
constexpr unsigned char kCczMagic[4] = {'C', 'C', 'Z', '!'};
constexpr unsigned kCczVersion = 2;

// Appends the lowest byte first whatever the host's byte order: 52 becomes 34 00 00 00 in
// hexadecimal.
void putLittle32(Bytes& out, unsigned value)
{
    for (int shift = 0; shift < 32; shift += 8)
    {
        out.push_back(static_cast<unsigned char>(value >> shift));
    }
}

// Appends the lowest `bytes` bytes of the value, highest first: 2 in two bytes becomes 00 02.
// Higher bits are dropped, so the caller picks a width that holds the value.
void putBig(Bytes& out, unsigned value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
    {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// Compares leading bytes only, so a picture damaged further on still passes. A source shorter than
// the prefix gives false without being read past its end, and so does a content kind that has no
// signature here.
bool hasSignature(const Bytes& bytes, TextureFileKind::Content content)
{
    auto startsWith = [&](std::initializer_list<unsigned char> prefix) {
        return bytes.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), bytes.begin());
    };
    switch (content)
    {
    case TextureFileKind::kPng:
        return startsWith({0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
    case TextureFileKind::kJpeg:
        return startsWith({0xFF, 0xD8, 0xFF});
    case TextureFileKind::kTiff:
        // TIFF comes in two byte orders: "II" puts the low byte of the number 42 first, "MM" the
        // high byte.
        return startsWith({'I', 'I', 42, 0}) || startsWith({'M', 'M', 0, 42});
    default:
        return false;
    }
}

// The parameter is a copy, so scrambling in place leaves the caller's bytes as they were.
Bytes scrambled(Bytes bytes)
{
    cocos2d::ResourceScramble::scramble(bytes.data(), bytes.size());
    return bytes;
}

// ".7z" storage: an LZMA-alone stream of the bytes, scrambled as every packed resource is.
bool lzmaPacked(const Bytes& bytes, Bytes& file, std::string& error)
{
    Bytes stream;
    if (!LzmaAloneWriter::encode(bytes.data(), bytes.size(), LzmaAloneWriter::Options(), stream,
                                 error))
    {
        return false;
    }
    // The order matters: the scrambling covers the compressed stream, so a reader has to undo it
    // before inflating. On failure above, file is left untouched.
    file = scrambled(stream);
    return true;
}

bool pictureFromPng(const Bytes& source, TextureWriter::Picture& picture, std::string& error)
{
    // Checking first gives a source of another kind a message that says what is expected, instead
    // of libpng's own.
    if (!hasSignature(source, TextureFileKind::kPng))
    {
        error = "the source of an ETC1 or PVR texture is a PNG picture";
        return false;
    }
    return TextureWriter::decodePng(source, picture, error);
}

} // namespace

// Uses libpng's simplified reader in two steps: the first reads the header and gives the size, the
// second converts the pixels into a buffer made to fit.
bool TextureWriter::decodePng(const Bytes& png, Picture& picture, std::string& error)
{
    png_image image;
    // libpng requires the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
    {
        error = std::string("not a PNG picture: ") + image.message;
        return false;
    }
    // Must stand between the two reads: the first sets format to the file's own, and this asks for
    // a conversion. Palette, grey and 16-bit pictures then arrive as 8-bit RGBA, opaque where the
    // file has no alpha. PNG_IMAGE_SIZE depends on it too: 3 x 2 pixels need 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // The row stride 0 means rows packed without padding, top first, as Picture holds them.
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr))
    {
        error = std::string("damaged PNG picture: ") + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

// Writes twice with the same settings: a pass without a buffer only measures, the next fills a
// buffer of that size.
bool TextureWriter::encodePng(const Picture& picture, Bytes& png, std::string& error)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The tests run left to right, so libpng reads the pixels only once their count is known to
    // match: 2 x 2 needs exactly 16 bytes.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4 ||
        !png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr))
    {
        error = "cannot write the picture as PNG";
        return false;
    }
    png.assign(size, 0);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.rgba.data(), 0, nullptr))
    {
        error = std::string("cannot write the picture as PNG: ") + image.message;
        return false;
    }
    // The second pass sets size to the bytes it really wrote.
    png.resize(size);
    return true;
}

// Feeds libjpeg one RGB row at a time, so only a single row is held besides the picture and the
// output.
bool TextureWriter::encodeJpeg(const Picture& picture, int quality, Bytes& jpeg, std::string& error)
{
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF ||
        picture.height > 0xFFFF ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4)
    {
        error = "a JPEG picture is 1 to 65535 pixels wide and high";
        return false;
    }
    jpeg_compress_struct compress;
    jpeg_error_mgr errors;
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    // A null buffer makes libjpeg allocate one with malloc and replace it as it grows. It belongs
    // to the caller and outlives jpeg_destroy_compress, hence the free() at the end.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compress, &buffer, &size);
    compress.image_width = static_cast<JDIMENSION>(picture.width);
    compress.image_height = static_cast<JDIMENSION>(picture.height);
    compress.input_components = 3;
    compress.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quantization tables, so the quality is set after.
    jpeg_set_defaults(&compress);
    // Quality is clamped, 0 to 1 and 150 to 100. TRUE keeps the table entries within the 8 bits of
    // baseline JPEG.
    jpeg_set_quality(&compress, quality < 1 ? 1 : (quality > 100 ? 100 : quality), TRUE);
    jpeg_start_compress(&compress, TRUE);
    Bytes row(static_cast<size_t>(picture.width) * 3);
    // jpeg_write_scanlines advances next_scanline, which both picks the source row and ends the
    // loop.
    while (compress.next_scanline < compress.image_height)
    {
        const unsigned char* rgba =
            &picture.rgba[static_cast<size_t>(compress.next_scanline) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x)
        {
            std::memcpy(&row[static_cast<size_t>(x) * 3], rgba + static_cast<size_t>(x) * 4, 3);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&compress, rows, 1);
    }
    // Finishing flushes the last data and settles buffer and size, so the copy has to wait for it.
    jpeg_finish_compress(&compress);
    jpeg.assign(buffer, buffer + size);
    jpeg_destroy_compress(&compress);
    std::free(buffer);
    return true;
}

bool TextureWriter::pkm(const Picture& picture, Bytes& file, std::string& error)
{
    // ETC1 holds 16-bit sizes and no alpha: the alpha channel is dropped.
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 0xFFFF ||
        picture.height > 0xFFFF)
    {
        error = "an ETC1 picture is 1 to 65535 pixels wide and high";
        return false;
    }
    const etc1_uint32 width = static_cast<etc1_uint32>(picture.width);
    const etc1_uint32 height = static_cast<etc1_uint32>(picture.height);
    Bytes rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
    {
        std::memcpy(&rgb[i * 3], &picture.rgba[i * 4], 3);
    }
    // ETC1 packs each 4 x 4 block into 8 bytes and rounds sizes up to whole blocks: 5 x 4 pixels
    // take two blocks, 16 bytes, after the 16-byte header. The header still records the true size.
    file.assign(ETC_PKM_HEADER_SIZE + etc1_get_encoded_data_size(width, height), 0);
    etc1_pkm_format_header(file.data(), width, height);
    if (etc1_encode_image(rgb.data(), width, height, 3, width * 3,
                          file.data() + ETC_PKM_HEADER_SIZE) != 0)
    {
        error = "the ETC1 encoder failed";
        return false;
    }
    return true;
}

// Builds the pixel data first, because the header in front of it states its length.
Bytes TextureWriter::pvr(const Picture& picture, PvrFormat format)
{
    const size_t count = static_cast<size_t>(picture.width) * picture.height;
    Bytes pixels;
    unsigned type = kPvrTypeRgba8888;
    unsigned bpp = 32;
    // The masks describe a pixel read as a little-endian word: the bytes R, G, B, A put red in the
    // lowest eight bits.
    unsigned masks[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
    if (format == PvrFormat::Rgba8888)
    {
        pixels = picture.rgba;
    }
    else
    {
        // 16-bit pixels, little-endian, as glTexImage2D reads GL_UNSIGNED_SHORT_* data here
        type = format == PvrFormat::Rgba4444 ? kPvrTypeRgba4444 : kPvrTypeRgb565;
        bpp = 16;
        if (format == PvrFormat::Rgba4444)
        {
            const unsigned m[4] = {0xF000, 0x0F00, 0x00F0, 0x000F};
            std::copy(m, m + 4, masks);
        }
        else
        {
            // The alpha mask 0 says that this format carries no alpha.
            const unsigned m[4] = {0xF800, 0x07E0, 0x001F, 0};
            std::copy(m, m + 4, masks);
        }
        pixels.reserve(count * 2);
        for (size_t i = 0; i < count; ++i)
        {
            // Each channel keeps its top bits, without rounding. The pixel (255, 128, 64, 255)
            // becomes 0xF84F in Rgba4444, stored as 4F F8, and 0xFC08 in Rgb565, stored as 08 FC.
            const unsigned char* p = &picture.rgba[i * 4];
            unsigned value =
                format == PvrFormat::Rgba4444
                    ? ((p[0] >> 4) << 12) | ((p[1] >> 4) << 8) | ((p[2] >> 4) << 4) | (p[3] >> 4)
                    : ((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3);
            pixels.push_back(static_cast<unsigned char>(value));
            pixels.push_back(static_cast<unsigned char>(value >> 8));
        }
    }
    Bytes file;
    putLittle32(file, kPvrHeaderLength);
    // Height comes before width in this header.
    putLittle32(file, static_cast<unsigned>(picture.height));
    putLittle32(file, static_cast<unsigned>(picture.width));
    putLittle32(file, 0); // mipmaps beyond the first level
    putLittle32(file, type);
    putLittle32(file, static_cast<unsigned>(pixels.size()));
    putLittle32(file, bpp);
    for (unsigned mask : masks)
    {
        putLittle32(file, mask);
    }
    // The tag is the twelfth word, after seven numbers and four masks; the surface count completes
    // the 52 bytes.
    file.insert(file.end(), {'P', 'V', 'R', '!'});
    putLittle32(file, 1); // surfaces
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

Bytes TextureWriter::ccz(const Bytes& bytes)
{
    const std::string packed =
        base::Deflater::deflate(bytes.data(), bytes.size(), base::Deflater::Framing::Zlib);
    Bytes file(kCczMagic, kCczMagic + 4);
    putBig(file, 0, 2); // zlib
    putBig(file, kCczVersion, 2);
    putBig(file, 0, 4);
    // This is the length before packing, which tells a reader how much to allocate: a 2 x 2
    // Rgba8888 PVR gives 52 + 16 = 68.
    putBig(file, static_cast<unsigned>(bytes.size()), 4);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

// The gzip framing brings its own header and trailer, so nothing is added around it.
Bytes TextureWriter::gzip(const Bytes& bytes)
{
    const std::string packed =
        base::Deflater::deflate(bytes.data(), bytes.size(), base::Deflater::Framing::Gzip);
    return Bytes(packed.begin(), packed.end());
}

bool TextureWriter::encode(const Bytes& source, const std::string& outputName,
                           const Options& options, Bytes& file, std::string& error)
{
    const TextureFileKind kind = TextureFileKind::forPath(outputName);
    const TextureFileKind::Storage storage = kind.storage();
    if (kind.isScrambledPicture())
    {
        if (storage != TextureFileKind::kAsIs && storage != TextureFileKind::kLzma)
        {
            error = "a JPEG, PNG or TIFF picture is stored scrambled, plain or in a \".7z\"";
            return false;
        }
        // Ties the source to the output's name: a JPEG cannot be written under a ".png" name,
        // since no conversion happens on this path.
        if (!hasSignature(source, kind.content()))
        {
            error = "the source is not the picture kind that " + outputName + " names";
            return false;
        }
        if (storage == TextureFileKind::kLzma)
        {
            return lzmaPacked(source, file, error);
        }
        file = scrambled(source);
        return true;
    }
    Picture picture;
    if (kind.content() == TextureFileKind::kEtc1)
    {
        if (storage != TextureFileKind::kAsIs && storage != TextureFileKind::kLzma)
        {
            error = "an ETC1 picture is stored as \".pkm\" or \".pkm.7z\"";
            return false;
        }
        Bytes plain;
        // Stops at the first step that fails, so error keeps that step's reason.
        if (!pictureFromPng(source, picture, error) || !pkm(picture, plain, error))
        {
            return false;
        }
        if (storage == TextureFileKind::kLzma)
        {
            return lzmaPacked(plain, file, error);
        }
        file = plain;
        return true;
    }
    if (kind.content() == TextureFileKind::kPvr)
    {
        if (!pictureFromPng(source, picture, error))
        {
            return false;
        }
        // The only use of options: the pixel format has no effect on the other kinds.
        const Bytes plain = pvr(picture, options.pvrFormat);
        // Each case returns; a storage not listed would drop out to the error at the end.
        switch (storage)
        {
        case TextureFileKind::kAsIs:
            file = plain;
            return true;
        case TextureFileKind::kGzip:
            file = gzip(plain);
            return true;
        case TextureFileKind::kCcz:
            file = ccz(plain);
            return true;
        case TextureFileKind::kScrambled:
            file = scrambled(plain);
            return true;
        case TextureFileKind::kLzma:
            return lzmaPacked(plain, file, error);
        }
    }
    error = outputName +
            " names no texture kind the client reads (.png .jpg .tif .pkm .pvr and their storages)";
    return false;
}

} // namespace tools
