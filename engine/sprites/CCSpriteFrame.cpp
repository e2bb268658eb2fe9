/*
 * Builds and holds the texture region of one sprite image, keeping its rectangle, offset and
 * untrimmed size in points and in pixels side by side. The short creators take points, convert
 * them and end in the full initialisers, which take pixels and derive the points from them. A
 * frame has its texture either as a retained object or as a file name that goes to the shared
 * texture cache when the texture is asked for.
 */
#include "CCSpriteFrame.h"

#include "CCDirector.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccMacros.h"

NS_CC_BEGIN

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect)
{
    CCSpriteFrame* frame = new CCSpriteFrame();
    frame->initWithTextureFilename(filename, rect);
    frame->autorelease();
    return frame;
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* pobTexture, const CCRect& rect)
{
    CCSpriteFrame* frame = new CCSpriteFrame();
    frame->initWithTexture(pobTexture, rect);
    frame->autorelease();
    return frame;
}

// The rectangle, offset and original size are pixels here, while the two-argument overload takes
// its rectangle in points.
CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* pobTexture, const CCRect& rect,
                                                bool rotated, const CCPoint& offset,
                                                const CCSize& originalSize)
{
    CCSpriteFrame* frame = new CCSpriteFrame();
    frame->initWithTexture(pobTexture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect, bool rotated,
                                     const CCPoint& offset, const CCSize& originalSize)
{
    CCSpriteFrame* frame = new CCSpriteFrame();
    // Nothing is loaded yet and the initialiser returns true whatever the name, so a bad file
    // shows only when getTexture is called.
    frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

// The texture pointer must start as NULL, because setTexture compares against it and releases
// whatever it finds there.
CCSpriteFrame::CCSpriteFrame()
    : m_bRotated(false)
    , m_pobTexture(NULL)
{}

CCSpriteFrame::~CCSpriteFrame()
{
    CC_SAFE_RELEASE(m_pobTexture);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* pobTexture, const CCRect& rect)
{
    // With a content scale factor of 2, a rect of (10, 10, 20, 20) points becomes (20, 20, 40, 40)
    // pixels. The frame counts as untrimmed: no offset, and an original size equal to the rect's.
    CCRect rectInPixels = CC_RECT_POINTS_TO_PIXELS(rect);
    return initWithTexture(pobTexture, rectInPixels, false, CCPointZero, rectInPixels.size);
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect)
{
    CCRect rectInPixels = CC_RECT_POINTS_TO_PIXELS(rect);
    return initWithTextureFilename(filename, rectInPixels, false, CCPointZero, rectInPixels.size);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated,
                                    const CCPoint& offset, const CCSize& originalSize)
{
    setTexture(pobTexture);
    setGeometryInPixels(rect, rotated, offset, originalSize);
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize)
{
    // Drops a texture held from before, since getTexture would prefer it to the new file name.
    setTexture(NULL);
    // A std::string cannot be built from a null pointer, hence the substitute.
    m_strTextureFilename = filename ? filename : "";
    setGeometryInPixels(rect, rotated, offset, originalSize);
    return true;
}

void CCSpriteFrame::setGeometryInPixels(const CCRect& rect, bool rotated, const CCPoint& offset,
                                        const CCSize& originalSize)
{
    // Pixels are stored as given and points are computed once from them, so a later change of the
    // scale factor does not reach an existing frame.
    m_obRectInPixels = rect;
    m_obRect = CC_RECT_PIXELS_TO_POINTS(rect);
    m_obOffsetInPixels = offset;
    m_obOffset = CC_POINT_PIXELS_TO_POINTS(m_obOffsetInPixels);
    m_obOriginalSizeInPixels = originalSize;
    m_obOriginalSize = CC_SIZE_PIXELS_TO_POINTS(m_obOriginalSizeInPixels);
    m_bRotated = rotated;
}

CCObject* CCSpriteFrame::copyWithZone(CCZone* pZone)
{
    CCSpriteFrame* copy = new CCSpriteFrame();
    copy->initWithTextureFilename(m_strTextureFilename.c_str(), m_obRectInPixels, m_bRotated,
                                  m_obOffsetInPixels, m_obOriginalSizeInPixels);
    // Has to follow the initialiser, which clears the texture. The copy shares the texture under
    // its own reference, and the caller owns the returned copy.
    copy->setTexture(m_pobTexture);
    return copy;
}

void CCSpriteFrame::setRect(const CCRect& rect)
{
    m_obRect = rect;
    m_obRectInPixels = CC_RECT_POINTS_TO_PIXELS(m_obRect);
}

void CCSpriteFrame::setRectInPixels(const CCRect& rectInPixels)
{
    m_obRectInPixels = rectInPixels;
    m_obRect = CC_RECT_PIXELS_TO_POINTS(rectInPixels);
}

const CCPoint& CCSpriteFrame::getOffset()
{
    return m_obOffset;
}

void CCSpriteFrame::setOffset(const CCPoint& offsets)
{
    m_obOffset = offsets;
    m_obOffsetInPixels = CC_POINT_POINTS_TO_PIXELS(m_obOffset);
}

const CCPoint& CCSpriteFrame::getOffsetInPixels()
{
    return m_obOffsetInPixels;
}

void CCSpriteFrame::setOffsetInPixels(const CCPoint& offsetInPixels)
{
    m_obOffsetInPixels = offsetInPixels;
    m_obOffset = CC_POINT_PIXELS_TO_POINTS(m_obOffsetInPixels);
}

void CCSpriteFrame::setTexture(CCTexture2D* texture)
{
    if (m_pobTexture != texture)
    {
        // Retaining before releasing keeps the new texture alive even if the old one held the last
        // other reference to it.
        CC_SAFE_RETAIN(texture);
        CC_SAFE_RELEASE(m_pobTexture);
        m_pobTexture = texture;
    }
}

CCTexture2D* CCSpriteFrame::getTexture(void)
{
    if (m_pobTexture)
    {
        return m_pobTexture;
    }
    if (!m_strTextureFilename.empty())
    {
        // The result is not stored in the frame, so the frame holds no reference to it and the
        // next call asks the cache again.
        return CCTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str());
    }
    return NULL;
}

NS_CC_END
