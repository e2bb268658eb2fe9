/*
 * A clipped layer over a container node, with its touch registration and hit tests; clipping and
 * box tests are left to shared helpers.
 */
#include "ui/UIViewport.h"

#include "CCDirector.h"
#include "CCTouchDispatcher.h"
#include "ui/GameUI.h"
#include "ui/UIClipRects.h"

USING_NS_CC;

namespace QZRM {

UIViewport::UIViewport()
    : m_pContainer(NULL)
{}

bool UIViewport::initWithContainer(const CCSize& size, CCNode* container)
{
    if (!CCLayer::init())
    {
        return false;
    }
    m_pContainer = container ? container : CCLayer::create();
    // addChild retains the container, so m_pContainer holds no reference of its own and stays
    // valid only while the container remains a child.
    addChild(m_pContainer);
    setContentSize(size);
    setAnchorPoint(CCPointZero);
    setTouchEnabled(true);
    return true;
}

void UIViewport::visit()
{
    visitClipped(this);
}

void UIViewport::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool UIViewport::isTouchInView(CCTouch* touch)
{
    return GameUI::isTouchInBox(this, touch);
}

bool UIViewport::isShown()
{
    return GameUI::isShown(this);
}

} // namespace QZRM
