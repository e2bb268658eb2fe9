/*
 * Carries out changes that take no time: showing, hiding, flipping, placing or removing a node,
 * and calling back into C++ or script code. The base step() ignores the frame time and calls
 * update(1), and the concrete actions put their effect in update(); the callback actions go one
 * hop further, from update() to execute(). isDone() always answers true, so whoever runs the
 * action can drop it after that one step. Objects from create() are already autoreleased. A copy
 * is a new object that receives the stored settings, except for a script handler id.
 */
#include "CCActionInstant.h"

#include "CCNode.h"
#include "CCScriptSupport.h"
#include "CCSprite.h"
#include "CCZone.h"

NS_CC_BEGIN

#define CC_INSTANT_CREATE(__TYPE__)                                                                \
    __TYPE__* pRet = new __TYPE__();                                                               \
    pRet->autorelease();                                                                           \
    return pRet;

// -- CCActionInstant

CCActionInstant::CCActionInstant() {}

// The parent's copyWithZone gets the same zone and its result is ignored: it fills in the object
// behind pRet instead of making a second one. The subclasses repeat this pattern and then add
// their own values to pRet, if they have some.
CCObject* CCActionInstant::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCActionInstant)
    CCFiniteTimeAction::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

bool CCActionInstant::isDone()
{
    return true;
}

// The length of the frame has no effect. The 1 is the end of the 0 to 1 progress range, but
// CCSequence calls update() directly with other values, 0 among them, so an instant action must
// not depend on the number.
void CCActionInstant::step(float dt)
{
    CC_UNUSED_PARAM(dt);
    update(1);
}

void CCActionInstant::update(float time)
{
    CC_UNUSED_PARAM(time);
}

// Serves the actions without an opposite: reversing a CCPlace places the target at the same point
// again. copy() returns an object that the caller owns, and autorelease() passes that ownership to
// the pool.
CCFiniteTimeAction* CCActionInstant::reverse()
{
    return (CCFiniteTimeAction*)(copy()->autorelease());
}

// -- CCShow

CCShow* CCShow::create()
{
    CC_INSTANT_CREATE(CCShow)
}

void CCShow::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        m_pTarget->setVisible(true);
    }
}

// The opposite is a fixed state, not the earlier one: a node that was already visible before
// CCShow is hidden after the reverse.
CCFiniteTimeAction* CCShow::reverse()
{
    return (CCFiniteTimeAction*)(CCHide::create());
}

CCObject* CCShow::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCShow)
    CCActionInstant::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

// -- CCHide

CCHide* CCHide::create()
{
    CC_INSTANT_CREATE(CCHide)
}

void CCHide::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        m_pTarget->setVisible(false);
    }
}

// As with CCShow, nothing is restored; the node simply becomes visible.
CCFiniteTimeAction* CCHide::reverse()
{
    return (CCFiniteTimeAction*)(CCShow::create());
}

CCObject* CCHide::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCHide)
    CCActionInstant::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

// -- CCToggleVisibility

CCToggleVisibility* CCToggleVisibility::create()
{
    CC_INSTANT_CREATE(CCToggleVisibility)
}

// The result depends on the state at the moment of the call, so two runs bring back the first
// state. That is why the inherited reverse(), a plain copy, does undo this action.
void CCToggleVisibility::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        m_pTarget->setVisible(!m_pTarget->isVisible());
    }
}

CCObject* CCToggleVisibility::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCToggleVisibility)
    CCActionInstant::copyWithZone(pZone);
    CC_ACTION_COPY_END()
}

// -- CCRemoveSelf

CCRemoveSelf* CCRemoveSelf::create(bool isNeedCleanUp)
{
    CCRemoveSelf* pRet = new CCRemoveSelf();
    pRet->init(isNeedCleanUp);
    pRet->autorelease();
    return pRet;
}

// Both create() and copyWithZone() set the flag here, before update() can read it.
bool CCRemoveSelf::init(bool isNeedCleanUp)
{
    m_bIsNeedCleanUp = isNeedCleanUp;
    return true;
}

// Removal with cleanup also stops the actions running on the node, so in a sequence this action
// belongs at the end.
void CCRemoveSelf::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        m_pTarget->removeFromParentAndCleanup(m_bIsNeedCleanUp);
    }
}

// The former parent is not remembered, so the node cannot be put back; the reverse is another
// removal with the same flag.
CCFiniteTimeAction* CCRemoveSelf::reverse()
{
    return (CCFiniteTimeAction*)(CCRemoveSelf::create(m_bIsNeedCleanUp));
}

CCObject* CCRemoveSelf::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCRemoveSelf)
    CCActionInstant::copyWithZone(pZone);
    pRet->init(m_bIsNeedCleanUp);
    CC_ACTION_COPY_END()
}

// -- CCFlipX

CCFlipX* CCFlipX::create(bool x)
{
    CCFlipX* pRet = new CCFlipX();
    pRet->initWithFlipX(x);
    pRet->autorelease();
    return pRet;
}

bool CCFlipX::initWithFlipX(bool x)
{
    m_bFlipX = x;
    return true;
}

// The cast gives NULL for a missing target and for a node that is not a CCSprite, and then nothing
// happens. The flag is an absolute state, so running the action twice does not flip back.
void CCFlipX::update(float time)
{
    CC_UNUSED_PARAM(time);
    CCSprite* pSprite = dynamic_cast<CCSprite*>(m_pTarget);
    if (pSprite)
    {
        pSprite->setFlipX(m_bFlipX);
    }
}

// Sets the opposite state whatever the sprite had before: after CCFlipX(true) the reverse always
// leaves it unflipped.
CCFiniteTimeAction* CCFlipX::reverse()
{
    return CCFlipX::create(!m_bFlipX);
}

CCObject* CCFlipX::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCFlipX)
    CCActionInstant::copyWithZone(pZone);
    pRet->initWithFlipX(m_bFlipX);
    CC_ACTION_COPY_END()
}

// -- CCFlipY

CCFlipY* CCFlipY::create(bool y)
{
    CCFlipY* pRet = new CCFlipY();
    pRet->initWithFlipY(y);
    pRet->autorelease();
    return pRet;
}

bool CCFlipY::initWithFlipY(bool y)
{
    m_bFlipY = y;
    return true;
}

// Works like CCFlipX::update(), with the same silent skip for targets that are not sprites.
void CCFlipY::update(float time)
{
    CC_UNUSED_PARAM(time);
    CCSprite* pSprite = dynamic_cast<CCSprite*>(m_pTarget);
    if (pSprite)
    {
        pSprite->setFlipY(m_bFlipY);
    }
}

CCFiniteTimeAction* CCFlipY::reverse()
{
    return CCFlipY::create(!m_bFlipY);
}

CCObject* CCFlipY::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCFlipY)
    CCActionInstant::copyWithZone(pZone);
    pRet->initWithFlipY(m_bFlipY);
    CC_ACTION_COPY_END()
}

// -- CCPlace

CCPlace* CCPlace::create(const CCPoint& pos)
{
    CCPlace* pRet = new CCPlace();
    pRet->initWithPosition(pos);
    pRet->autorelease();
    return pRet;
}

bool CCPlace::initWithPosition(const CCPoint& pos)
{
    m_tPosition = pos;
    return true;
}

// The inherited reverse() relies on this copy, so the position has to be carried over here.
CCObject* CCPlace::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCPlace)
    CCActionInstant::copyWithZone(pZone);
    pRet->initWithPosition(m_tPosition);
    CC_ACTION_COPY_END()
}

void CCPlace::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget)
    {
        m_pTarget->setPosition(m_tPosition);
    }
}

// -- CCCallFunc

CCCallFunc* CCCallFunc::create(CCObject* pSelectorTarget, SEL_CallFunc selector)
{
    // The selector is stored only after the target has been accepted; if the init fails, the
    // object is deleted directly because it is not yet in the autorelease pool.
    CCCallFunc* pRet = new CCCallFunc();
    if (pRet->initWithTarget(pSelectorTarget))
    {
        pRet->m_pCallFunc = selector;
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

// Target and selector stay NULL from the constructor, so execute() takes the script branch alone.
// An id of 0 counts as no handler.
CCCallFunc* CCCallFunc::create(int nHandler)
{
    CCCallFunc* pRet = new CCCallFunc();
    pRet->m_nScriptHandler = nHandler;
    pRet->autorelease();
    return pRet;
}

// The setter retains the object, which keeps it alive until the action is destroyed. The selector
// is not passed in, so the caller must store it afterwards, as create() and copyWithZone() do.
bool CCCallFunc::initWithTarget(CCObject* pSelectorTarget)
{
    setTargetCallback(pSelectorTarget);
    return true;
}

// Gives the handler back to the script engine, if one is still set, and drops the reference taken
// by setTargetCallback().
CCCallFunc::~CCCallFunc(void)
{
    if (m_nScriptHandler)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->removeScriptHandler(m_nScriptHandler);
        }
    }
    CC_SAFE_RELEASE(m_pSelectorTarget);
}

CCObject* CCCallFunc::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCCallFunc)
    CCActionInstant::copyWithZone(pZone);
    // The copy shares the target object and takes its own reference to it.
    pRet->initWithTarget(m_pSelectorTarget);
    pRet->m_pCallFunc = m_pCallFunc;
    // A handler id belongs to one owner (each releases it); the copy calls no script.
    CC_ACTION_COPY_END()
}

// execute() is virtual, so the subclasses change only how the callback is made and inherit this
// path from step().
void CCCallFunc::update(float time)
{
    CC_UNUSED_PARAM(time);
    this->execute();
}

// The two branches are independent, and the create() methods fill in only one of them. A selector
// needs its target object as well; if either is NULL the call is skipped without an error.
void CCCallFunc::execute()
{
    if (m_pCallFunc && m_pSelectorTarget)
    {
        (m_pSelectorTarget->*m_pCallFunc)();
    }
    if (m_nScriptHandler)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->executeCallFuncActionEvent(this);
        }
    }
}

// -- CCCallFuncN

CCCallFuncN* CCCallFuncN::create(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    CCCallFuncN* pRet = new CCCallFuncN();
    if (pRet->initWithTarget(pSelectorTarget, selector))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

CCCallFuncN* CCCallFuncN::create(int nHandler)
{
    CCCallFuncN* pRet = new CCCallFuncN();
    pRet->m_nScriptHandler = nHandler;
    pRet->autorelease();
    return pRet;
}

// m_pTarget is the node the action runs on, while m_pSelectorTarget is the object whose method is
// called. The node is handed to the selector and to the script engine alike.
void CCCallFuncN::execute()
{
    if (m_pCallFuncN && m_pSelectorTarget)
    {
        (m_pSelectorTarget->*m_pCallFuncN)(m_pTarget);
    }
    if (m_nScriptHandler)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->executeCallFuncActionEvent(this, m_pTarget);
        }
    }
}

// The base init takes the target; the selector then goes into this class's member of the shared
// union, the one that execute() reads.
bool CCCallFuncN::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    if (CCCallFunc::initWithTarget(pSelectorTarget))
    {
        m_pCallFuncN = selector;
        return true;
    }
    return false;
}

CCObject* CCCallFuncN::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCCallFuncN)
    CCCallFunc::copyWithZone(pZone);
    pRet->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
    CC_ACTION_COPY_END()
}

// -- CCCallFuncND

CCCallFuncND* CCCallFuncND::create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d)
{
    CCCallFuncND* pRet = new CCCallFuncND();
    if (pRet->initWithTarget(pSelectorTarget, selector, d))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

// Goes straight to CCCallFunc's init, because the one in CCCallFuncN would store a selector of
// another type. The data pointer is kept as it is and never freed here, so its memory must outlive
// the action and its copies.
bool CCCallFuncND::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d)
{
    if (CCCallFunc::initWithTarget(pSelectorTarget))
    {
        m_pData = d;
        m_pCallFuncND = selector;
        return true;
    }
    return false;
}

CCObject* CCCallFuncND::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCCallFuncND)
    CCCallFunc::copyWithZone(pZone);
    pRet->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
    CC_ACTION_COPY_END()
}

// Only the C++ selector is called; this override has no script branch.
void CCCallFuncND::execute()
{
    if (m_pCallFuncND && m_pSelectorTarget)
    {
        (m_pSelectorTarget->*m_pCallFuncND)(m_pTarget, m_pData);
    }
}

// -- CCCallFuncO

CCCallFuncO::CCCallFuncO()
    : m_pObject(NULL)
{}

CCCallFuncO::~CCCallFuncO()
{
    CC_SAFE_RELEASE(m_pObject);
}

// The argument is the stored object, not the node the action runs on, and it may be NULL if
// create() was given none.
void CCCallFuncO::execute()
{
    if (m_pCallFuncO && m_pSelectorTarget)
    {
        (m_pSelectorTarget->*m_pCallFuncO)(m_pObject);
    }
}

CCCallFuncO* CCCallFuncO::create(CCObject* pSelectorTarget, SEL_CallFuncO selector,
                                 CCObject* pObject)
{
    CCCallFuncO* pRet = new CCCallFuncO();
    if (pRet->initWithTarget(pSelectorTarget, selector, pObject))
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

bool CCCallFuncO::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector,
                                 CCObject* pObject)
{
    if (CCCallFunc::initWithTarget(pSelectorTarget))
    {
        setObject(pObject);
        m_pCallFuncO = selector;
        return true;
    }
    return false;
}

CCObject* CCCallFuncO::copyWithZone(CCZone* pZone)
{
    CC_ACTION_COPY_BEGIN(CCCallFuncO)
    CCCallFunc::copyWithZone(pZone);
    // The object is shared, not duplicated: original and copy each hold a reference and pass the
    // same instance to the callback.
    pRet->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
    CC_ACTION_COPY_END()
}

NS_CC_END
