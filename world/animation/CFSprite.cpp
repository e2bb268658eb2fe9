/*
 * Holds one retained frame and the look to draw it with. Changing the frame takes over its shader
 * and blend function and may notify a script; draw then writes height, mirroring, blend function
 * and colour into the frame just before visiting it, because another sprite may have left its own
 * values there. The remaining queries pass through to the frame and fall back to neutral values
 * without one.
 */
#include "world/animation/CFSprite.h"

#include "CCArray.h"
#include "CCLuaEngine.h"
#include "ui/UIScriptEvents.h"
#include "world/animation/ClipFrame.h"
#include "world/animation/QZSpriteBatchNode.h"

USING_NS_CC;

namespace QZRM {

CFSprite* CFSprite::create()
{
    CFSprite* sprite = new CFSprite();
    if (sprite->init())
    {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return NULL;
}

CFSprite::CFSprite()
    : m_bTurnOver(false)
    , m_pDisplayFrame(NULL)
    , m_color(ccWHITE)
    , m_nOpacity(255)
    , m_bOpacityModifyRGB(false)
    , m_nFrameChangeHandler(0)
    , m_fHeight(0.0f)
{
    m_blendFunc.src = GL_SRC_ALPHA;
    m_blendFunc.dst = GL_ONE_MINUS_SRC_ALPHA;
}

CFSprite::~CFSprite()
{
    unregisterScriptFrameChangeHandler();
    CC_SAFE_RELEASE(m_pDisplayFrame);
}

void CFSprite::setDisplayFrame(ClipFrame* frame)
{
    // Setting the same frame again skips the reference counting but still takes its blend function
    // afresh, which replaces one set through setBlendFunc.
    if (frame != m_pDisplayFrame)
    {
        CC_SAFE_RETAIN(frame);
        CC_SAFE_RELEASE(m_pDisplayFrame);
        m_pDisplayFrame = frame;
    }
    if (!frame)
    {
        return;
    }
    if (frame->getShaderProgram())
    {
        setShaderProgram(frame->getShaderProgram());
    }
    ccBlendFunc blend = frame->getBlendFunc();
    m_blendFunc.src = blend.src;
    m_blendFunc.dst = blend.dst;

    const CCPoint& point = frame->getFramePoint();
    // The stored point starts at (0, 0), so a first frame with that point is not reported. Null
    // frames return earlier and leave the stored point alone.
    if (point.equals(m_framePoint))
    {
        return;
    }
    // Stored before the script runs, so getFramePoint gives the handler the new point.
    m_framePoint = point;
    CCLuaEngine* engine = CCLuaEngine::installedEngine();
    if (m_nFrameChangeHandler && m_eScriptType != kScriptTypeNone && engine)
    {
        engine->executeFrameChangeEvent(m_nFrameChangeHandler, &m_framePoint);
    }
}

void CFSprite::draw(void)
{
    if (!m_pDisplayFrame)
    {
        return;
    }
    // a frame may be shared by many sprites: each draws it with its own look
    m_pDisplayFrame->setPositionY(m_fHeight);
    m_pDisplayFrame->setScaleX(m_bTurnOver ? -1.0f : 1.0f);
    m_pDisplayFrame->setBlendFunc(m_blendFunc.src, m_blendFunc.dst);
    m_pDisplayFrame->setColor(m_color);
    m_pDisplayFrame->visit();
}

void CFSprite::setRotation(float fRotation)
{
    CCNode::setRotation(fRotation);
}

void CFSprite::setHeight(float height)
{
    m_fHeight = height;
    if (m_pDisplayFrame)
    {
        m_pDisplayFrame->setPositionY(height);
    }
}

float CFSprite::getFrameHeight()
{
    return m_pDisplayFrame ? m_pDisplayFrame->getHeight() : 0.0f;
}

CCRect CFSprite::getFrameRect()
{
    return m_pDisplayFrame ? m_pDisplayFrame->getFrameRect() : CCRectZero;
}

void CFSprite::setBlendFunc(GLenum src, GLenum dst)
{
    m_blendFunc.src = src;
    m_blendFunc.dst = dst;
}

void CFSprite::setColor(const ccColor3B& color)
{
    m_color = color;
    if (m_pDisplayFrame)
    {
        m_pDisplayFrame->setColor(color);
    }
}

const ccColor3B& CFSprite::getColor(void)
{
    return m_color;
}

GLubyte CFSprite::getOpacity(void)
{
    return m_nOpacity;
}

void CFSprite::setOpacity(GLubyte opacity)
{
    // Remembered even without a frame, but draw does not apply it: a frame shown later keeps its
    // own opacity.
    m_nOpacity = opacity;
    if (m_pDisplayFrame)
    {
        m_pDisplayFrame->setOpacity(opacity);
    }
}

void CFSprite::setOpacityModifyRGB(bool bValue)
{
    if (!m_pDisplayFrame)
    {
        return;
    }
    m_pDisplayFrame->setOpacityModifyRGB(bValue);
    m_bOpacityModifyRGB = bValue;
}

bool CFSprite::isOpacityModifyRGB(void)
{
    return m_bOpacityModifyRGB;
}

bool CFSprite::isContainerPoint(const CCPoint& point)
{
    // getClips lists the batch node's children, so an overlay clip does not take part in the hit
    // test.
    CCArray* clips = m_pDisplayFrame ? m_pDisplayFrame->getClips() : NULL;
    if (!clips || clips->count() == 0)
    {
        return false;
    }
    // The clips' boxes are in local coordinates, so the point is converted once and compared with
    // each until one contains it.
    CCPoint local = convertToNodeSpace(point);
    CCObject* clip = NULL;
    CCARRAY_FOREACH(clips, clip)
    {
        if (((CCNode*)clip)->boundingBox().containsPoint(local))
        {
            return true;
        }
    }
    return false;
}

void CFSprite::registerScriptFrameChangeHandler(int handler)
{
    // The sprite holds a single handler id, so the previous one is released before it is
    // overwritten.
    unregisterScriptFrameChangeHandler();
    m_nFrameChangeHandler = handler;
}

void CFSprite::unregisterScriptFrameChangeHandler()
{
    UIScriptEvents::releaseHandler(m_nFrameChangeHandler);
}

} // namespace QZRM
