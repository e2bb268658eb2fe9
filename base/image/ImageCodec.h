#ifndef BASE_IMAGE_IMAGECODEC_H
#define BASE_IMAGE_IMAGECODEC_H

#include <cstddef>
#include <memory>
#include <string>

namespace base {

// Pixels of a decoded picture: 8-bit RGBA (4 channels) or RGB (3), rows top first, tightly
// packed.
struct DecodedImage
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // RGBA whose colour is already multiplied by its alpha (what GL blending wants).
    bool premultiplied = false;
    std::unique_ptr<unsigned char[]> pixels;

    bool hasAlpha() const { return channels == 4; }
    size_t byteCount() const { return (size_t)width * (size_t)height * (size_t)channels; }
};

// The one picture decoder and encoder of the program: PNG and JPEG (and TIFF) from memory or
// plain files, PNG and JPEG to files. The engine's images and the host's views both decode
// here. Sizes are bounded before anything is allocated, so a file that claims a huge picture
// is refused instead of exhausting memory. Thread-safe.
class ImageCodec
{
public:
    enum Format {
        kPng,
        kJpeg,
        kTiff,
        kUnknown
    };

    // Sides fit in 16 bits (as the engine's image keeps them); at most 8192 x 8192 pixels.
    static bool validSize(long width, long height);

    // From the data's signature.
    static Format detectFormat(const unsigned char* data, size_t length);

    // What the pixels of a picture without alpha become: RGB as stored, or RGBA opaque
    // everywhere, the layout textures take without converting a pixel.
    enum Layout {
        kAsStored,
        kAlwaysRgba
    };

    // Decodes data of the format (kUnknown: by its signature). PNG and TIFF pictures with
    // alpha come out premultiplied, and so does every kAlwaysRgba picture; CMYK JPEGs come out
    // as RGB. False for data that is not a whole picture of the format.
    //
    // A refused picture logs one line with the decoder's reason, and so does a damaged one
    // that still decodes (a JPEG cut short, a TIFF strip that cannot be read): "image: NAME:
    // reason", where name is the picture's file ("image: reason" without one). The libraries
    // print nothing of their own.
    static bool decode(const unsigned char* data, size_t length, Format format, DecodedImage* out,
                       Layout layout = kAsStored, const char* name = nullptr);
    // Takes a picture's rows as the decoder makes them, a band at a time, top first: what uses
    // the pixels (a texture upload) reads them while they are in the processor's cache, and no
    // copy of the whole picture is made. The rows are those decode would give.
    class Rows
    {
    public:
        virtual ~Rows() {}
        // The picture's size, known before a pixel is decoded; false stops the decoding. opaque:
        // the picture has no alpha of its own, so every alpha the rows hold is 255.
        virtual bool begin(int width, int height, int channels, bool premultiplied,
                           bool opaque) = 0;
        // Room for count rows from row first on, width x channels bytes each, one after the
        // other; null stops the decoding.
        virtual unsigned char* rowsAt(int first, int count) = 0;
        // The rows hold their pixels now; false stops the decoding.
        virtual bool rowsDone(int first, int count) = 0;
    };

    // Decodes like decode, handing the rows to the sink in bands of about 128 KB: a TIFF's
    // follow its strips or tiles, and an interlaced PNG comes in one band (it is whole only
    // after its last pass). False when the data is not a whole picture of the format or the
    // sink stopped it (which logs nothing).
    static bool decodeRows(const unsigned char* data, size_t length, Format format, Layout layout,
                           Rows* sink, const char* name = nullptr);

    // Reads and decodes a plain file, named by its path in the log.
    static bool decodeFile(const std::string& path, DecodedImage* out);

    // Writes width x height pixels of `channels` (3 or 4) bytes each. A PNG keeps the alpha
    // channel only when writeAlpha is set; a JPEG never has one. A failed write leaves no file.
    static bool writePng(const std::string& path, const unsigned char* pixels, int width,
                         int height, int channels, bool writeAlpha);
    static bool writeJpeg(const std::string& path, const unsigned char* pixels, int width,
                          int height, int channels, int quality = 90);

    static void premultiply(unsigned char* rgba, size_t pixelCount);
};

} // namespace base

#endif
