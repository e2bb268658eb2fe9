/*
 * Declares an animation as a list of frames with individual lengths. Time is held in two parts:
 * each frame counts delay units, and the animation sets how long one unit lasts, so the whole can
 * be sped up or slowed without touching its frames. Both classes hold references to the objects
 * they are given and release them on destruction.
 */
#ifndef __CC_ANIMATION_H__
#define __CC_ANIMATION_H__

#include "CCObject.h"
#include "CCGeometry.h"
#include "CCZone.h"

NS_CC_BEGIN

class CCArray;
class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

// One frame of an animation: the sprite frame, how many delay units it lasts, and the
// user info posted (as CCAnimationFrameDisplayedNotification) when it shows.
class CC_DLL CCAnimationFrame : public CCObject
{
public:
    CCAnimationFrame();
    virtual ~CCAnimationFrame();
    virtual CCObject* copyWithZone(CCZone* pZone);

    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);

    CCSpriteFrame* getSpriteFrame() const { return m_pSpriteFrame; }
    void setSpriteFrame(CCSpriteFrame* frame);
    float getDelayUnits() const { return m_fDelayUnits; }
    // An animation sums the units when it is initialised, so set them before passing the frame to
    // one.
    void setDelayUnits(float delayUnits) { m_fDelayUnits = delayUnits; }
    CCDictionary* getUserInfo() const { return m_pUserInfo; }
    void setUserInfo(CCDictionary* userInfo);

protected:
    // Retained; null until a sprite frame is set.
    CCSpriteFrame* m_pSpriteFrame;
    float m_fDelayUnits;
    // Retained, and may be null when the frame carries no extra data.
    CCDictionary* m_pUserInfo;
};

// Frames shown one after the other; a frame lasts its delay units times delayPerUnit.
class CC_DLL CCAnimation : public CCObject
{
public:
    CCAnimation();
    virtual ~CCAnimation();

    static CCAnimation* create(void);
    // Each frame lasts one unit.
    static CCAnimation* createWithSpriteFrames(CCArray* arrayOfSpriteFrameNames,
                                               float delay = 0.0f);
    // An array of CCAnimationFrame.
    static CCAnimation* create(CCArray* arrayOfAnimationFrameNames, float delayPerUnit,
                               unsigned int loops);

    bool init();
    // Here delay is the length of each frame, since every frame gets one unit.
    bool initWithSpriteFrames(CCArray* pFrames, float delay = 0.0f);
    bool initWithAnimationFrames(CCArray* arrayOfAnimationFrames, float delayPerUnit,
                                 unsigned int loops);

    // The caller owns the returned object and must release it.
    virtual CCObject* copyWithZone(CCZone* pZone);

    // Appends a frame of one unit; null is ignored.
    void addSpriteFrame(CCSpriteFrame* pFrame);
    void addSpriteFrameWithFileName(const char* pszFileName);
    void addSpriteFrameWithTexture(CCTexture2D* pobTexture, const CCRect& rect);

    float getTotalDelayUnits() const { return m_fTotalDelayUnits; }
    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    // Takes effect on the next getDuration call, which multiplies afresh.
    void setDelayPerUnit(float delayPerUnit) { m_fDelayPerUnit = delayPerUnit; }
    // totalDelayUnits * delayPerUnit
    float getDuration(void);
    // Returns the animation's own list without an extra reference for the caller.
    CCArray* getFrames() const { return m_pFrames; }
    void setFrames(CCArray* frames);
    bool getRestoreOriginalFrame() const { return m_bRestoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
    unsigned int getLoops() const { return m_uLoops; }
    void setLoops(unsigned int loops) { m_uLoops = loops; }

protected:
    // Sum of the frames' delay units, kept up to date by the initialisers and addSpriteFrame.
    float m_fTotalDelayUnits;
    float m_fDelayPerUnit;
    // Retained; null after construction until an initialiser or addSpriteFrame supplies a list.
    CCArray* m_pFrames;
    bool m_bRestoreOriginalFrame;
    unsigned int m_uLoops;
};

NS_CC_END

#endif
