#include "ui/GameScrollStrip.h"

#include "CCArray.h"
#include "ui/TypesetUI.h"
#include "ui/UIClipRects.h"

USING_NS_CC;

namespace QZRM {

namespace {

// A line that has left: its right end this far left of the strip.
const float kGoneBeyond = -20.0f;
// Lines are laid out on one row this wide.
const float kLineWidth = 10240.0f;

} // namespace

GameScrollStrip::GameScrollStrip()
    : m_fSpacing(40.0f)
    , m_fInterval(0.01f)
    , m_fSpeed(2.0f)
    , m_bRepeat(false)
    , m_pWaitingLines(new CCArray())
{
    m_pWaitingLines->init();
}

GameScrollStrip::~GameScrollStrip()
{
    m_pWaitingLines->removeAllObjects();
    m_pWaitingLines->release();
}

bool GameScrollStrip::initWithJson(const Json::Value& element)
{
    return GameUI::initWithJson(element);
}

void GameScrollStrip::appendText(const char* text, unsigned int fontSize, unsigned int colour)
{
    const CCSize size = getContentSize();
    TypesetUI* line = TypesetUI::create(CCSize(kLineWidth, size.height), 0);
    line->setText(text, (int)fontSize, colour, ccp(4, 0), ccp(0, 0.5f), 0);
    line->setPosition(ccp(size.width, size.height * 0.5f));
    m_pWaitingLines->addObject(line);
    resumeSchedulerAndActions();
    setVisible(true);
}

void GameScrollStrip::resetSchedule()
{
    pauseSchedulerAndActions();
    unscheduleAllSelectors();
    schedule(schedule_selector(GameScrollStrip::update), m_fInterval);
}

float GameScrollStrip::lineWidth(TypesetUI* line)
{
    return line->getTextSize().width;
}

void GameScrollStrip::update(float dt)
{
    // lines that leave during the pass are taken off after it
    CCArray* lines = CCArray::create();
    CCObject* child = NULL;
    CCARRAY_FOREACH(getChildren(), child)
    {
        if (dynamic_cast<TypesetUI*>(child))
        {
            lines->addObject(child);
        }
    }
    float lastRight = 0;
    CCARRAY_FOREACH(lines, child)
    {
        TypesetUI* line = (TypesetUI*)child;
        const float x = line->getPositionX() - m_fSpeed;
        line->setPositionX(x);
        const float right = x + lineWidth(line);
        lastRight = right;
        if (right < kGoneBeyond)
        {
            if (m_bRepeat)
            {
                line->setPositionX(getContentSize().width);
                m_pWaitingLines->addObject(line);
            }
            removeChild(line, false);
        }
    }
    // a repeating line that went round is still to be shown
    if (!enterNextLine(lastRight) && lastRight <= kGoneBeyond && m_pWaitingLines->count() == 0)
    {
        setVisible(false);
    }
}

bool GameScrollStrip::enterNextLine(float lastRight)
{
    const float width = getContentSize().width;
    // an empty line would wait for ever and hold back the lines behind it
    while (m_pWaitingLines->count() > 0 &&
           lineWidth((TypesetUI*)m_pWaitingLines->objectAtIndex(0)) <= 0)
    {
        m_pWaitingLines->removeObjectAtIndex(0);
    }
    if (m_pWaitingLines->count() == 0)
    {
        return false;
    }
    TypesetUI* next = (TypesetUI*)m_pWaitingLines->objectAtIndex(0);
    if (next->getPositionX() + lineWidth(next) > width && lastRight < width - m_fSpacing)
    {
        addChild(next);
        m_pWaitingLines->removeObjectAtIndex(0);
        return true;
    }
    return false;
}

void GameScrollStrip::visit()
{
    visitClipped(this);
}

void GameScrollStrip::copyPropertiesTo(GameUI* target)
{
    GameUI::copyPropertiesTo(target);
    GameScrollStrip* strip = dynamic_cast<GameScrollStrip*>(target);
    if (!strip)
    {
        return;
    }
    // the copy starts moving with its first line
    strip->schedule(schedule_selector(GameScrollStrip::update), m_fInterval);
    strip->pauseSchedulerAndActions();
}

} // namespace QZRM
