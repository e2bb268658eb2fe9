#ifndef __SPRITE_CCSPRITE_FRAME_H__
#define __SPRITE_CCSPRITE_FRAME_H__

#include <string>
#include "CCObject.h"
#include "CCGeometry.h"
#include "CCZone.h"

NS_CC_BEGIN

class CCTexture2D;

// A rectangle of a texture, as a sprite shows it: the rectangle (possibly rotated by 90
// degrees clockwise in the atlas), the offset of a trimmed frame's centre from the
// untrimmed centre, and the untrimmed size. The texture may be named by file and loaded
// on first use.
class CC_DLL CCSpriteFrame : public CCObject
{
public:
    CCSpriteFrame();
    virtual ~CCSpriteFrame();

    // rect in points; the texture is loaded through CCTextureCache on first use.
    static CCSpriteFrame* create(const char* filename, const CCRect& rect);
    // rect in pixels.
    static CCSpriteFrame* create(const char* filename, const CCRect& rect, bool rotated,
                                 const CCPoint& offset, const CCSize& originalSize);
    static CCSpriteFrame* createWithTexture(CCTexture2D* pobTexture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* pobTexture, const CCRect& rect,
                                            bool rotated, const CCPoint& offset,
                                            const CCSize& originalSize);

    bool initWithTexture(CCTexture2D* pobTexture, const CCRect& rect);
    bool initWithTextureFilename(const char* filename, const CCRect& rect);
    bool initWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated,
                         const CCPoint& offset, const CCSize& originalSize);
    bool initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated,
                                 const CCPoint& offset, const CCSize& originalSize);

    virtual CCObject* copyWithZone(CCZone* pZone);

    inline const CCRect& getRectInPixels() { return m_obRectInPixels; }
    void setRectInPixels(const CCRect& rectInPixels);

    inline bool isRotated() { return m_bRotated; }
    inline void setRotated(bool bRotated) { m_bRotated = bRotated; }

    // In points.
    inline const CCRect& getRect() { return m_obRect; }
    void setRect(const CCRect& rect);

    const CCPoint& getOffsetInPixels();
    void setOffsetInPixels(const CCPoint& offsetInPixels);

    inline const CCSize& getOriginalSizeInPixels() { return m_obOriginalSizeInPixels; }
    inline void setOriginalSizeInPixels(const CCSize& sizeInPixels)
    {
        m_obOriginalSizeInPixels = sizeInPixels;
    }

    inline const CCSize& getOriginalSize() { return m_obOriginalSize; }
    inline void setOriginalSize(const CCSize& sizeInPixels) { m_obOriginalSize = sizeInPixels; }

    // Loads the named texture on first call; null when it cannot be loaded.
    CCTexture2D* getTexture(void);
    void setTexture(CCTexture2D* pobTexture);

    const CCPoint& getOffset();
    void setOffset(const CCPoint& offsets);

    const std::string& getTextureFilename() const { return m_strTextureFilename; }

protected:
    CCPoint m_obOffset;
    CCSize m_obOriginalSize;
    CCRect m_obRectInPixels;
    bool m_bRotated;
    CCRect m_obRect;
    CCPoint m_obOffsetInPixels;
    CCSize m_obOriginalSizeInPixels;
    CCTexture2D* m_pobTexture;
    std::string m_strTextureFilename;

private:
    // Both initialisers place the frame alike; they differ only in where its texture comes from.
    void setGeometryInPixels(const CCRect& rect, bool rotated, const CCPoint& offset,
                             const CCSize& originalSize);
};

NS_CC_END

#endif
