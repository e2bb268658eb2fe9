/*
 * Tells what kind of device the program runs on. The static readers ask the host at each call,
 * while the single instance, made at the first getInstance(), keeps what its constructor read
 * until purge() drops it.
 */
#include "sdk/views/VXDevice.h"

#include "host/device/UIDevice.h"

#include <map>
#include <memory>

namespace {
std::unique_ptr<VXDevice>& instanceSlot()
{
    // A static inside a function is built at the first call, so getInstance() works even from
    // another file's static initializer.
    static std::unique_ptr<VXDevice> s_instance;
    return s_instance;
}
}

VXDevice* VXDevice::getInstance()
{
    std::unique_ptr<VXDevice>& slot = instanceSlot();
    if (!slot)
    {
        slot.reset(new VXDevice());
    }
    return slot.get();
}

void VXDevice::purge()
{
    // Destroys the object, so a pointer kept from an earlier getInstance() must not be used
    // afterwards.
    instanceSlot().reset();
}

VXDevice::VXDevice()
    : m_deviceType(getDeviceType())
    , m_rectSizeHeightPercent(getRectSizeHeightPercent())
{}

std::string VXDevice::getDeviceType()
{
    return deviceTypeOfMachine(host::UIDevice::currentDevice()->machine());
}

std::string VXDevice::deviceTypeOfMachine(const std::string& machine)
{
    static const std::map<std::string, std::string> s_classes = {
        {"iPhone3,1", "4"}, {"iPhone3,2", "4"}, {"iPhone3,3", "4"}, {"iPhone4,1", "4"},
        {"iPhone5,1", "5"}, {"iPhone5,2", "5"}, {"iPhone5,3", "5"}, {"iPhone5,4", "5"},
        {"iPhone6,1", "6"}, {"iPhone6,2", "6"}, {"iPhone7,1", "7"}, {"iPhone7,2", "7"},
        {"iPhone8,1", "8"}, {"iPhone8,2", "8"},
    };
    auto found = s_classes.find(machine);
    return found == s_classes.end() ? std::string() : found->second;
}

float VXDevice::getRectSizeHeightPercent()
{
    return isPad() ? 0.3f : 0.15f;
}

bool VXDevice::isPad()
{
    return host::UIDevice::currentDevice()->userInterfaceIdiom() == host::UIDevice::kIdiomPad;
}
