#ifndef TESTS_ENGINE_SUPPORT_TEXTUREFILES_H
#define TESTS_ENGINE_SUPPORT_TEXTUREFILES_H

#include <string>
#include <vector>

// Texture files as the client stores them, built in memory for the texture tests: PVR
// (version 2 header), CCZ and gzip packing, the resource scramble.
namespace enginetest {

typedef std::vector<unsigned char> Bytes;

// PVR pixel types of the version 2 header.
const unsigned int kPvrRGBA8888 = 0x12;
const unsigned int kPvrRGB565 = 0x13;
const unsigned int kPvrPVRTC4 = 0x19;

// A w x h PVR of the type (bpp bits a pixel), every byte fill; with mipmaps down to 1 x 1.
Bytes pvrFile(unsigned int w, unsigned int h, unsigned int type, unsigned int bpp, bool mipmaps,
              unsigned char fill);

// The bytes in a CCZ container (zlib) and as a gzip file.
Bytes cczFile(const Bytes& bytes);
Bytes gzipFile(const Bytes& bytes);

// The bytes as resources are stored scrambled.
Bytes scrambled(Bytes bytes);

// Writes the bytes into the test program's scratch folder under the relative name (folders
// made); returns the full path.
std::string writeTextureFile(const std::string& name, const Bytes& bytes);

} // namespace enginetest

#endif
