#ifndef UI_GAMELABEL_H
#define UI_GAMELABEL_H

#include "ui/GameUI.h"
#include "ui/UICaption.h"

namespace QZRM {

// The static text widget ("class" "LabelUI"): one caption ("property" "Text", "color",
// "typle", "fntName", "size") docked in its box by "dock": bits 0-1 across (0 at "txtX",
// 1 four points from the left, 2 centred, 3 on the right edge), the code shifted right by two
// up or down (0 its top "txtY" below the widget's top, 1 on the top edge, 2 centred, 3 on the
// bottom edge, anything else with its bottom on the widget's top).
class GameLabel : public GameUI
{
public:
    GameLabel();

    // Writes the text in the size and colour; the colour is kept for later texts.
    void setText(const char* text, unsigned int fontSize, unsigned int colour);
    // The caption's text; "" without a caption.
    const char* getText();
    const UICaption& getCaption() const { return m_caption; }

    // The byte length of the character at the position, counting every non-ASCII character
    // as three bytes, never past the end of the text (0 at or after it).
    static int getSpecialSignLen(const char* text, int position);

    virtual bool initWithJson(const Json::Value& element);
    virtual void copyPropertiesTo(GameUI* target);

    // Colour settings go to the skin and the caption; the answers are the caption's.
    virtual void setColor(const cocos2d::ccColor3B& color);
    virtual const cocos2d::ccColor3B& getColor();
    virtual GLubyte getOpacity();
    virtual void setOpacity(GLubyte opacity);
    virtual void setOpacityModifyRGB(bool value);
    virtual bool isOpacityModifyRGB();

private:
    cocos2d::CCRGBAProtocol* captionColours();

    UICaption m_caption;
};

} // namespace QZRM

#endif
