/*
 * Turns the progress of a timed action into small movements of a CoverView's strip, re-scaling the
 * cards after each one.
 */
#include "ui/CoverViewScrollAction.h"

#include "CCZone.h"
#include "ui/CoverView.h"

USING_NS_CC;

namespace QZRM {

CoverViewScrollAction::CoverViewScrollAction()
    : m_nDistance(0)
    , m_fLastProgress(0)
{}

CoverViewScrollAction* CoverViewScrollAction::create(float duration, int distance)
{
    CoverViewScrollAction* action = new CoverViewScrollAction();
    action->initWithDistance(duration, distance);
    action->autorelease();
    return action;
}

bool CoverViewScrollAction::initWithDistance(float duration, int distance)
{
    if (!CCActionInterval::initWithDuration(duration))
    {
        return false;
    }
    m_nDistance = distance;
    m_fLastProgress = 0;
    return true;
}

void CoverViewScrollAction::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    // A second run has to start from 0 again; a leftover 1 would make its first step jump back by
    // nearly the whole distance.
    m_fLastProgress = 0;
}

void CoverViewScrollAction::update(float progress)
{
    CoverView* view = dynamic_cast<CoverView*>(m_pTarget);
    if (!view)
    {
        return;
    }
    // Only the progress gained since the last update is applied: with a distance of -200, going
    // from 0.25 to 0.5 moves the strip by -50.
    const float dx = (progress - m_fLastProgress) * m_nDistance;
    m_fLastProgress = progress;
    view->scrollBy(dx);
    view->updateCards();
}

CCObject* CoverViewScrollAction::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CoverViewScrollAction)
    CCActionInterval::copyWithZone(pZone);
    pRet->initWithDistance(m_fDuration, m_nDistance);
    CC_ACTION_COPY_END()
}

} // namespace QZRM
