#ifndef TOOLS_SDKBUNDLE_H
#define TOOLS_SDKBUNDLE_H

#include <string>
#include <vector>

namespace tools {

// The pictures of the account SDK's views, drawn at twice the points the views show them at
// (crisp on a retina screen, fitted down elsewhere): the SDK bundle's "vxsdk.bundle/*.png"
// and the application's own "refresh_65.png" that the captcha shows. Plain PNG files, as the
// host's views read them.
class SdkBundle
{
public:
    struct Image
    {
        // relative to the package folder ("vxsdk.bundle/back.png")
        std::string path;
        int width;
        int height;
    };

    static const std::vector<Image>& images();
    // Writes every picture below the package folder; false (with a message on standard error)
    // when one cannot be written.
    static bool write(const std::string& packageFolder);
};

} // namespace tools

#endif
