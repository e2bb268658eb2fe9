#ifndef BENCHMARKS_TEXTURES_LIBRARYPICTURES_H
#define BENCHMARKS_TEXTURES_LIBRARYPICTURES_H

#include <cstddef>
#include <memory>
#include <string>

// Pictures decoded and written by the image libraries alone, the way their manuals show, as the
// reference the project's decoders are measured against: each gives 8-bit RGBA whose colour is
// multiplied by its alpha (what the textures take), with rows top first unless said otherwise.
namespace benchmarks {

// Width x height x 4 bytes, set aside as a decoder's output buffer is: not cleared first.
using Pixels = std::unique_ptr<unsigned char[]>;

// libpng's simplified API (png_image), then the colour multiplied by the alpha where the
// picture has alpha of its own.
bool decodeWithLibpng(const unsigned char* data, size_t length, Pixels* rgba, int* width,
                      int* height);

// libjpeg straight to RGBA (libjpeg-turbo's JCS_EXT_RGBA).
bool decodeWithLibjpeg(const unsigned char* data, size_t length, Pixels* rgba, int* width,
                       int* height);

// libtiff's TIFFReadRGBAImage from memory: its raster as the manual has it, rows bottom first,
// and each pixel a word whose bytes are R, G, B, A on a little-endian machine.
bool decodeWithLibtiff(const unsigned char* data, size_t length, Pixels* rgba, int* width,
                       int* height);

// An RGB or RGBA (unassociated alpha) LZW TIFF in libtiff's default strips.
bool writeLzwTiff(const std::string& path, const unsigned char* pixels, int width, int height,
                  int channels);

} // namespace benchmarks

#endif
