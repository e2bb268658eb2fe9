#ifndef APP_SERVICES_PLATFORMINVOKE_H
#define APP_SERVICES_PLATFORMINVOKE_H

#include "CCNode.h"

namespace QZRM {

// The node that carries calls between the scripts and the host platform. It sits in the root
// scene so that its per-frame update runs with the scene.
class PlatformInvoke : public cocos2d::CCNode
{
public:
    virtual ~PlatformInvoke();

    // Deletes the node and clears the singleton slot; called by the root scene's destructor
    // once the scene's children are gone.
    static void purge();

private:
    friend PlatformInvoke* sharedPlatformInvoke();
    PlatformInvoke();
};

// The node, created on first use with its update scheduled. The slot keeps the creation
// reference, so the node lives until purge.
PlatformInvoke* sharedPlatformInvoke();

} // namespace QZRM

#endif
