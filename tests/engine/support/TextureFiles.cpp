/*
 * Builds texture file images byte by byte in memory. pvrFile makes the plain picture, and cczFile,
 * gzipFile and scrambled each take bytes and return wrapped bytes, so they can be chained in the
 * order a test wants. writeTextureFile comes last and turns the result into a path a loader can
 * open.
 */
#include "engine/support/TextureFiles.h"

#include <string.h>

#include "common/Deflate.h"
#include "common/Files.h"
#include "common/ScratchFolder.h"
#include "engine_changes/resource/ResourceScramble.h"

namespace enginetest {

Bytes pvrFile(unsigned int w, unsigned int h, unsigned int type, unsigned int bpp, bool mipmaps,
              unsigned char fill)
{
    Bytes levels;
    unsigned int count = 0;
    // Each side halves on its own and stops at 1. A 4 x 2 picture of 16 bits a pixel gives 4 x 2,
    // 2 x 1 and 1 x 1, that is 16 + 4 + 2 = 22 bytes in 3 levels.
    for (unsigned int lw = w, lh = h;; lw = lw > 1 ? lw / 2 : 1, lh = lh > 1 ? lh / 2 : 1)
    {
        levels.insert(levels.end(), lw * lh * bpp / 8, fill);
        count++;
        if (!mipmaps || (lw == 1 && lh == 1))
        {
            break;
        }
    }
    // Height comes before width, and the mipmap field leaves out the base level, so the 3 levels
    // of a 4 x 2 picture are stored as 2.
    unsigned int header[13] = {52,
                               h,
                               w,
                               mipmaps ? count - 1 : 0,
                               type,
                               (unsigned int)levels.size(),
                               bpp,
                               0,
                               0,
                               0,
                               type == kPvrRGBA8888 ? 0xffu : 0u,
                               0,
                               1};
    // The tag is copied as bytes over the 0 left for it in field 11.
    memcpy(&header[11], "PVR!", 4);
    Bytes bytes((unsigned char*)header, (unsigned char*)header + sizeof(header));
    bytes.insert(bytes.end(), levels.begin(), levels.end());
    return bytes;
}

Bytes cczFile(const Bytes& bytes)
{
    const unsigned int size = (unsigned int)bytes.size();
    // The unpacked size closes the 16-byte header, highest byte first: 300 is stored as 0, 0, 1,
    // 44.
    Bytes file = {'C',
                  'C',
                  'Z',
                  '!',
                  0,
                  0,
                  0,
                  2,
                  0,
                  0,
                  0,
                  0,
                  (unsigned char)(size >> 24),
                  (unsigned char)(size >> 16),
                  (unsigned char)(size >> 8),
                  (unsigned char)size};
    Bytes packed = gctest::deflated(bytes, false);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

Bytes gzipFile(const Bytes& bytes)
{
    return gctest::deflated(bytes, true);
}

Bytes scrambled(Bytes bytes)
{
    cocos2d::ResourceScramble::scramble(bytes.data(), bytes.size());
    return bytes;
}

std::string writeTextureFile(const std::string& name, const Bytes& bytes)
{
    std::string path = gctest::programScratchFolder().file(name);
    gctest::writeFile(path, bytes);
    return path;
}

} // namespace enginetest
