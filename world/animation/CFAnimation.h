#ifndef WORLD_ANIMATION_CFANIMATION_H
#define WORLD_ANIMATION_CFANIMATION_H

// CFAnimation: the frames of one animation (ClipFrame objects) with their timing, its hurt
// rectangle (the hit box scripts read) and its offset points, as read from an ".amj" file:
//
//   { "frames": [ { "image_file": "animate/walk.png", "delay": 1, "buffTag": 0,
//                   "height": 0, "cutup": 0,
//                   "clips": [ { "rect": [x, y, w, h], "x": 0, "y": 0, "zorder": 0,
//                                "scaleX": 1, "scaleY": 1, "rotate": 0, "opacity": 255,
//                                "flipX": false, "flipY": false, "white": 0,
//                                "offX": 0.5, "offY": 0.5 } ] } ],
//     "data": { "hurtRect": [x, y, w, h], "offPos": [ { "x": 0, "y": 0 } ] } }
//
// Every member but "image_file" may be left out. A pass lasts total delay units x delay per
// unit seconds; animations read from files have 1 s per unit and one loop. The cache shares
// one instance among every sprite that plays it.

#include "CCNode.h"

namespace Json {
class Value;
}

namespace cocos2d {
class CCPointArray;
}

namespace QZRM {

class ClipFrame;

class CFAnimation : public cocos2d::CCNode
{
public:
    // The animation of an ".amj" file (resolved through the override folder first). Null when
    // the file cannot be read or is not a well-formed animation (logged as "animation read
    // json final file is <path>"); the shared null-frame animation when it lists no frames.
    static CFAnimation* create(const char* path);
    // The animation of a parsed document, or the null-frame animation for one without frames
    // (null while no animation cache exists). Null when a member has the wrong type.
    static CFAnimation* createWithJson(const Json::Value& root);
    static CFAnimation* create(cocos2d::CCArray* frames, float delayPerUnit, unsigned int loops);
    // No frames, 1 s per unit, one loop.
    static CFAnimation* create();

    CFAnimation();
    virtual ~CFAnimation();

    // Frames, then "data"; 1 s per unit and one loop. Raises the JSON library's exception for
    // members of the wrong type (createWithJson catches it).
    virtual bool initWithJson(const Json::Value& root);
    bool initWithFrames(cocos2d::CCArray* frames, float delayPerUnit, unsigned int loops);
    // As initWithFrames, with copies of the frames.
    bool initWithAnimationFrames(cocos2d::CCArray* frames, float delayPerUnit, unsigned int loops);

    virtual float getTotalDelayUnits() { return m_fTotalDelayUnits; }
    virtual float getDelayPerUnit() { return m_fDelayPerUnit; }
    virtual void setDelayPerUnit(float delayPerUnit) { m_fDelayPerUnit = delayPerUnit; }
    // Seconds of one pass.
    virtual float getDuration() { return m_fTotalDelayUnits * m_fDelayPerUnit; }
    virtual cocos2d::CCArray* getFrames() { return m_pFrames; }
    // Keeps the total delay units as they are.
    virtual void setFrames(cocos2d::CCArray* frames);
    virtual bool getRestoreOriginalFrame() { return m_bRestoreOriginalFrame; }
    virtual void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
    virtual unsigned int getLoops() { return m_uLoops; }
    virtual void setLoops(unsigned int loops) { m_uLoops = loops; }

    unsigned int getFrameCount();
    // Null for an index outside the frames.
    ClipFrame* getFrameAt(int index);

    cocos2d::CCRect getHitBox() { return m_hurtRect; }
    // As the engine assigns rectangles: one of negative size leaves the hit box as it was.
    void setHitBox(const cocos2d::CCRect& rect) { m_hurtRect = rect; }
    // The box of the frame's clips; (0, 0, 0, 0) for an index outside the frames.
    cocos2d::CCRect getFrameRect(int index);
    cocos2d::CCPointArray* getOffPoints() { return m_pOffPoints; }
    void setOffPoints(cocos2d::CCPointArray* points);

    // Every frame's delay times the factor; the duration follows.
    void setDelayUnit(float factor);

    // Copies of the frames start to end (both included), with this timing; null (logged)
    // unless 0 <= start <= end < frame count.
    CFAnimation* getCutAnimation(int start, int end);

    // Copies of the frames, the same timing, restore flag and hurt rect, the same offset
    // points. Not autoreleased.
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* pZone);

private:
    void addDelaysOfFrames();
    void readData(const Json::Value& data);

    float m_fTotalDelayUnits;
    float m_fDelayPerUnit;
    cocos2d::CCArray* m_pFrames;
    bool m_bRestoreOriginalFrame;
    unsigned int m_uLoops;
    cocos2d::CCRect m_hurtRect;
    cocos2d::CCPointArray* m_pOffPoints;
};

} // namespace QZRM

#endif
