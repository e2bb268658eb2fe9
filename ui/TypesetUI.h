#ifndef UI_TYPESETUI_H
#define UI_TYPESETUI_H

#include <string>
#include <vector>

#include "CCNode.h"

namespace cocos2d {
class CCLabelTTF;
}

namespace QZRM {

// Rich text laid out into labels, pictures and tappable links inside the node's box, wrapped
// at its width with a cheap width estimate (about one em for a CJK character, half one for
// ASCII) instead of measuring every character. The markup, UTF-8:
//
//   <t>                              a line break
//   <p>file<p>  <p>scale^file<p>     a picture, at most 1.3 text heights tall times its scale
//   <c>colour^size^text<c>           a run in colour-table entry colour (-1: the text's colour)
//                                    at size (-1: the text's size)
//   <c>colour^size^text^link<c>      the same run as a link (GameTouchLabel) with that string
//
// Text sizes scale with min(window width, 1280) / 960. The markup comes from the game server
// (chat, notices), so no size is taken beyond UINumbers::kLargestFontSize and the labels of
// one text hold at most kLargestTextPixels pixels: the text is cut (with a log line) before the
// label that would pass them.
class TypesetUI : public cocos2d::CCNode
{
public:
    static const int kColourCount = 20;
    // Eight screens of 1024 x 1024 pixels (32 MB of label pictures) in one text.
    static constexpr long long kLargestTextPixels = 8LL * 1024 * 1024;

    TypesetUI();

    // singleLine 1: never wrap (line breaks still break).
    static TypesetUI* create(const cocos2d::CCSize& size, int singleLine);

    // Lays the text out from start (pieces anchored at anchor), in fontSize and the colour
    // 0xRRGGBB; lines after the first start indent further right. The previous pieces go.
    void setText(const char* text, int fontSize, unsigned int colour, const cocos2d::CCPoint& start,
                 const cocos2d::CCPoint& anchor, float indent);
    // The same, with the bytes from plainFrom on laid out as plain text: tags in them are
    // shown as they are, not read (text a player typed after markup the game wrote).
    void setText(const char* text, int fontSize, unsigned int colour, const cocos2d::CCPoint& start,
                 const cocos2d::CCPoint& anchor, float indent, size_t plainFrom);

    // From the start to the right of the widest piece and the bottom of the last line.
    cocos2d::CCSize getTextSize();
    float getCurrentX() const { return m_penX; }
    // At most this many plain characters are laid out (0: no limit).
    void setCharLimit(int limit) { m_charLimit = limit; }
    int getCharCount() const { return m_charCount; }
    float getLineHeight() const { return m_lineHeight; }

    // Fills the colour table from "c0|c1|..." (decimal 0xRRGGBB values); entries past the list
    // keep theirs, values past the table are ignored.
    static void setMyColor(const char* list);
    static unsigned int getMyColor(int index);

    // Splits at every separator; empty fields are kept, a trailing separator adds none.
    static void splitString(const std::string& text, const std::string& separator,
                            std::vector<std::string>* fields);

private:
    struct Style
    {
        int fontSize;
        unsigned int colour;
        const char* link;
        bool nested;
        // tags are text
        bool plain;
    };

    struct Walk;

    void typesetText(const std::string& text, const Style& style);
    // The steps of typesetText. The measuring label takes the style's size and the line its
    // height; answers the em.
    float measureFor(const Style& style);
    // A byte of a picture's or a run's content, or the tag that ends it (placing it).
    void takeContentByte(Walk& walk);
    // A tag in plain text: false when none stands here.
    bool takeTag(Walk& walk);
    // A byte of plain text, counted and measured; false when the limit ends the text.
    bool takePlainByte(Walk& walk);
    // The line is full: it ends after the character at hand.
    void wrapAfterCharacter(Walk& walk);
    void placeRun(const std::string& content, const Style& outer);
    void placePicture(const std::string& content);
    // Places the pending text at the pen (a link label when the style has a link).
    void flush(std::string* pending, const Style& style, bool asLink);
    void newLine();
    void raiseLineHeight(float height);
    cocos2d::CCLabelTTF* createTextLabel(const std::string& text, const Style& style);
    cocos2d::CCNode* createLinkLabel(const std::string& text, const Style& style);
    static cocos2d::CCLabelTTF* measuringLabel();
    static int screenScale();
    // fontSize times screenScale(), in a type the product cannot overflow.
    static long long scaledProduct(int fontSize);
    // At least the pixels the text's label takes in the style.
    static long long largestPixelsOf(const std::string& text, const Style& style);

    float m_penX;
    float m_penY;
    float m_lineHeight;
    cocos2d::CCPoint m_labelAnchor;
    cocos2d::CCPoint m_startPoint;
    int m_singleLine;
    int m_charCount;
    int m_runStartCount;
    int m_charLimit;
    float m_wrapWidth;
    float m_returnX;
    long long m_labelPixels;
    // the text passed kLargestTextPixels: nothing more is placed
    bool m_bCut;
};

} // namespace QZRM

#endif
