/*
 * Holds the one node in a file-level slot, which the accessor fills on demand and purge empties.
 */
#include "app/services/PlatformInvoke.h"

USING_NS_CC;

namespace QZRM {

static PlatformInvoke* s_pPlatformInvoke = NULL;

PlatformInvoke::PlatformInvoke()
{
}

PlatformInvoke::~PlatformInvoke()
{
}

PlatformInvoke* sharedPlatformInvoke()
{
    if (!s_pPlatformInvoke)
    {
        s_pPlatformInvoke = new PlatformInvoke();
        s_pPlatformInvoke->scheduleUpdate();
    }
    return s_pPlatformInvoke;
}

void PlatformInvoke::purge()
{
    if (s_pPlatformInvoke)
    {
        PlatformInvoke* node = s_pPlatformInvoke;
        // Emptied before the release, so nothing called during destruction can fetch the dying
        // node.
        s_pPlatformInvoke = NULL;
        node->release();
    }
}

} // namespace QZRM
