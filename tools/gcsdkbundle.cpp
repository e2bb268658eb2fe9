// gcsdkbundle: draws the pictures of the account SDK's views into a package folder: the SDK
// bundle's vxsdk.bundle/*.png and the captcha's refresh_65.png, so that sample/make-sdk-bundle
// can make them again.
//   gcsdkbundle PACKAGE_FOLDER
#include "tools/SdkBundle.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: gcsdkbundle PACKAGE_FOLDER\n");
        return 2;
    }
    return tools::SdkBundle::write(argv[1]) ? 0 : 1;
}
