#ifndef __CCLABELTTF_H__
#define __CCLABELTTF_H__

#include <string>
#include "CCSprite.h"
#include "CCProtocols.h"
#include "ccTypes.h"

NS_CC_BEGIN

// A sprite showing a text rendered with a TrueType font (a font file path or a fontconfig
// family name). The label renders again whenever a setting that changes the picture
// changes, unless its update is deferred. Dimensions zero: the label is as large as its text.
class CC_DLL CCLabelTTF : public CCSprite, public CCLabelProtocol
{
public:
    CCLabelTTF();
    virtual ~CCLabelTTF();
    const char* description();

    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize,
                              const CCSize& dimensions, CCTextAlignment hAlignment);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize,
                              const CCSize& dimensions, CCTextAlignment hAlignment,
                              CCVerticalTextAlignment vAlignment);
    // An empty label in the default font, size 12.
    static CCLabelTTF* create();

    bool initWithString(const char* string, const char* fontName, float fontSize,
                        const CCSize& dimensions, CCTextAlignment hAlignment);
    bool initWithString(const char* string, const char* fontName, float fontSize,
                        const CCSize& dimensions, CCTextAlignment hAlignment,
                        CCVerticalTextAlignment vAlignment);
    bool initWithString(const char* string, const char* fontName, float fontSize);
    bool init();

    // CCLabelProtocol; a null string is ignored.
    virtual void setString(const char* label);
    virtual const char* getString(void);

    // While deferred, settings change without rendering; clearing the flag renders the label
    // once with everything set meanwhile (several changes, one rendering).
    virtual bool isUpdateDeferred();
    virtual void setUpdateDeferred(bool deferred);
    // Ends a deferred update as setUpdateDeferred(false) does, except that a label now showing
    // what the other label's picture shows (the same text, font, size, dimensions and
    // alignments) takes that picture instead of rendering it again. Pictures are never changed
    // in place: a later change renders a picture of the label's own. A picture that was handed
    // to a script is not shared: the script may have changed it.
    void endUpdateSharingPictureOf(CCLabelTTF* other);
    // The sprite's picture is about to reach a script (the bindings' getTexture and
    // displayFrame). To a script every label's picture is its own: a label whose picture other
    // labels show too renders a picture of its own first, and a picture once handed out is never
    // shared again. Nothing for a sprite that is no label.
    static void handPictureToScript(CCSprite* sprite);

    // A picture given from outside no longer shows the label's settings.
    virtual void setTexture(CCTexture2D* texture);

    CCTextAlignment getHorizontalAlignment();
    void setHorizontalAlignment(CCTextAlignment alignment);

    CCVerticalTextAlignment getVerticalAlignment();
    void setVerticalAlignment(CCVerticalTextAlignment verticalAlignment);

    CCSize getDimensions();
    void setDimensions(const CCSize& dim);

    float getFontSize();
    void setFontSize(float fontSize);

    const char* getFontName();
    void setFontName(const char* fontName);

protected:
    // Renders the text into a new texture; false (keeping the old picture) when the
    // text cannot be rendered.
    virtual bool updateTexture();
    // After a setting other than the string changed: renders unless deferred or empty.
    void settingChanged();
    bool showsSamePictureAs(CCLabelTTF* other);
    // Shows the whole picture, rendered from the label's settings at the content scale.
    void showPicture(CCTexture2D* texture, float contentScale);

    CCSize m_tDimensions;
    CCTextAlignment m_hAlignment;
    CCVerticalTextAlignment m_vAlignment;
    std::string* m_pFontName;
    float m_fFontSize;
    std::string m_string;
    bool m_bUpdateDeferred;
    // The picture was rendered from the settings as they are now, at this content scale.
    bool m_bPictureCurrent;
    float m_fPictureScale;
    // Another label shows this picture too (it was taken from one or given to one).
    bool m_bPictureShared;
    // The picture was handed to a script.
    bool m_bPictureHandedOut;
};

NS_CC_END

#endif
