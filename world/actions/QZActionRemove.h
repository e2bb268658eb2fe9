#ifndef WORLD_ACTIONS_QZACTIONREMOVE_H
#define WORLD_ACTIONS_QZACTIONREMOVE_H

// QZActionRemove: takes its target out of its parent, with cleanup (which stops the target's
// actions, this one included). Its duration is 0: run alone it removes the target at its
// first step; at the end of a sequence it removes the target when the sequence ends.

#include "CCActionInterval.h"

namespace QZRM {

class QZActionRemove : public cocos2d::CCActionInterval
{
public:
    static QZActionRemove* create();

    // A copy removes its target too (a copied sequence ends the same way).
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone);
    // Whatever t is; nothing when the target has no parent.
    virtual void update(float t);
};

} // namespace QZRM

#endif
