/*
 * Builds animations as reference-counted lists of timed frames. Sprite frames, image files and
 * textures are wrapped in CCAnimationFrame objects lasting one delay unit, while ready-made
 * animation frames keep their own units. Along with the list, the animation keeps a running total
 * of units, from which the duration is worked out on request. The static creators return
 * autoreleased objects, so a caller that wants to keep one must retain it.
 */
#include "CCAnimation.h"

#include "CCArray.h"
#include "CCDictionary.h"
#include "CCSpriteFrame.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccMacros.h"

NS_CC_BEGIN

CCAnimationFrame::CCAnimationFrame()
    : m_pSpriteFrame(NULL)
    , m_fDelayUnits(0.0f)
    , m_pUserInfo(NULL)
{}

CCAnimationFrame::~CCAnimationFrame()
{
    CC_SAFE_RELEASE(m_pSpriteFrame);
    CC_SAFE_RELEASE(m_pUserInfo);
}

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits,
                                           CCDictionary* userInfo)
{
    // Going through the setters takes a reference to both objects, which the destructor gives
    // back.
    setSpriteFrame(spriteFrame);
    setDelayUnits(delayUnits);
    setUserInfo(userInfo);
    return true;
}

void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* frame)
{
    // The new frame is retained before the old one is released; in the other order, setting the
    // same frame again could destroy it before it is stored.
    CC_SAFE_RETAIN(frame);
    CC_SAFE_RELEASE(m_pSpriteFrame);
    m_pSpriteFrame = frame;
}

void CCAnimationFrame::setUserInfo(CCDictionary* userInfo)
{
    CC_SAFE_RETAIN(userInfo);
    CC_SAFE_RELEASE(m_pUserInfo);
    m_pUserInfo = userInfo;
}

CCObject* CCAnimationFrame::copyWithZone(CCZone* pZone)
{
    CCAnimationFrame* copy = new CCAnimationFrame();
    // copy() hands over an owned reference and initWithSpriteFrame takes another, so the local
    // ones are released below. Either member may be null and is then passed on as null.
    CCSpriteFrame* frame = m_pSpriteFrame ? (CCSpriteFrame*)m_pSpriteFrame->copy() : NULL;
    CCDictionary* userInfo = m_pUserInfo ? (CCDictionary*)m_pUserInfo->copy() : NULL;
    copy->initWithSpriteFrame(frame, m_fDelayUnits, userInfo);
    CC_SAFE_RELEASE(frame);
    CC_SAFE_RELEASE(userInfo);
    return copy;
}

CCAnimation* CCAnimation::create(void)
{
    CCAnimation* animation = new CCAnimation();
    animation->init();
    animation->autorelease();
    return animation;
}

CCAnimation* CCAnimation::createWithSpriteFrames(CCArray* frames, float delay)
{
    CCAnimation* animation = new CCAnimation();
    animation->initWithSpriteFrames(frames, delay);
    animation->autorelease();
    return animation;
}

CCAnimation* CCAnimation::create(CCArray* arrayOfAnimationFrames, float delayPerUnit,
                                 unsigned int loops)
{
    CCAnimation* animation = new CCAnimation();
    animation->initWithAnimationFrames(arrayOfAnimationFrames, delayPerUnit, loops);
    animation->autorelease();
    return animation;
}

CCAnimation::CCAnimation()
    : m_fTotalDelayUnits(0.0f)
    , m_fDelayPerUnit(0.0f)
    , m_pFrames(NULL)
    , m_bRestoreOriginalFrame(false)
    , m_uLoops(1)
{}

CCAnimation::~CCAnimation(void)
{
    CC_SAFE_RELEASE(m_pFrames);
}

bool CCAnimation::init()
{
    // A null list gives an animation with no frames and a duration of 0, ready for addSpriteFrame.
    return initWithSpriteFrames(NULL, 0.0f);
}

bool CCAnimation::initWithSpriteFrames(CCArray* pFrames, float delay)
{
    m_uLoops = 1;
    m_fDelayPerUnit = delay;
    // Must be zeroed before the loop, because addSpriteFrame adds 1 to it for each frame.
    m_fTotalDelayUnits = 0.0f;
    setFrames(CCArray::createWithCapacity(pFrames ? pFrames->count() : 0));
    CCObject* object = NULL;
    CCARRAY_FOREACH(pFrames, object)
    {
        // Entries that are not sprite frames are skipped and add no time.
        CCSpriteFrame* frame = dynamic_cast<CCSpriteFrame*>(object);
        if (frame)
        {
            addSpriteFrame(frame);
        }
    }
    return true;
}

bool CCAnimation::initWithAnimationFrames(CCArray* arrayOfAnimationFrames, float delayPerUnit,
                                          unsigned int loops)
{
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = loops;
    m_fTotalDelayUnits = 0.0f;
    // Works on a new array, so frames added later do not appear in the caller's array.
    setFrames(arrayOfAnimationFrames ? CCArray::createWithArray(arrayOfAnimationFrames)
                                     : CCArray::create());
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pFrames, object)
    {
        // The cast is unchecked, so the array must hold only CCAnimationFrame objects. Units of 1,
        // 2 and 1 give a total of 4.
        m_fTotalDelayUnits += ((CCAnimationFrame*)object)->getDelayUnits();
    }
    return true;
}

void CCAnimation::setFrames(CCArray* frames)
{
    // Retain comes first for the same reason as in setSpriteFrame: frames may already be the
    // current list.
    CC_SAFE_RETAIN(frames);
    CC_SAFE_RELEASE(m_pFrames);
    m_pFrames = frames;
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* pFrame)
{
    if (!pFrame)
    {
        return;
    }
    if (!m_pFrames)
    {
        setFrames(CCArray::create());
    }
    CCAnimationFrame* frame = new CCAnimationFrame();
    frame->initWithSpriteFrame(pFrame, 1.0f, NULL);
    m_pFrames->addObject(frame);
    // The array holds its own reference, so the one from new is given up here.
    frame->release();
    // Matches the 1.0f delay units given to the frame above; the two must change together.
    m_fTotalDelayUnits++;
}

void CCAnimation::addSpriteFrameWithFileName(const char* pszFileName)
{
    CCTexture2D* texture =
        pszFileName ? CCTextureCache::sharedTextureCache()->addImage(pszFileName) : NULL;
    if (!texture)
    {
        CCLog("cocos2d: CCAnimation: cannot load %s", pszFileName ? pszFileName : "(null)");
        return;
    }
    // The rectangle starts at the origin and spans the texture's content size, so the whole image
    // becomes one frame.
    CCRect rect = CCRectZero;
    rect.size = texture->getContentSize();
    addSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect));
}

void CCAnimation::addSpriteFrameWithTexture(CCTexture2D* pobTexture, const CCRect& rect)
{
    addSpriteFrame(CCSpriteFrame::createWithTexture(pobTexture, rect));
}

// Covers a single pass, without m_uLoops: 4 units at 0.1 per unit give 0.4.
float CCAnimation::getDuration(void)
{
    return m_fTotalDelayUnits * m_fDelayPerUnit;
}

CCObject* CCAnimation::copyWithZone(CCZone* pZone)
{
    CCAnimation* copy = new CCAnimation();
    // Recomputes the unit total from the frames. The restore flag is not a parameter of this
    // initialiser, so it is copied separately below.
    copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
    copy->setRestoreOriginalFrame(m_bRestoreOriginalFrame);
    return copy;
}

NS_CC_END
