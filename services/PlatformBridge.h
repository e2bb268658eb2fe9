#ifndef SERVICES_PLATFORMBRIDGE_H
#define SERVICES_PLATFORMBRIDGE_H

#include <string>

namespace QZRM {

// The platform's side of PlatformInvoke: what the scripts' platform calls do on this device.
// The application installs its back end at start-up (PlatformInvoke::setPlatformBridge); the
// back end is the one platform-specific piece of the bridge, so another can take its place.
class PlatformBridge
{
public:
    virtual ~PlatformBridge() {}

    // The scripts' call: open a URL (1), pay (3), log in (4), share (22); other codes are
    // ignored. Either text may be null.
    virtual void invoke(int code, const char* text, const char* data) = 0;
    // The "|"-separated device description, with the network the probe host is reached over.
    virtual std::string getPlatformInfo(const char* probeHost) = 0;
    // The login information as one JSON object.
    virtual std::string getSDKInfo() = 0;
};

} // namespace QZRM

#endif
