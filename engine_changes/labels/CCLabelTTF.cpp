/*
 * Draws a string into a texture and shows it as a sprite. Changing the text or a setting marks the
 * picture as out of date and redraws it through updateTexture, unless updates are deferred;
 * setUpdateDeferred(false) or endUpdateSharingPictureOf then ends the deferral. Labels with equal
 * text and settings can show one texture between them. Flags record whether the texture matches
 * the settings, is shared or was handed out, and setTexture clears them all, so they must be set
 * after it.
 */
#include "CCLabelTTF.h"

#include <stdio.h>

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCTexture2D.h"
#include "ccMacros.h"

NS_CC_BEGIN

namespace {

const char* const kDefaultFontName = "Helvetica";
const float kDefaultFontSize = 12.0f;

} // namespace

CCLabelTTF::CCLabelTTF()
    : m_tDimensions(CCSizeZero)
    , m_hAlignment(kCCTextAlignmentCenter)
    , m_vAlignment(kCCVerticalTextAlignmentTop)
    , m_pFontName(NULL)
    , m_fFontSize(0.0f)
    , m_string("")
    , m_bUpdateDeferred(false)
    , m_bPictureCurrent(false)
    , m_fPictureScale(0.0f)
    , m_bPictureShared(false)
    , m_bPictureHandedOut(false)
{}

CCLabelTTF::~CCLabelTTF()
{
    CC_SAFE_DELETE(m_pFontName);
}

CCLabelTTF* CCLabelTTF::create()
{
    CCLabelTTF* label = new CCLabelTTF();
    if (label->init())
    {
        label->autorelease();
        return label;
    }
    delete label;
    return NULL;
}

// Text is centred horizontally here, while initWithString with the same three arguments aligns it
// left.
CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize)
{
    return create(string, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter,
                  kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize,
                               const CCSize& dimensions, CCTextAlignment hAlignment)
{
    return create(string, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize,
                               const CCSize& dimensions, CCTextAlignment hAlignment,
                               CCVerticalTextAlignment vAlignment)
{
    CCLabelTTF* label = new CCLabelTTF();
    if (label->initWithString(string, fontName, fontSize, dimensions, hAlignment, vAlignment))
    {
        label->autorelease();
        return label;
    }
    delete label;
    return NULL;
}

bool CCLabelTTF::init()
{
    return initWithString("", kDefaultFontName, kDefaultFontSize);
}

bool CCLabelTTF::initWithString(const char* label, const char* fontName, float fontSize,
                                const CCSize& dimensions, CCTextAlignment hAlignment)
{
    return initWithString(label, fontName, fontSize, dimensions, hAlignment,
                          kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* label, const char* fontName, float fontSize)
{
    return initWithString(label, fontName, fontSize, CCSizeZero, kCCTextAlignmentLeft,
                          kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize,
                                const CCSize& dimensions, CCTextAlignment hAlignment,
                                CCVerticalTextAlignment vAlignment)
{
    if (!CCSprite::init())
    {
        return false;
    }
    setShaderProgram(CCShaderCache::sharedShaderCache()->texturedProgram());
    m_tDimensions = CCSizeMake(dimensions.width, dimensions.height);
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    // Frees the name left by an earlier init; a NULL font name is stored as an empty one.
    CC_SAFE_DELETE(m_pFontName);
    m_pFontName = new std::string(fontName ? fontName : "");
    m_fFontSize = fontSize;
    m_string.clear();
    // Rendering comes last because it reads the font, size, dimensions and alignments stored
    // above. A NULL or empty string renders nothing, and the result of rendering does not affect
    // the return value.
    if (string && *string)
    {
        m_string = string;
        updateTexture();
    }
    return true;
}

void CCLabelTTF::setString(const char* string)
{
    // NULL leaves the text alone; passing "" is the way to clear it.
    if (!string)
    {
        return;
    }
    if (m_string.compare(string) != 0)
    {
        m_string = string;
        // Marked even while deferred, so that no other label takes over a picture of the old text
        // in the meantime.
        m_bPictureCurrent = false;
        if (!m_bUpdateDeferred)
        {
            updateTexture();
        }
    }
}

bool CCLabelTTF::isUpdateDeferred()
{
    return m_bUpdateDeferred;
}

// Passing false renders each time, even if nothing changed or no deferral was on, so a needless
// call costs a full redraw.
void CCLabelTTF::setUpdateDeferred(bool deferred)
{
    m_bUpdateDeferred = deferred;
    // An emptied string renders too: the picture of the old text must not stay on screen.
    if (!deferred)
    {
        updateTexture();
    }
}

// Ends a deferral without drawing when the other label already shows what this one would;
// otherwise this label renders its own picture.
void CCLabelTTF::endUpdateSharingPictureOf(CCLabelTTF* other)
{
    if (!other || !showsSamePictureAs(other))
    {
        setUpdateDeferred(false);
        return;
    }
    m_bUpdateDeferred = false;
    showPicture(other->getTexture(), other->m_fPictureScale);
    // Both labels are marked, and only after showPicture, whose setTexture call clears the mark on
    // this one.
    m_bPictureShared = true;
    other->m_bPictureShared = true;
}

// Gives the label a texture of its own before it is handed out, and keeps other labels from
// sharing that texture later. Sprites that are not labels are left as they are.
void CCLabelTTF::handPictureToScript(CCSprite* sprite)
{
    CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(sprite);
    if (!label)
    {
        return;
    }
    // The mark is not lifted when the other label moves on to a new texture, so the last label
    // using a shared texture may still redraw once here.
    if (label->m_bPictureShared)
    {
        label->updateTexture();
    }
    // Set after updateTexture, since a new texture clears it.
    label->m_bPictureHandedOut = true;
}

bool CCLabelTTF::showsSamePictureAs(CCLabelTTF* other)
{
    // The other label's settings describe its texture only while its picture is current, so that
    // is checked first. The scale has to match too: a picture drawn at scale 1 has too few pixels
    // once the scale is 2. An empty string never matches, as it has no texture to share.
    return other->m_bPictureCurrent && !other->m_bPictureHandedOut && other->getTexture() &&
           !m_string.empty() && other->m_fPictureScale == CC_CONTENT_SCALE_FACTOR() &&
           m_string == other->m_string && m_fFontSize == other->m_fFontSize &&
           m_tDimensions.equals(other->m_tDimensions) && m_hAlignment == other->m_hAlignment &&
           m_vAlignment == other->m_vAlignment &&
           (m_pFontName ? *m_pFontName : std::string()) ==
               (other->m_pFontName ? *other->m_pFontName : std::string());
}

// A texture set through here is not taken to be a picture of the label's text until showPicture
// says so. The shared and handed-out marks belong to the former texture and go with it.
void CCLabelTTF::setTexture(CCTexture2D* texture)
{
    CCSprite::setTexture(texture);
    m_bPictureCurrent = false;
    m_bPictureShared = false;
    m_bPictureHandedOut = false;
}

// Needs a texture that is not NULL, as its size is read. The rectangle covers the whole texture,
// so the label takes on the size of the drawn text.
void CCLabelTTF::showPicture(CCTexture2D* texture, float contentScale)
{
    setTexture(texture);
    CCRect rect = CCRectZero;
    rect.size = texture->getContentSize();
    setTextureRect(rect);
    // Has to follow setTexture, which resets it.
    m_bPictureCurrent = true;
    m_fPictureScale = contentScale;
}

// An empty label has no picture to redraw, so the new setting waits for the next text. Text
// changes do not come through here, because emptying the string must still remove the old picture.
void CCLabelTTF::settingChanged()
{
    m_bPictureCurrent = false;
    if (!m_bUpdateDeferred && !m_string.empty())
    {
        updateTexture();
    }
}

const char* CCLabelTTF::getString(void)
{
    return m_string.c_str();
}

const char* CCLabelTTF::description()
{
    // One buffer serves all labels, so the text lasts only until the next call on any of them;
    // snprintf cuts it to 255 characters.
    static char text[256];
    snprintf(text, sizeof(text), "<CCLabelTTF | FontName = %s, FontSize = %.1f>",
             m_pFontName ? m_pFontName->c_str() : "", m_fFontSize);
    return text;
}

CCTextAlignment CCLabelTTF::getHorizontalAlignment()
{
    return m_hAlignment;
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment)
{
    if (alignment != m_hAlignment)
    {
        m_hAlignment = alignment;
        settingChanged();
    }
}

CCVerticalTextAlignment CCLabelTTF::getVerticalAlignment()
{
    return m_vAlignment;
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment verticalAlignment)
{
    if (verticalAlignment != m_vAlignment)
    {
        m_vAlignment = verticalAlignment;
        settingChanged();
    }
}

CCSize CCLabelTTF::getDimensions()
{
    return m_tDimensions;
}

void CCLabelTTF::setDimensions(const CCSize& dim)
{
    // An unchanged value returns without drawing, which makes repeated calls cheap; the other
    // setters do the same.
    if (dim.width != m_tDimensions.width || dim.height != m_tDimensions.height)
    {
        m_tDimensions = dim;
        settingChanged();
    }
}

float CCLabelTTF::getFontSize()
{
    return m_fFontSize;
}

void CCLabelTTF::setFontSize(float fontSize)
{
    if (m_fFontSize != fontSize)
    {
        m_fFontSize = fontSize;
        settingChanged();
    }
}

// The pointer is good only until setFontName stores a different name, which deletes the string
// behind it.
const char* CCLabelTTF::getFontName()
{
    return m_pFontName ? m_pFontName->c_str() : "";
}

void CCLabelTTF::setFontName(const char* fontName)
{
    if (!fontName)
    {
        return;
    }
    if (!m_pFontName || m_pFontName->compare(fontName) != 0)
    {
        CC_SAFE_DELETE(m_pFontName);
        m_pFontName = new std::string(fontName);
        settingChanged();
    }
}

bool CCLabelTTF::updateTexture()
{
    if (m_string.empty())
    {
        // Nothing to show: an empty label has no size.
        setTexture(NULL);
        setTextureRect(CCRectZero);
        return true;
    }
    CCTexture2D* texture = new CCTexture2D();
    // Font size and dimensions are in points and the texture is drawn in pixels: size 12 at scale
    // 2 is drawn at 24. The scale is kept with the picture so that sharing can compare it later.
    float scale = CC_CONTENT_SCALE_FACTOR();
    bool ok = texture->initWithString(m_string.c_str(), CC_SIZE_POINTS_TO_PIXELS(m_tDimensions),
                                      m_hAlignment, m_vAlignment,
                                      m_pFontName ? m_pFontName->c_str() : "", m_fFontSize * scale);
    if (!ok)
    {
        // The label keeps the picture it had.
        CCLog("labelttf update texture fail");
        // The text or settings may have moved on from the picture still shown, so it may no longer
        // be shared as a match for them.
        m_bPictureCurrent = false;
        texture->release();
        return false;
    }
    showPicture(texture, scale);
    // Drops the reference from new; the sprite retained the texture in setTexture and now keeps it
    // alive.
    texture->release();
    return true;
}

NS_CC_END
