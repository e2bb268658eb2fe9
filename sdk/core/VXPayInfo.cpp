/*
 * Keeps the current order in one lazily built record and reads its price text as a number; a
 * pointer from getInstance() is dead after purge().
 */
#include "sdk/core/VXPayInfo.h"

#include "sdk/core/VXStringTool.h"

#include <memory>

namespace {
std::unique_ptr<VXPayInfo>& instanceSlot()
{
    static std::unique_ptr<VXPayInfo> s_instance;
    return s_instance;
}
}

VXPayInfo* VXPayInfo::getInstance()
{
    std::unique_ptr<VXPayInfo>& slot = instanceSlot();
    if (!slot)
    {
        slot.reset(new VXPayInfo());
    }
    return slot.get();
}

void VXPayInfo::purge()
{
    instanceSlot().reset();
}

void VXPayInfo::fill(const std::string& cpOrderId, const std::string& uid,
                     const std::string& goodsName, const std::string& price,
                     const std::string& gameName, const std::string& urlScheme)
{
    m_cpOrderId = cpOrderId;
    m_uid = uid;
    m_goodsName = goodsName;
    m_price = price;
    m_gameName = gameName;
    m_urlScheme = urlScheme;
}

// A price text of "1999" gives 1999 fen, "12.50" gives 12 because reading stops at the point, and
// an empty text gives 0.
int VXPayInfo::priceValue() const
{
    return VXStringTool::intValue(m_price);
}
