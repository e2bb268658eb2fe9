#ifndef TOOLS_TEXTUREWRITER_H
#define TOOLS_TEXTUREWRITER_H

#include <string>
#include <vector>

namespace tools {

// Writes every texture kind the client reads, chosen by the output's name the way the client
// reads it (cocos2d::TextureFileKind): JPEG, PNG and TIFF pictures stored scrambled; ETC1
// (".pkm", encoded from a PNG); PVR (version 2 header, from a PNG); and their storages, ".7z"
// (LZMA-alone, then scrambled), ".gz", ".ccz" and ".g" (scrambled) for PVR.
class TextureWriter
{
public:
    enum class PvrFormat {
        Rgba8888,
        Rgba4444,
        Rgb565
    };

    struct Options
    {
        PvrFormat pvrFormat = PvrFormat::Rgba8888;
    };

    // A picture as 8-bit RGBA with straight alpha, rows top first.
    struct Picture
    {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> rgba;
    };

    // The file bytes of `outputName` made from the source file's bytes (a PNG for ETC1 and
    // PVR; the picture itself, of the kind the name says, for JPEG, PNG and TIFF). False with
    // a reason in error for a kind the client does not read or a source that does not fit.
    static bool encode(const std::vector<unsigned char>& source, const std::string& outputName,
                       const Options& options, std::vector<unsigned char>& file,
                       std::string& error);

    // The pieces, each the client's layout.
    static bool decodePng(const std::vector<unsigned char>& png, Picture& picture,
                          std::string& error);
    // A picture as PNG or JPEG file bytes (JPEG drops the alpha; quality 1 to 100).
    static bool encodePng(const Picture& picture, std::vector<unsigned char>& png,
                          std::string& error);
    static bool encodeJpeg(const Picture& picture, int quality, std::vector<unsigned char>& jpeg,
                           std::string& error);
    static bool pkm(const Picture& picture, std::vector<unsigned char>& file, std::string& error);
    static std::vector<unsigned char> pvr(const Picture& picture, PvrFormat format);
    static std::vector<unsigned char> ccz(const std::vector<unsigned char>& bytes);
    static std::vector<unsigned char> gzip(const std::vector<unsigned char>& bytes);
};

} // namespace tools

#endif
