/*
 * Holds the single login record in a function-local static slot, built on first use; purge()
 * destroys it, so a pointer from getInstance() must not be kept across a purge.
 */
#include "sdk/core/VXLoginInfo.h"

#include <memory>

namespace {
std::unique_ptr<VXLoginInfo>& instanceSlot()
{
    static std::unique_ptr<VXLoginInfo> s_instance;
    return s_instance;
}
}

VXLoginInfo* VXLoginInfo::getInstance()
{
    std::unique_ptr<VXLoginInfo>& slot = instanceSlot();
    if (!slot)
    {
        slot.reset(new VXLoginInfo());
    }
    return slot.get();
}

void VXLoginInfo::purge()
{
    instanceSlot().reset();
}

void VXLoginInfo::updateSid(const std::string& sid)
{
    getInstance()->m_sid = sid;
}

void VXLoginInfo::clearSid()
{
    getInstance()->m_sid.clear();
}
