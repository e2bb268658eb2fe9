#ifndef UI_UIPARENT_H
#define UI_UIPARENT_H

namespace QZRM {

class Checkable;
class GameUI;

// A widget that holds child widgets by name and checks one of a group (see GamePanel).
class UIParent
{
public:
    virtual ~UIParent() {}
    virtual void addChildUI(const char* name, GameUI* child) = 0;
    virtual void removeChildUIByName(const char* name) = 0;
    virtual void removeAllChildUI() = 0;
    virtual GameUI* getChildUIByName(const char* name) = 0;
    virtual void setCheckedChild(Checkable* child) = 0;
    virtual bool isClipChildren() = 0;
    virtual void registerScriptCheckedHandler(int handler) = 0;
    virtual void unregisterScriptCheckedHandler() = 0;
};

} // namespace QZRM

#endif
