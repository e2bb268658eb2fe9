#ifndef UI_UIVIEWPORT_H
#define UI_UIVIEWPORT_H

#include "CCLayer.h"

namespace QZRM {

// What the scrolling and the paging views share: a layer of a fixed size over a container
// node, which it cuts to its own box while drawing (through every ancestor's transform). It
// takes touches at priority 0 without swallowing them, so the buttons in its content
// (priority 1) see the same touches; a view that is not shown takes none.
class UIViewport : public cocos2d::CCLayer
{
public:
    UIViewport();

    cocos2d::CCNode* getContainer() { return m_pContainer; }

    virtual void visit();
    virtual void registerWithTouchDispatcher();

protected:
    // The layer of that size over the container (a new empty layer for null), taking touches.
    bool initWithContainer(const cocos2d::CCSize& size, cocos2d::CCNode* container);
    // The touch lies in the view's box.
    bool isTouchInView(cocos2d::CCTouch* touch);
    // The view and every node above it are visible.
    bool isShown();

    cocos2d::CCNode* m_pContainer;
};

} // namespace QZRM

#endif
