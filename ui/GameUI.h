#ifndef UI_GAMEUI_H
#define UI_GAMEUI_H

#include <string>

#include <json/json.h>

#include "CCLayer.h"
#include "CCProtocols.h"
#include "ui/UIDescriptionReader.h"

namespace cocos2d {
class CCTouch;
}

namespace QZRM {

class UISkin;

// The base of every widget: a layer with a skin (its background, a child at z order -1), an
// enable flag, a gray state, the widget whose size its relative layout refers to (its parent
// UI) and a dock type. Widgets are built from the elements of UI description files:
//
//   {"GameUIs": [{"class": "UIGroup", "name": "...", "layout": {...}, "skins": [...],
//                 "property": {...}, "childs": [...]}]}
//
// "class" picks the widget class (createUIFromJson); "layout" gives its box:
//   "sizeType" 0: ("layoutW", "layoutH") as they are; 1: fractions of the reference box;
//     2: the width a fraction of the reference width, the height "layoutH" times the width;
//     3: the height a fraction of the reference height, the width "layoutW" times the height;
//   "pointType" 0: the anchor at ("layoutX", window height - "layoutY"); 1: at fractions of
//     the reference box, measured from its top left;
//   "anchorX", "anchorY": where the anchor lies in the box (from the left and from the top);
//   "rotate": degrees about the lower left corner; "dockType": kept for elastic panels.
// The reference box is the parent UI's content size, or the window for a root.
// Description files are outside input, so they are read through UIDescriptionReader: a
// member of the wrong type is a fault of the description, and so is a number that is not
// finite once it is a float (1e49): the file builds nothing and its path is logged with the
// fault. Finite numbers are held to the range of their kind (UINumbers), the result of the
// layout arithmetic too:
//   sizes ("layoutW", "layoutH", cell sizes and spacings)      0 .. 16384 points (kLargestSide)
//   positions ("layoutX", "layoutY", "txtX", "txtY", "drawX", "drawY")
//                                                              -65536 .. 65536 (kLargestOffset)
//   fractions and factors ("anchorX", "anchorY", "percentW", "percentH")
//                                                              -64 .. 64 (kLargestScale)
//   font sizes ("size"; 0 is the widget's default)             at most 200 (kLargestFontSize)
//   counts ("cellCol", "cellRow")                              at most 255 (kLargestCount)
// "rotate" is only refused when it is not finite. Integer members are read as the JSON library
// reads them: a value past their type (and a negative one where they are unsigned) is a fault.
// Scripts only ever see copies of the widgets built from a file (see GameUICache).
class GameUI : public cocos2d::CCLayer, public cocos2d::CCRGBAProtocol
{
public:
    GameUI();
    virtual ~GameUI();

    // A copy of the root widget of a UI description file, through the shared cache; null for
    // a null path or a file that builds nothing. Autoreleased.
    static GameUI* createWithFile(const char* path);

    // The widget of a description element (autoreleased), null for an unknown or missing
    // "class". Its parent UI is the parent when that is a panel. A fault of the element (or of
    // anything in it) builds nothing; the reader's fault then says why.
    static GameUI* createUIFromJson(const UIDescriptionReader& element, GameUI* parent);
    static GameUI* createUIFromJson(const Json::Value& element, GameUI* parent);

    // Reads "layout" and "skins"; false, with the fault, for a description that is at fault.
    // Classes that read more call this first and stop when it answers false.
    virtual bool initWithJson(const Json::Value& element);

    // Enabled, and it and every node above it visible.
    virtual bool isEnable();
    // The touch lies inside the widget and inside every clipping panel above it.
    virtual bool containsTouch(cocos2d::CCTouch* touch);
    // The world point lies inside the widget's box; with checkClip also inside every clipping
    // panel above it. False for a widget without a parent node.
    virtual bool isTouchInside(const cocos2d::CCPoint& worldPoint, bool checkClip);

    // Colour settings go to the skin. The widget answers what it was last given (white,
    // opaque at first), so fades and tints start from the widget's real look.
    virtual void setColor(const cocos2d::ccColor3B& color);
    virtual const cocos2d::ccColor3B& getColor();
    virtual GLubyte getOpacity();
    virtual void setOpacity(GLubyte opacity);
    virtual void setOpacityModifyRGB(bool value);
    virtual bool isOpacityModifyRGB();

    virtual void setEnable(bool enabled);
    // The content size, and the skin laid out for it.
    virtual void reSize(const cocos2d::CCSize& size);
    virtual UISkin* getUISkin();
    // Replaces the skin (null removes it); the new one is laid out for the content size.
    virtual void setUISkin(UISkin* skin);
    virtual GameUI* getParentUI();
    virtual void setParentUI(GameUI* parentUI);
    virtual int getDockType();
    virtual void setDockType(int dockType);
    // Gray: the skin's drawers and the widget's own children draw in gray scale and the widget
    // takes no touches. Child widgets keep their look unless grayed themselves.
    virtual void setUIToGray(bool gray);
    // What a copy takes over: anchor, size, position, dock type, rotation and a copy of the
    // skin. Each class copies its own state after its base's.
    virtual void copyPropertiesTo(GameUI* target);

    // A widget of the same class with the same look and children; one reference for the
    // caller. Null for a class the toolkit does not copy.
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone);

    // This widget's skin becomes a copy of the other's; nothing when the other has none.
    void setUISkinByUI(GameUI* other);
    // Sets the anchor of the skin's drawers and lays the skin out again for it.
    void setSkinAnchorPoint(const cocos2d::CCPoint& anchor);
    bool isGray() const { return m_bGray; }

    // The node and every node above it are visible.
    static bool isShown(cocos2d::CCNode* node);
    // The touch lies in the node's box (its bounding box in its parent); false without a parent.
    static bool isTouchInBox(cocos2d::CCNode* node, cocos2d::CCTouch* touch);
    static bool isPointInBox(cocos2d::CCNode* node, const cocos2d::CCPoint& worldPoint);

protected:
    // Every clipping panel from the node up to the root contains the world point.
    static bool isClipVisible(cocos2d::CCNode* node, const cocos2d::CCPoint& worldPoint);
    // Gives the skin's drawers and the direct children the gray or the normal program.
    void setGrayPrograms(bool gray);
    // The node was made for scripting (its events may reach the scripts).
    cocos2d::ccScriptType scriptType() const { return m_eScriptType; }
    // The reader of the element this widget is built from: its faults are the widget's, which
    // the factory hands on to whoever builds the description.
    UIDescriptionReader readerOf(const Json::Value& element)
    {
        return UIDescriptionReader(element, &m_descriptionFault);
    }

    UISkin* m_pSkin;
    GameUI* m_pParentUI;
    int m_nDockType;
    bool m_bGray;
    bool m_bEnabled;

private:
    // The first fault found while the widget is read from its description.
    std::string m_descriptionFault;
    cocos2d::ccColor3B m_color;
    GLubyte m_opacity;
    bool m_opacityModifyRGB;
};

} // namespace QZRM

#endif
