#ifndef UI_UICAPTION_H
#define UI_UICAPTION_H

#include <string>

#include "CCGeometry.h"
#include "ccTypes.h"

namespace cocos2d {
class CCLabelTTF;
class CCNode;
}

namespace QZRM {

// The caption of a button or a label, in one of three kinds ("typle" in descriptions):
// 0 one TrueType label, 1 one bitmap-font label of the font file, 2 a TrueType label with a
// black shadow one point right and one point down; any other kind shows no caption.
// TrueType text is drawn in the toolkit's font at the description size scaled by the window
// width over the design width. Colours are 0xRRGGBB.
class UICaption
{
public:
    enum Kind {
        kTrueType = 0,
        kBitmapFont = 1,
        kShadowed = 2
    };
    // Buttons and labels differ in where the caption sits among the children and in how a
    // bitmap font is scaled.
    enum Owner {
        kButton,
        kLabel
    };

    explicit UICaption(Owner owner);

    // Builds the caption of the kind as children of the widget (nothing changes when the
    // widget has a caption of that kind's label class already).
    void setKind(cocos2d::CCNode* widget, unsigned int kind);
    // Stores where the caption goes and its size, and places it.
    void layout(const cocos2d::CCPoint& anchor, const cocos2d::CCPoint& position,
                unsigned int fontSize);
    // Writes the text (null keeps the current text) in the size and colour, rendered once.
    void writeText(const char* text, unsigned int fontSize, unsigned int colour);
    // Writes the prototype's text as writeText does; a label that comes out as the prototype's
    // label shows the prototype's rendered text instead of rendering the same text again.
    void writeTextOf(const UICaption& prototype, unsigned int fontSize, unsigned int colour);
    // The caption's text; "" without a caption.
    const char* getText() const;

    // The caption node: a TrueType or a bitmap-font label, or null.
    cocos2d::CCNode* getCaption() const { return m_pCaption; }
    cocos2d::CCLabelTTF* getShadow() const { return m_pShadow; }
    int getKind() const { return m_nKind; }
    const cocos2d::CCPoint& getAnchor() const { return m_anchor; }
    const cocos2d::CCPoint& getPosition() const { return m_position; }
    unsigned int getFontSize() const { return m_nFontSize; }
    void setFontSize(unsigned int fontSize) { m_nFontSize = fontSize; }
    unsigned int getTextColor() const { return m_nTextColor; }
    void setTextColor(unsigned int colour) { m_nTextColor = colour; }
    const std::string& getFontFile() const { return m_fontFile; }
    void setFontFile(const std::string& fontFile) { m_fontFile = fontFile; }

    static cocos2d::ccColor3B colourOf(unsigned int rgb);

private:
    void removeFrom(cocos2d::CCNode* widget);
    void write(const char* text, unsigned int fontSize, unsigned int colour,
               const UICaption* prototype);

    Owner m_owner;
    cocos2d::CCNode* m_pCaption;
    cocos2d::CCLabelTTF* m_pShadow;
    cocos2d::CCPoint m_anchor;
    cocos2d::CCPoint m_position;
    unsigned int m_nFontSize;
    std::string m_fontFile;
    unsigned int m_nTextColor;
    int m_nKind;
};

} // namespace QZRM

#endif
