/*
 * Looks up the advertising identifier and the network address for request bodies. Only a non-blank
 * identifier counts as cached, so an empty result is looked up again on the next call; the address
 * is queried each time.
 */
#include "sdk/core/VXDeviceTool.h"

#include "sdk/core/VXLoginInfo.h"
#include "sdk/core/VXStringTool.h"

#include "host/device/NetworkInterfaces.h"
#include "host/device/UIDevice.h"

std::string VXDeviceTool::IDFA()
{
    VXLoginInfo* login = VXLoginInfo::getInstance();
    if (!VXStringTool::isBlankString(login->idfa()))
    {
        return login->idfa();
    }
    host::UIDevice* device = host::UIDevice::currentDevice();
    const std::string idfa =
        device->systemVersionNumber() > 6.0 ? device->advertisingIdentifier() : "";
    login->setIdfa(idfa);
    return idfa;
}

std::string VXDeviceTool::IP()
{
    return host::NetworkInterfaces::ipv4AddressOfInterface("en0");
}
