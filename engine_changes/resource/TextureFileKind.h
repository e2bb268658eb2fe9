#ifndef ENGINE_CHANGES_RESOURCE_TEXTUREFILEKIND_H
#define ENGINE_CHANGES_RESOURCE_TEXTUREFILEKIND_H

#include <string>

namespace cocos2d {

// What a texture file holds and how it is stored, told by its name: the one reading that the
// texture cache (both of its paths), the PVR reader and the tools that write textures share.
// Only the file name counts, lower-cased, so a folder called "x.g" or "art.png" changes
// nothing for the files inside it. The content is the first of ".pvr", ".png", ".jpg" or
// ".jpeg", ".tif" or ".tiff", ".pkm" found in the name; the storage is the name's last
// extension: ".7z" (a scrambled LZMA-alone stream), ".gz" (gzip), ".ccz" (CCZ) or ".g"
// (scrambled); anything else is stored as it is.
class TextureFileKind
{
public:
    // The numbers are CCImage's image kinds.
    enum Content {
        kJpeg = 0,
        kPng = 1,
        kTiff = 2,
        kEtc1 = 4,  // ETC1 blocks in a PKM container
        kOther = 5, // left to the decoder to recognise
        kPvr = 6,   // a PVR texture (not a CCImage kind: PVR has its own reader)
    };

    enum Storage {
        kAsIs,
        kLzma,
        kGzip,
        kCcz,
        kScrambled,
    };

    static TextureFileKind forPath(const std::string& path);

    Content content() const { return m_content; }
    Storage storage() const { return m_storage; }

    // JPEG, PNG and TIFF pictures are stored scrambled (undone while the file layer's
    // resource-scramble flag is on); ".pkm" and PVR files only when their storage says so.
    bool isScrambledPicture() const
    {
        return m_content == kJpeg || m_content == kPng || m_content == kTiff;
    }

    // "PNG picture, stored as it is" and the like, for messages.
    std::string describe() const;

private:
    TextureFileKind(Content content, Storage storage)
        : m_content(content)
        , m_storage(storage)
    {}

    Content m_content;
    Storage m_storage;
};

} // namespace cocos2d

#endif
