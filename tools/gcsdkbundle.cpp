// gcsdkbundle: draws the pictures of the account SDK's views into a package folder: the SDK
// bundle's vxsdk.bundle/*.png and the captcha's refresh_65.png, so that sample/make-sdk-bundle
// can make them again.
//   gcsdkbundle PACKAGE_FOLDER
#include "tools/CommandLine.h"
#include "tools/SdkBundle.h"

#include <cstdio>

namespace {

const char* const kUsage =
    "usage: gcsdkbundle PACKAGE_FOLDER\n"
    "Draws the pictures of the account SDK's views below PACKAGE_FOLDER: vxsdk.bundle/*.png\n"
    "and the captcha's refresh_65.png (sample/make-sdk-bundle).\n";

} // namespace

int main(int argc, char** argv)
{
    if (tools::asksForHelp(std::vector<std::string>(argv + 1, argv + argc)))
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2)
    {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return tools::SdkBundle::write(argv[1]) ? 0 : 1;
}
