#include "engine/support/TextureFiles.h"

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "common/Deflate.h"
#include "engine/support/DrawingGL.h"
#include "engine_changes/resource/ResourceScramble.h"

namespace TextureFiles {

Bytes pvr(unsigned int w, unsigned int h, unsigned int type, unsigned int bpp, bool mipmaps, unsigned char fill)
{
    Bytes levels;
    unsigned int count = 0;
    for (unsigned int lw = w, lh = h;; lw = lw > 1 ? lw / 2 : 1, lh = lh > 1 ? lh / 2 : 1) {
        levels.insert(levels.end(), lw * lh * bpp / 8, fill);
        count++;
        if (!mipmaps || (lw == 1 && lh == 1)) {
            break;
        }
    }
    unsigned int header[13] = {52, h, w, mipmaps ? count - 1 : 0, type, (unsigned int)levels.size(), bpp,
                               0, 0, 0, type == kPvrRGBA8888 ? 0xffu : 0u, 0, 1};
    memcpy(&header[11], "PVR!", 4);
    Bytes bytes((unsigned char*)header, (unsigned char*)header + sizeof(header));
    bytes.insert(bytes.end(), levels.begin(), levels.end());
    return bytes;
}

Bytes ccz(const Bytes& bytes)
{
    const unsigned int size = (unsigned int)bytes.size();
    Bytes file = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0,
                  (unsigned char)(size >> 24), (unsigned char)(size >> 16), (unsigned char)(size >> 8),
                  (unsigned char)size};
    Bytes packed = testcommon::deflated(bytes, false);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

Bytes gzip(const Bytes& bytes)
{
    return testcommon::deflated(bytes, true);
}

Bytes scrambled(Bytes bytes)
{
    cocos2d::ResourceScramble::scramble(bytes.data(), bytes.size());
    return bytes;
}

std::string write(const std::string& name, const Bytes& bytes)
{
    std::string path = DrawingGL::scratchDir() + "/" + name;
    for (size_t slash = path.find('/', DrawingGL::scratchDir().size() + 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) {
        return std::string();
    }
    bool written = bytes.empty() || fwrite(&bytes[0], 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && written ? path : std::string();
}

} // namespace TextureFiles
