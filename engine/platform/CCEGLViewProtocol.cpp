/*
 * Maps between frame pixels and design points, and turns the platform's touch ids into CCTouch
 * objects for the delegate. A new frame or design size recomputes the scales and the viewport
 * rectangle and then updates the director. Incoming touches are divided by that mapping, while
 * viewports and scissor boxes are multiplied by it. The touch slots are shared by all views: a
 * down takes a slot, a move looks it up, and an up or cancel frees it before the delegate is
 * called.
 */
#include "CCEGLViewProtocol.h"
#include <map>
#include <string.h>
#include "CCGL.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCDirector.h"
#include "ccMacros.h"

NS_CC_BEGIN

// The touches that are down, by slot; a slot's index is the engine's touch id. The platform's
// own ids map to slots, so a finger keeps its CCTouch from down to up.
static CCTouch* s_pTouches[CC_MAX_TOUCHES] = {NULL};
// Bit i is set while slot i is taken, so slots 0 and 2 in use give 5.
static unsigned int s_indexBitsUsed = 0;
static std::map<int, int> s_touchSlotById;

// Finds the lowest free slot and marks it taken in the same step; with slots 0 and 2 in use it
// returns 1. The result is -1 when all CC_MAX_TOUCHES slots are taken.
static int getUnUsedIndex()
{
    for (int i = 0; i < CC_MAX_TOUCHES; i++)
    {
        if (!(s_indexBitsUsed & (1u << i)))
        {
            s_indexBitsUsed |= (1u << i);
            return i;
        }
    }
    return -1;
}

static void removeUsedIndexBit(int index)
{
    if (index >= 0 && index < CC_MAX_TOUCHES)
    {
        s_indexBitsUsed &= ~(1u << index);
    }
}

// The touch sets carry this event; handlers get a real object rather than NULL.
static CCEvent* sharedTouchEvent()
{
    // Made on first use and shared by every dispatch after that.
    static CCEvent* s_pEvent = new CCEvent();
    return s_pEvent;
}

CCEGLViewProtocol::CCEGLViewProtocol()
    : m_pDelegate(NULL)
    , m_fScaleX(1.0f)
    , m_fScaleY(1.0f)
    , m_eResolutionPolicy(kResolutionUnKnown)
{
    strncpy(m_szViewName, "gameclient", sizeof(m_szViewName) - 1);
    m_szViewName[sizeof(m_szViewName) - 1] = '\0';
}

// The slots outlive the view, so touches still down are cancelled here; otherwise they would stay
// taken for the next view. In a destructor the virtual call inside lands in this class's own
// handleTouchesCancel.
CCEGLViewProtocol::~CCEGLViewProtocol()
{
    cancelAllTouches();
}

void CCEGLViewProtocol::setDesignResolutionSize(float width, float height,
                                                ResolutionPolicy resolutionPolicy)
{
    // Both sizes become divisors in updateDesignResolution, so zero and negative ones are refused
    // and the old setting stays.
    if (width <= 0.0f || height <= 0.0f || resolutionPolicy == kResolutionUnKnown)
    {
        CCLog("setDesignResolutionSize: ignored %gx%g (policy %d)", width, height,
              (int)resolutionPolicy);
        return;
    }
    m_obDesignResolutionSize.setSize(width, height);
    m_eResolutionPolicy = resolutionPolicy;
    updateDesignResolution();

    updateDirector();
}

void CCEGLViewProtocol::updateDirector()
{
    // Only a director that draws through this view hands it its touches; without one there
    // is nothing to tell (and no director is made here).
    if (!m_pDelegate)
    {
        return;
    }
    CCDirector* pDirector = CCDirector::sharedDirector();
    if ((CCEGLViewProtocol*)pDirector->getOpenGLView() != this)
    {
        return;
    }
    // the director lays scenes out in the design size from now on
    pDirector->m_obWinSizeInPoints = getDesignResolutionSize();
    pDirector->setGLDefaultValues();
}

// Takes one scale per axis and lets the policy merge them. For a 1136x640 frame and a 960x640
// design the scales start as 1.183 and 1, which exact fit keeps. No border takes 1.183 for both,
// giving a viewport of 1136x757.3 at y -58.7. Show all takes 1 for both, giving 960x640 at x 88.
void CCEGLViewProtocol::updateDesignResolution()
{
    if (m_obDesignResolutionSize.width <= 0.0f || m_obDesignResolutionSize.height <= 0.0f)
    {
        return;
    }
    m_fScaleX = m_obScreenSize.width / m_obDesignResolutionSize.width;
    m_fScaleY = m_obScreenSize.height / m_obDesignResolutionSize.height;
    if (m_eResolutionPolicy == kResolutionNoBorder)
    {
        m_fScaleX = m_fScaleY = MAX(m_fScaleX, m_fScaleY);
    }
    else if (m_eResolutionPolicy == kResolutionShowAll)
    {
        m_fScaleX = m_fScaleY = MIN(m_fScaleX, m_fScaleY);
    }
    else if (m_eResolutionPolicy == kResolutionUnKnown)
    {
        m_fScaleX = m_fScaleY = 1.0f;
    }

    float viewPortW = m_obDesignResolutionSize.width * m_fScaleX;
    float viewPortH = m_obDesignResolutionSize.height * m_fScaleY;
    // Half of the leftover goes on each side. The origin turns negative where the design area
    // sticks out of the frame.
    m_obViewPortRect.setRect((m_obScreenSize.width - viewPortW) / 2,
                             (m_obScreenSize.height - viewPortH) / 2, viewPortW, viewPortH);
}

const CCSize& CCEGLViewProtocol::getDesignResolutionSize() const
{
    return m_obDesignResolutionSize;
}

const CCSize& CCEGLViewProtocol::getFrameSize() const
{
    return m_obScreenSize;
}

void CCEGLViewProtocol::setFrameSize(float width, float height)
{
    // Until a design resolution is set, scenes are laid out in frame pixels.
    m_obScreenSize.setSize(width, height);
    if (m_eResolutionPolicy == kResolutionUnKnown)
    {
        m_obDesignResolutionSize.setSize(width, height);
        m_obViewPortRect.setRect(0, 0, width, height);
        m_fScaleX = m_fScaleY = 1.0f;
    }
    else
    {
        // A chosen design size survives a new frame size; only the scales and the viewport
        // rectangle change.
        updateDesignResolution();
    }
    updateDirector();
}

// With the policy unknown again, the design size follows the frame at each later setFrameSize.
void CCEGLViewProtocol::resetDesignResolution()
{
    m_eResolutionPolicy = kResolutionUnKnown;
    m_obDesignResolutionSize = m_obScreenSize;
    m_obViewPortRect.setRect(0, 0, m_obScreenSize.width, m_obScreenSize.height);
    m_fScaleX = m_fScaleY = 1.0f;
}

CCSize CCEGLViewProtocol::getVisibleSize() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder)
    {
        // The frame measured in points: 1136x640 at scale 1.183 shows 960x540.8 of a 960x640
        // design. The other policies cut nothing off, so they return the whole design size.
        return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    }
    return m_obDesignResolutionSize;
}

CCPoint CCEGLViewProtocol::getVisibleOrigin() const
{
    if (m_eResolutionPolicy == kResolutionNoBorder)
    {
        // Half of the hidden part lies below the visible area: (640 - 540.8) / 2 puts the origin
        // at y 49.6 in the same example.
        return CCPoint((m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
                       (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
    }
    return CCPoint(0, 0);
}

void CCEGLViewProtocol::setTouchDelegate(EGLTouchDelegate* pDelegate)
{
    m_pDelegate = pDelegate;
}

// Points become pixels here from any number a node or a script gives: past the ends of an int
// (or NaN) the conversion itself would be undefined, so the pixels stop at the ends instead.
static GLint pixelsFrom(float value, GLint lowest)
{
    // Written as a negated test because every comparison with NaN is false; this way NaN ends up
    // at the lowest value instead of reaching the cast.
    if (!(value > (float)lowest))
    {
        return lowest;
    }
    // the largest float below 2^31
    const float highest = 2147483520.0f;
    return value < highest ? (GLint)value : (GLint)highest;
}

static GLint pixelEdge(float value)
{
    // The lowest int is spelled as a subtraction because 2147483648 does not fit an int and so
    // cannot simply be negated.
    return pixelsFrom(value, -2147483647 - 1);
}

static GLsizei pixelLength(float value)
{
    // GL refuses a negative width or height, so lengths stop at 0: -5 becomes 0.
    return (GLsizei)pixelsFrom(value, 0);
}

void CCEGLViewProtocol::setViewPortInPoints(float x, float y, float w, float h)
{
    // The position is scaled and then shifted by the viewport's origin, while the size is only
    // scaled. With scale 1 and an origin at x 88, point 10 lands on pixel 98.
    glViewport(pixelEdge(x * m_fScaleX + m_obViewPortRect.origin.x),
               pixelEdge(y * m_fScaleY + m_obViewPortRect.origin.y), pixelLength(w * m_fScaleX),
               pixelLength(h * m_fScaleY));
}

void CCEGLViewProtocol::setScissorInPoints(float x, float y, float w, float h)
{
    glScissor(pixelEdge(x * m_fScaleX + m_obViewPortRect.origin.x),
              pixelEdge(y * m_fScaleY + m_obViewPortRect.origin.y), pixelLength(w * m_fScaleX),
              pixelLength(h * m_fScaleY));
}

bool CCEGLViewProtocol::setContentScaleFactor(float contentScaleFactor)
{
    return false;
}

bool CCEGLViewProtocol::enableRetina()
{
    return false;
}

void CCEGLViewProtocol::pollInputEvents() {}

void CCEGLViewProtocol::setViewName(const char* pszViewName)
{
    if (pszViewName && strlen(pszViewName) > 0)
    {
        // strncpy writes no terminator when the name fills the space, so the last byte is set by
        // hand. Names longer than 49 bytes are cut.
        strncpy(m_szViewName, pszViewName, sizeof(m_szViewName) - 1);
        m_szViewName[sizeof(m_szViewName) - 1] = '\0';
    }
}

const char* CCEGLViewProtocol::getViewName()
{
    return m_szViewName;
}

void CCEGLViewProtocol::handleTouchesBegin(int num, int ids[], float xs[], float ys[])
{
    CCSet set;
    for (int i = 0; i < num; ++i)
    {
        int id = ids[i];
        if (s_touchSlotById.count(id))
        {
            // already down: a second "down" for the same finger is not a new touch
            continue;
        }
        int nUnusedIndex = getUnUsedIndex();
        if (nUnusedIndex == -1)
        {
            CCLog("The touches is more than MAX_TOUCHES, nUnusedIndex = %d", nUnusedIndex);
            continue;
        }
        // The slot owns this reference until the finger goes up or is cancelled.
        CCTouch* pTouch = s_pTouches[nUnusedIndex] = new CCTouch();
        // The reverse of setViewPortInPoints: pixel 98 with the origin at 88 and scale 1 gives
        // point 10.
        pTouch->setTouchInfo(nUnusedIndex, (xs[i] - m_obViewPortRect.origin.x) / m_fScaleX,
                             (ys[i] - m_obViewPortRect.origin.y) / m_fScaleY);
        s_touchSlotById[id] = nUnusedIndex;
        set.addObject(pTouch);
    }
    // The slots are filled even without a delegate, so a later move or up still finds its touch.
    if (set.count() == 0 || !m_pDelegate)
    {
        return;
    }
    m_pDelegate->touchesBegan(&set, sharedTouchEvent());
}

void CCEGLViewProtocol::handleTouchesMove(int num, int ids[], float xs[], float ys[])
{
    CCSet set;
    for (int i = 0; i < num; ++i)
    {
        std::map<int, int>::iterator slot = s_touchSlotById.find(ids[i]);
        if (slot == s_touchSlotById.end())
        {
            // a move of a finger that is not down (e.g. the mouse without a button)
            continue;
        }
        // The object made at the down is updated in place, so the delegate sees the same CCTouch
        // throughout a gesture.
        CCTouch* pTouch = s_pTouches[slot->second];
        if (!pTouch)
        {
            continue;
        }
        pTouch->setTouchInfo(slot->second, (xs[i] - m_obViewPortRect.origin.x) / m_fScaleX,
                             (ys[i] - m_obViewPortRect.origin.y) / m_fScaleY);
        set.addObject(pTouch);
    }
    if (set.count() == 0 || !m_pDelegate)
    {
        return;
    }
    m_pDelegate->touchesMoved(&set, sharedTouchEvent());
}

// Gathers the known touches into the set and frees their slots. This happens before the delegate
// runs, so a handler that cancels all touches does not meet these again. Ids that are not down are
// skipped.
void CCEGLViewProtocol::getSetOfTouchesEndOrCancel(CCSet& set, int num, int ids[], float xs[],
                                                   float ys[])
{
    for (int i = 0; i < num; ++i)
    {
        std::map<int, int>::iterator slot = s_touchSlotById.find(ids[i]);
        if (slot == s_touchSlotById.end())
        {
            continue;
        }
        int index = slot->second;
        CCTouch* pTouch = s_pTouches[index];
        if (pTouch)
        {
            pTouch->setTouchInfo(index, (xs[i] - m_obViewPortRect.origin.x) / m_fScaleX,
                                 (ys[i] - m_obViewPortRect.origin.y) / m_fScaleY);
            // the set keeps the touch alive through the dispatch
            set.addObject(pTouch);
            // Gives up the slot's own reference from handleTouchesBegin.
            pTouch->release();
            s_pTouches[index] = NULL;
        }
        removeUsedIndexBit(index);
        // Comes last because erasing makes the iterator unusable.
        s_touchSlotById.erase(slot);
    }
}

void CCEGLViewProtocol::handleTouchesEnd(int num, int ids[], float xs[], float ys[])
{
    CCSet set;
    getSetOfTouchesEndOrCancel(set, num, ids, xs, ys);
    if (set.count() == 0 || !m_pDelegate)
    {
        return;
    }
    m_pDelegate->touchesEnded(&set, sharedTouchEvent());
}

void CCEGLViewProtocol::handleTouchesCancel(int num, int ids[], float xs[], float ys[])
{
    CCSet set;
    getSetOfTouchesEndOrCancel(set, num, ids, xs, ys);
    if (set.count() == 0 || !m_pDelegate)
    {
        return;
    }
    m_pDelegate->touchesCancelled(&set, sharedTouchEvent());
}

// Copies the ids and positions out first, because handleTouchesCancel erases from the map while it
// works.
void CCEGLViewProtocol::cancelAllTouches()
{
    int ids[CC_MAX_TOUCHES];
    float xs[CC_MAX_TOUCHES];
    float ys[CC_MAX_TOUCHES];
    int num = 0;
    for (std::map<int, int>::iterator it = s_touchSlotById.begin();
         it != s_touchSlotById.end() && num < CC_MAX_TOUCHES; ++it)
    {
        CCTouch* pTouch = s_pTouches[it->second];
        CCPoint at = pTouch ? pTouch->getLocationInView() : CCPoint(0, 0);
        ids[num] = it->first;
        // Back to pixels, since handleTouchesCancel divides by the scale again: point 10 becomes
        // 98 and then 10 once more.
        xs[num] = at.x * m_fScaleX + m_obViewPortRect.origin.x;
        ys[num] = at.y * m_fScaleY + m_obViewPortRect.origin.y;
        ++num;
    }
    if (num > 0)
    {
        handleTouchesCancel(num, ids, xs, ys);
    }
}

const CCRect& CCEGLViewProtocol::getViewPortRect() const
{
    return m_obViewPortRect;
}

float CCEGLViewProtocol::getScaleX() const
{
    return m_fScaleX;
}

float CCEGLViewProtocol::getScaleY() const
{
    return m_fScaleY;
}

NS_CC_END
