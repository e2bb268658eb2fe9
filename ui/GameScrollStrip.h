#ifndef UI_GAMESCROLLSTRIP_H
#define UI_GAMESCROLLSTRIP_H

#include "ui/GameUI.h"

namespace cocos2d {
class CCArray;
}

namespace QZRM {

class TypesetUI;

// The news ticker ("class" "AutoScrollStrip"): lines of rich text enter at the right edge one
// after another and run left through the clipped strip, speed points every interval seconds.
// The next line enters once the last one leaves spacing points free at the right. A line that
// has left goes back to the end of the queue when the strip repeats; the strip hides itself
// when the last line has left and nothing waits, and shows again with the next line.
class GameScrollStrip : public GameUI
{
public:
    GameScrollStrip();
    virtual ~GameScrollStrip();

    virtual float getSpacing() { return m_fSpacing; }
    virtual void setSpacing(float spacing) { m_fSpacing = spacing; }
    virtual float getInterval() { return m_fInterval; }
    virtual void setInterval(float interval) { m_fInterval = interval; }
    virtual float getSpeed() { return m_fSpeed; }
    virtual void setSpeed(float speed) { m_fSpeed = speed; }
    virtual bool isRepeat() { return m_bRepeat; }
    virtual void setRepeat(bool repeat) { m_bRepeat = repeat; }

    // Queues a line of the markup in the size and colour 0xRRGGBB and sets the strip going.
    void appendText(const char* text, unsigned int fontSize, unsigned int colour);
    // Starts the motion again from a fresh schedule of interval seconds.
    void resetSchedule();
    cocos2d::CCArray* getWaitingLines() { return m_pWaitingLines; }

    // One motion step.
    virtual void update(float dt);
    virtual void visit();
    virtual bool initWithJson(const Json::Value& element);
    virtual void copyPropertiesTo(GameUI* target);

private:
    float lineWidth(TypesetUI* line);
    // The first waiting line enters when there is room for it; whether it did.
    bool enterNextLine(float lastRight);

    float m_fSpacing;
    float m_fInterval;
    float m_fSpeed;
    bool m_bRepeat;
    cocos2d::CCArray* m_pWaitingLines;
};

} // namespace QZRM

#endif
