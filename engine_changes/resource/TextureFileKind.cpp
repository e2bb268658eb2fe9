/*
 * Reads a texture file's content kind and storage kind from its name alone, without opening the
 * file. The path is first cut to a lower-case file name; a substring search then picks the content
 * and a separate suffix test the storage, so the two combine freely: "Art/Hero.PVR.CCZ" gives a
 * PVR texture that is CCZ-packed.
 */
#include "engine_changes/resource/TextureFileKind.h"

#include <cctype>

namespace cocos2d {

namespace {

std::string lowerCaseFileName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& c : name)
    {
        // The inner cast matters for bytes above 127: a negative char is outside what tolower
        // accepts.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

bool contains(const std::string& name, const char* part)
{
    return name.find(part) != std::string::npos;
}

bool endsWith(const std::string& name, const std::string& suffix)
{
    // The size test comes first because the unsigned subtraction would wrap for a name shorter
    // than the suffix.
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

TextureFileKind TextureFileKind::forPath(const std::string& path)
{
    const std::string name = lowerCaseFileName(path);
    Content content = kOther;
    if (contains(name, ".pvr"))
    {
        content = kPvr;
    }
    else if (contains(name, ".png"))
    {
        content = kPng;
    }
    else if (contains(name, ".jpg") || contains(name, ".jpeg"))
    {
        content = kJpeg;
    }
    else if (contains(name, ".tif"))
    {
        content = kTiff;
    }
    else if (contains(name, ".pkm"))
    {
        content = kEtc1;
    }
    Storage storage = kAsIs;
    if (endsWith(name, ".7z"))
    {
        storage = kLzma;
    }
    else if (endsWith(name, ".gz"))
    {
        storage = kGzip;
    }
    else if (endsWith(name, ".ccz"))
    {
        storage = kCcz;
    }
    else if (endsWith(name, ".g"))
    {
        storage = kScrambled;
    }
    return TextureFileKind(content, storage);
}

std::string TextureFileKind::describe() const
{
    // Indexed by the enum values, so the entry at 3, which Content does not name, must stay to
    // keep the later ones in place.
    static const char* const contents[] = {"JPEG picture", "PNG picture",  "TIFF picture",
                                           "raw pixels",   "ETC1 picture", "picture",
                                           "PVR texture"};
    static const char* const storages[] = {"stored as it is", "LZMA-packed and scrambled",
                                           "gzip-packed", "CCZ-packed", "scrambled"};
    return std::string(contents[m_content]) + ", " + storages[m_storage];
}

} // namespace cocos2d
