/*
 * Removes a node from its parent as an action that can be created, copied and placed in a
 * sequence.
 */
#include "world/actions/QZActionRemove.h"

#include "CCNode.h"
#include "CCZone.h"

USING_NS_CC;

namespace QZRM {

QZActionRemove* QZActionRemove::create()
{
    QZActionRemove* action = new QZActionRemove();
    // cocos2d-x turns a duration of 0 into a tiny positive one, which keeps the progress division
    // defined.
    action->initWithDuration(0);
    action->autorelease();
    return action;
}

CCObject* QZActionRemove::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(QZActionRemove)
    CCActionInterval::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

void QZActionRemove::update(float t)
{
    if (m_pTarget && m_pTarget->getParent())
    {
        m_pTarget->getParent()->removeChild(m_pTarget, true);
    }
}

} // namespace QZRM
