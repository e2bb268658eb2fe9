#ifndef UI_GAMETEXTBOX_H
#define UI_GAMETEXTBOX_H

#include <cstdint>

#include "ui/GameUI.h"

namespace QZRM {

class GameScrollView;
class TypesetUI;

// A block of rich text (TypesetUI's markup) in a widget box ("class" "GameTextBox"): with
// "property" "scroll" the box scrolls vertically over a taller text; without, the box grows
// down to its text, keeping its top edge, or grows the elastic panel that holds it.
class GameTextBox : public GameUI
{
public:
    // Bits of setAnchorPointType.
    enum AnchorBits {
        kLinesMiddle = 1,
        kBlockCentred = 2
    };
    // Bits of setType.
    enum TypeBits {
        kFirstLineIndent = 1,
        kShrinkToText = 2
    };

    GameTextBox();

    // Lays out the markup in the default size and colour 0xRRGGBB and fits the box to it.
    void setText(const char* text, unsigned int fontSize, unsigned int colour);
    // These take effect at the next setText.
    void setAutoDown(bool autoDown) { m_bAutoDown = autoDown; }
    void setScroll(bool scroll) { m_bScroll = scroll; }
    void setAnchorPointType(int bits) { m_nAnchorType = bits; }
    void setType(int bits) { m_textType = (uint8_t)bits; }
    void setShowScrollBar(bool show);
    // 3 at the lead byte of a multi-byte character, 1 at any other, 0 at or past the end.
    static int getSpecialSignLen(const char* text, int position);

    TypesetUI* getTypeset() { return m_pTypeset; }
    GameScrollView* getScrollView() { return m_pScrollView; }
    bool isScroll() const { return m_bScroll; }

    virtual bool initWithJson(const Json::Value& element);
    virtual void reSize(const cocos2d::CCSize& size);
    virtual void copyPropertiesTo(GameUI* target);

private:
    // The typesetter over a scroll view of the box's size, its top at topY; a copy's scroll view
    // is like the original's.
    void buildText(float topY, GameScrollView* like = NULL);
    float indentFor(unsigned int fontSize);
    void growBy(float dy);
    void centreBlock(const cocos2d::CCSize& text);

    TypesetUI* m_pTypeset;
    GameScrollView* m_pScrollView;
    bool m_bScroll;
    bool m_bAutoDown;
    int m_nAnchorType;
    uint8_t m_textType;
};

} // namespace QZRM

#endif
