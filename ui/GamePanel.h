#ifndef UI_GAMEPANEL_H
#define UI_GAMEPANEL_H

#include <string>

#include "ui/GameUI.h"
#include "ui/UIParent.h"

namespace cocos2d {
class CCDictElement;
class CCDictionary;
}

namespace QZRM {

// The container widget ("class" "UIGroup"): child widgets built from the element's "childs",
// each stored under its "name" (scripts find them by name), and the check logic of a group
// of checkable children (radio panels).
class GamePanel : public GameUI, public UIParent
{
public:
    GamePanel();
    virtual ~GamePanel();

    // Stores the child under the name and makes it a node child with this panel as its parent
    // UI. A child stored under that name before is taken out (its node too); a child that
    // belongs to another node is refused. Nothing for a null name or child.
    virtual void addChildUI(const char* name, GameUI* child);
    // Takes the child out of the table and the node children, without cleanup.
    virtual void removeChildUIByName(const char* name);
    virtual GameUI* getChildUIByName(const char* name);
    // Takes every named child out, with cleanup; other node children (the skin) stay.
    virtual void removeAllChildUI();
    // Unchecks every checkable named child, checks this one and raises the checked event
    // with whether it was the one checked before.
    virtual void setCheckedChild(Checkable* child);
    virtual void registerScriptCheckedHandler(int handler);
    virtual void unregisterScriptCheckedHandler();
    // Whether touches outside the panel's box must not reach its children (scrolling panels).
    virtual bool isClipChildren();

    // The "childs" (and, in a copy, the copies of the named children) become node children of
    // the panel itself, stored by name, also in the panels that arrange what scripts add.
    virtual bool initWithJson(const Json::Value& element);
    virtual void copyPropertiesTo(GameUI* target);

    int getScriptCheckedHandler() const { return m_nCheckedHandler; }

protected:
    // The name table, in insertion order (made on first use).
    cocos2d::CCDictionary* childTable();
    // The widget of an entry of the name table. Every way into the table takes a widget, so
    // the entry is one without the search a cast makes through a widget's several bases.
    static GameUI* widgetOf(cocos2d::CCDictElement* element);
    // A copy of a named child (one reference for the caller): a widget's copy is a widget of
    // its class, or null (GameUI::copyWithZone).
    static GameUI* copyOfWidget(GameUI* child);
    // The child of one element of "childs" (its parent UI this panel) and its name; null when
    // either is missing.
    GameUI* buildDescribedChild(const UIDescriptionReader& element, std::string* name);
    // Whether a panel that holds its children elsewhere takes this child under the name: both
    // given, not stored there already, and not a child of another node (logged).
    bool takesChild(const char* name, GameUI* child, const char* panelClass);
    // Takes every named child out of the node that holds them (with cleanup) and empties the
    // name table.
    void removeNamedChildrenFrom(cocos2d::CCNode* holder);
    // Takes the named child out of the node that holds it (with cleanup) and out of the name
    // table; false when no child has the name.
    bool removeNamedChildFrom(cocos2d::CCNode* holder, const char* name);

private:
    cocos2d::CCDictionary* m_pChildTable;
    int m_nCheckedHandler;
};

} // namespace QZRM

#endif
