/*
 * Places a caption in a box by a dock code and passes colour and opacity on to it. initWithJson
 * turns the code into an anchor and a position, and setText then writes the text. copyPropertiesTo
 * takes these finished values over without working the dock out again. The colour and opacity
 * methods find the caption's node through captionColours and fall back on the label's own values
 * when it has none.
 */
#include "ui/GameLabel.h"

#include <cstring>
#include <string>

#include "CCLabelBMFont.h"
#include "ui/UINumbers.h"

USING_NS_CC;

namespace QZRM {

static const unsigned int kDefaultFontSize = 18;
// Horizontal dock 1 keeps the caption this far from the left edge.
static const float kLeftMargin = 4;

GameLabel::GameLabel()
    : m_caption(UICaption::kLabel)
{}

bool GameLabel::initWithJson(const Json::Value& json)
{
    if (!GameUI::initWithJson(json))
    {
        return false;
    }
    const UIDescriptionReader property = readerOf(json).member("property");
    const bool hasText = property.has("Text");
    const std::string text = property.text("Text");
    const int textX = property.wholeOffset("txtX");
    const int textY = property.wholeOffset("txtY");
    const signed char dock = (signed char)property.integer("dock");
    const unsigned int colour = property.whole("color");
    const unsigned int kind = property.whole("typle");
    const std::string fontFile = property.text("fntName");
    const unsigned int size = property.fontSize("size", kDefaultFontSize);
    // Asked once after all the reads, so a faulty value leaves the caption untouched.
    if (!property.ok())
    {
        return false;
    }
    m_caption.setFontFile(fontFile);

    const CCSize box = getContentSize();
    float anchorX = 0, x = textX;
    // The two lowest bits choose the horizontal place and the bits above them the vertical one:
    // dock 6 is 2 + 1 * 4, centred across and at the top edge. Anchor and x go together, so anchor
    // 1 at the box's full width aligns the text to the right.
    switch (dock & 3)
    {
    case 0:
        anchorX = 0;
        x = textX;
        break;
    case 1:
        anchorX = 0;
        x = kLeftMargin;
        break;
    case 2:
        anchorX = 0.5f;
        x = (int)(box.width * 0.5f);
        break;
    case 3:
        anchorX = 1;
        x = (int)box.width;
        break;
    }
    float anchorY = 0, offset = 0;
    // The offset runs down from the top edge. In a box 40 high with the label's anchor y at 0, a
    // txtY of 5 gives y 35 and the centred case gives 20.
    switch (dock >> 2)
    {
    case 0:
        anchorY = 1;
        offset = -textY;
        break;
    case 1:
        anchorY = 1;
        offset = 0;
        break;
    case 2:
        anchorY = 0.5f;
        offset = (int)(-box.height * 0.5f);
        break;
    case 3:
        anchorY = 0;
        offset = (int)(-box.height);
        break;
    // Reached by a dock of 16 or more or by a negative one; anchor y and offset then stay 0.
    default:
        break;
    }

    m_caption.setKind(this, kind);
    m_caption.layout(ccp(anchorX, anchorY), ccp(x, (1 - getAnchorPoint().y) * box.height + offset),
                     size);
    setText(hasText ? text.c_str() : NULL, size, colour);
    return true;
}

void GameLabel::setText(const char* text, unsigned int fontSize, unsigned int colour)
{
    // Unlike the button's description, a colour of 0 is set here too.
    m_caption.setTextColor(colour);
    m_caption.writeText(text, fontSize, colour);
}

const char* GameLabel::getText()
{
    return m_caption.getText();
}

int GameLabel::getSpecialSignLen(const char* text, int position)
{
    if (!text || position < 0)
    {
        return 0;
    }
    const int length = (int)strlen(text);
    if (position >= length)
    {
        return 0;
    }
    // A byte with the high bit set counts as 3 bytes, any other as 1, so the position has to be
    // the first byte of a character. The result never runs past the end: at position 1 of a 3-byte
    // text it is at most 2.
    const int width = ((unsigned char)text[position] & 0x80) ? 3 : 1;
    return width < length - position ? width : length - position;
}

void GameLabel::copyPropertiesTo(GameUI* target)
{
    GameUI::copyPropertiesTo(target);
    GameLabel* label = dynamic_cast<GameLabel*>(target);
    if (!label)
    {
        return;
    }
    UICaption& caption = label->m_caption;
    // For a bitmap font the file is taken from the caption's node, and from the stored name only
    // if there is no such node.
    if (m_caption.getKind() == UICaption::kBitmapFont)
    {
        CCLabelBMFont* font = dynamic_cast<CCLabelBMFont*>(m_caption.getCaption());
        caption.setFontFile(font ? font->getFntFile() : m_caption.getFontFile());
    }
    caption.setKind(label, m_caption.getKind());
    caption.layout(m_caption.getAnchor(), m_caption.getPosition(), m_caption.getFontSize());
    // the copy keeps the colour, so a copy of the copy writes in it too
    caption.setTextColor(m_caption.getTextColor());
    caption.writeTextOf(m_caption, m_caption.getFontSize(), m_caption.getTextColor());
}

// Null when there is no caption or its node has no colour interface, so callers have to check.
CCRGBAProtocol* GameLabel::captionColours()
{
    return dynamic_cast<CCRGBAProtocol*>(m_caption.getCaption());
}

void GameLabel::setColor(const ccColor3B& color)
{
    // The label and its caption both get the colour. The text colour stored in m_caption, which
    // copyPropertiesTo hands on, is not changed here.
    GameUI::setColor(color);
    if (CCRGBAProtocol* caption = captionColours())
    {
        caption->setColor(color);
    }
}

const ccColor3B& GameLabel::getColor()
{
    CCRGBAProtocol* caption = captionColours();
    return caption ? caption->getColor() : GameUI::getColor();
}

GLubyte GameLabel::getOpacity()
{
    CCRGBAProtocol* caption = captionColours();
    return caption ? caption->getOpacity() : GameUI::getOpacity();
}

void GameLabel::setOpacity(GLubyte opacity)
{
    GameUI::setOpacity(opacity);
    if (CCRGBAProtocol* caption = captionColours())
    {
        caption->setOpacity(opacity);
    }
}

void GameLabel::setOpacityModifyRGB(bool value)
{
    GameUI::setOpacityModifyRGB(value);
    if (CCRGBAProtocol* caption = captionColours())
    {
        caption->setOpacityModifyRGB(value);
    }
}

bool GameLabel::isOpacityModifyRGB()
{
    CCRGBAProtocol* caption = captionColours();
    return caption ? caption->isOpacityModifyRGB() : GameUI::isOpacityModifyRGB();
}

} // namespace QZRM
