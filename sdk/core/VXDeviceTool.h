#ifndef SDK_CORE_VXDEVICETOOL_H
#define SDK_CORE_VXDEVICETOOL_H

#include <string>

// The device values of the request fields. Neither lookup fails outwards: each yields the
// empty text when there is nothing to tell.
class VXDeviceTool
{
public:
    // The advertising identifier, read once into the login record; the empty text on systems
    // of version 6.0 and below, which have none.
    static std::string IDFA();
    // The dotted IPv4 address of the interface "en0" (the last one when it has several).
    static std::string IP();
};

#endif
