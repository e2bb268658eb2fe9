/*
 * Docks a list of children inside a container node and then fits either the scroll range or the
 * panel itself to them. A child is held in three places that must agree: the name table,
 * m_pChildList, whose order is the docking order, and m_pContainer, which draws it. The
 * container's origin lies at the panel's top edge when the content is not scrolled, so children
 * hang below it at negative y. A change goes through storeChild or takeOutChild and then
 * updateLayout, which docks, measures and resizes; a change in height then climbs through
 * growParents to the elastic panels above.
 */
#include "ui/GameElasticPanel.h"

#include <algorithm>
#include <string>

#include "CCArray.h"
#include "CCDictionary.h"
#include "ui/GameScrollView.h"

USING_NS_CC;

namespace QZRM {

GameElasticPanel::GameElasticPanel()
    : m_fDockLeft(0)
    , m_fDockTop(0)
    , m_fDockWidth(0)
    , m_fDockHeight(0)
    , m_bScroll(false)
    , m_originSize(CCSizeZero)
    , m_originPosition(CCPointZero)
    , m_pChildList(new CCArray())
    , m_pContainer(CCNode::create())
    , m_pScrollView(NULL)
    , m_nAutoDownMode(0)
{
    m_pChildList->init();
    // create() returns an autoreleased node, so the panel takes a reference of its own, which the
    // destructor gives back.
    m_pContainer->retain();
}

GameElasticPanel::~GameElasticPanel()
{
    CC_SAFE_RELEASE(m_pContainer);
    m_pChildList->removeAllObjects();
    m_pChildList->release();
}

void GameElasticPanel::startFreeRectangle()
{
    m_fDockLeft = 0;
    m_fDockTop = 0;
    // one point narrower than the panel
    m_fDockWidth = getContentSize().width - 1;
    m_fDockHeight = getContentSize().height;
}

// Only creates the scroll view; the caller has to add it to the panel as a child, as initWithJson
// and copyPropertiesTo do.
void GameElasticPanel::buildScrollView(GameScrollView* like)
{
    const CCSize size = getContentSize();
    m_pContainer->setContentSize(size);
    m_pContainer->setPosition(ccp(0, size.height));
    m_pScrollView = GameScrollView::create(size, m_pContainer, like);
}

bool GameElasticPanel::initWithJson(const Json::Value& json)
{
    if (!GameUI::initWithJson(json))
    {
        return false;
    }
    const UIDescriptionReader element = readerOf(json);
    childTable();
    m_originPosition = getPosition();
    // The described size has to be kept before any layout, because updateLayout may enlarge the
    // panel and compares the content with this size.
    m_originSize = getContentSize();
    m_bScroll = element.member("property").flag("scroll");
    if (!element.ok())
    {
        return false;
    }
    startFreeRectangle();
    // Needed before updateLayout, which uses m_pScrollView without a null check.
    buildScrollView();

    const UIDescriptionReader childs = element.member("childs");
    for (unsigned int i = 0; i < childs.size(); ++i)
    {
        std::string name;
        GameUI* child = buildDescribedChild(childs.item(i), &name);
        if (!childs.ok())
        {
            return false;
        }
        if (child)
        {
            // When two described children share a name, the later one replaces the earlier. The
            // layout waits until all are stored, so it runs once and not once per child.
            takeOutChild(name.c_str());
            storeChild(name.c_str(), child, m_pChildList->count());
        }
        else
        {
            CCLog("GameElasticPanel child ui %s is null", name.c_str());
        }
    }
    updateLayout(kAddition);
    addChild(m_pScrollView);
    return true;
}

void GameElasticPanel::storeChild(const char* name, GameUI* child, unsigned int listIndex)
{
    childTable()->setObject(child, name);
    // An index past the end is cut to the end: index 2 in a list of one child becomes 1.
    // copyPropertiesTo relies on this when an earlier child could not be copied and the new list
    // is shorter than the original.
    m_pChildList->insertObject(child, std::min(listIndex, m_pChildList->count()));
    m_pContainer->addChild(child);
    child->setParentUI(this);
}

bool GameElasticPanel::takeOutChild(const char* name)
{
    // the list's reference keeps the child alive until the list lets go of it
    GameUI* child = getChildUIByName(name);
    if (!removeNamedChildFrom(m_pContainer, name))
    {
        return false;
    }
    m_pChildList->removeObject(child);
    return true;
}

void GameElasticPanel::addChildUI(const char* name, GameUI* child)
{
    if (!takesChild(name, child, "GameElasticPanel"))
    {
        return;
    }
    // one entry a name: the child it replaces leaves the list
    takeOutChild(name);
    storeChild(name, child, m_pChildList->count());
    updateLayout(kAddition);
}

void GameElasticPanel::removeChildUIByName(const char* name)
{
    if (takeOutChild(name))
    {
        updateLayout(kRemoval);
    }
}

void GameElasticPanel::removeAllChildUI()
{
    const float heightBefore = getContentSize().height;
    removeNamedChildrenFrom(m_pContainer);
    m_pChildList->removeAllObjects();
    reSize(m_originSize);
    if (m_pScrollView)
    {
        m_pScrollView->setContainerSize(m_originSize);
    }
    m_pContainer->setPositionY(m_originSize.height);
    // The panels above grew along with this one, so they get the difference back: a panel that
    // shrinks from 250 to its described 100 hands up -150.
    if (heightBefore > m_originSize.height)
    {
        growParents(0, m_originSize.height - heightBefore);
    }
}

// The free rectangle reaches from m_fDockTop down to m_fDockTop - m_fDockHeight. In a panel of 101
// by 200 it starts 100 wide and 200 high; a top child 30 high goes to (0, -30) and leaves a top of
// -30 and a height of 170, and a left child 40 wide then goes to (0, -200), becomes 170 high and
// leaves a width of 60. The height may fall below 0: three top children of 50 in a panel of 100
// end at -150, which is how the content comes to outgrow the panel.
void GameElasticPanel::resetChildPosition()
{
    startFreeRectangle();
    const float panelHeight = getContentSize().height;
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pChildList, object)
    {
        GameUI* child = (GameUI*)object;
        const CCSize size = child->getContentSize();
        switch (child->getDockType())
        {
        case kDockNone:
            child->setPositionY(child->getPositionY() - panelHeight);
            break;
        case kDockTop:
            child->setPosition(ccp(m_fDockLeft, m_fDockTop - size.height));
            m_fDockTop -= size.height;
            m_fDockHeight -= size.height;
            child->reSize(CCSize(m_fDockWidth, size.height));
            break;
        case kDockBottom:
            // The position is taken before the height is reduced, while top minus height is still
            // the free bottom edge; the left dock likewise uses m_fDockLeft before moving it.
            child->setPosition(ccp(m_fDockLeft, m_fDockTop - m_fDockHeight));
            m_fDockHeight -= size.height;
            child->reSize(CCSize(m_fDockWidth, size.height));
            break;
        case kDockLeft:
            child->setPosition(ccp(m_fDockLeft, m_fDockTop - m_fDockHeight));
            m_fDockLeft += size.width;
            m_fDockWidth -= size.width;
            child->reSize(CCSize(size.width, m_fDockHeight));
            break;
        case kDockRight:
            // measured from the panel's left edge, not from the free rectangle's
            child->setPosition(ccp(m_fDockWidth - size.width, m_fDockTop - m_fDockHeight));
            m_fDockWidth -= size.width;
            child->reSize(CCSize(size.width, m_fDockHeight));
            break;
        default:
            break;
        }
    }
}

CCSize GameElasticPanel::getContentBounds()
{
    // These values stand only when there are no children: the result is then 0 wide and as high as
    // the panel.
    float left = 0, bottom = -getContentSize().height, right = 0, top = 0;
    bool first = true;
    CCDictElement* element = NULL;
    CCDictionary* table = childTable();
    CCDICT_FOREACH(table, element)
    {
        GameUI* child = dynamic_cast<GameUI*>(element->getObject());
        if (!child)
        {
            continue;
        }
        const CCPoint at = child->getPosition();
        const CCSize size = child->getContentSize();
        if (first)
        {
            left = at.x;
            bottom = at.y;
            right = at.x + size.width;
            top = at.y + size.height;
            first = false;
        }
        else if (child->getDockType() >= kDockTop)
        {
            left = std::min(left, at.x);
            bottom = std::min(bottom, at.y);
            right = std::max(right, at.x + size.width);
            top = std::max(top, at.y + size.height);
        }
    }
    // Two top children 30 and 50 high lie at -30 and -80, so the box reaches from -80 to 0 and is
    // 80 high.
    return CCSize(right - left, top - bottom);
}

void GameElasticPanel::updateLayout(Change change)
{
    // Docking comes first, since the bounds are measured from the positions and sizes it sets.
    resetChildPosition();
    const CCSize bounds = getContentBounds();
    const float height = getContentSize().height;
    if (m_bScroll)
    {
        m_pScrollView->setAutoDown(m_nAutoDownMode);
        m_pScrollView->setContainerSize(bounds);
        if (m_nAutoDownMode == 1)
        {
            if (bounds.height < height)
            {
                m_pContainer->setPositionY(height);
            }
        }
        else if (m_nAutoDownMode == 0)
        {
            // Content of 300 in a panel of 200 puts the container's origin at 300, so the
            // content's lower end meets the panel's bottom edge. Content of 120 gives 200 and
            // hangs from the top edge.
            m_pContainer->setPositionY(std::max(bounds.height, height));
        }
        return;
    }
    // Read before the panel and the scroll container are resized, because the gain below is
    // measured against the old height.
    const CCSize before = m_pContainer->getContentSize();
    if (bounds.height > m_originSize.height)
    {
        reSize(CCSize(getContentSize().width, bounds.height));
        m_pScrollView->setContainerSize(getContentSize());
        m_pContainer->setPositionY(bounds.height);
    }
    else if (bounds.width > m_originSize.width)
    {
        reSize(CCSize(bounds.width, getContentSize().height));
        m_pScrollView->setContainerSize(getContentSize());
    }
    const float gain = bounds.height - before.height;
    // An addition hands up only growth and a removal only shrinkage. If a child is added to a
    // container 200 high and the content becomes 260, the panels above get 60.
    if (change == kAddition ? gain > 0 : gain < 0)
    {
        growParents(0, gain);
    }
}

// The walk follows the parent links and ends at the first parent that is not an elastic panel,
// even if another elastic panel lies further up. A scrolling panel still takes the change itself
// before the walk stops, as its outer size does not alter.
void GameElasticPanel::growParents(float dx, float dy)
{
    for (GameElasticPanel* panel = dynamic_cast<GameElasticPanel*>(getParentUI()); panel;
         panel = dynamic_cast<GameElasticPanel*>(panel->getParentUI()))
    {
        panel->resetChildPosition();
        panel->growBy(dx, dy);
        if (panel->isScroll())
        {
            break;
        }
    }
}

void GameElasticPanel::growBy(float dx, float dy)
{
    const CCSize before = m_pContainer->getContentSize();
    const CCSize size = getContentSize();
    const float height = size.height;
    if (m_bScroll)
    {
        CCSize grown = CCSizeZero;
        if (before.height != height)
        {
            grown = CCSize(before.width + dx, before.height + dy);
            m_pScrollView->setContainerSize(grown);
        }
        if (m_nAutoDownMode == 1)
        {
            m_pContainer->setPositionY(std::max(grown.height, height));
        }
        else if (m_nAutoDownMode == 0 && (grown.height < height || before.height < height))
        {
            m_pContainer->setPositionY(height);
        }
        // Asks the container again, because setContainerSize above may have changed its size.
        if (m_pContainer->getContentSize().height > height)
        {
            m_pScrollView->setDirection(GameScrollView::kVertical);
        }
        return;
    }
    if (dx == 0 && dy == 0)
    {
        reSize(m_originSize);
        m_pContainer->setContentSize(m_originSize);
        m_pContainer->setPositionY(m_originSize.height);
        setPosition(m_originPosition);
        return;
    }
    if (height + dy > m_originSize.height)
    {
        reSize(CCSize(size.width + dx, height + dy));
        m_pContainer->setContentSize(getContentSize());
        m_pContainer->setPositionY(height + dy);
        // the top edge stays where it was
        setPositionY(getPositionY() - dy);
        return;
    }
    reSize(m_originSize);
    const CCSize bounds = getContentBounds();
    m_pContainer->setContentSize(bounds);
    m_pContainer->setPosition(ccp(0, bounds.height));
}

void GameElasticPanel::reSize(const CCSize& size)
{
    GameUI::reSize(size);
    // The scroll view is null until buildScrollView has run, whereas the container exists from the
    // constructor on.
    if (m_pScrollView)
    {
        m_pScrollView->setContentSize(size);
    }
    m_pContainer->setPositionY(size.height);
}

// Only stores the mode; a scrolling panel hands it to its scroll view at the next updateLayout.
void GameElasticPanel::setAutoDown(int mode)
{
    m_nAutoDownMode = mode;
    CCLog("setAutoDown%d", mode);
}

// Switches only the scroll view's touches; whether the panel scrolls or grows is decided by
// m_bScroll, which stays as it is.
void GameElasticPanel::setScrolled(bool scrolled)
{
    if (m_pScrollView)
    {
        m_pScrollView->setTouchEnabled(scrolled);
    }
}

void GameElasticPanel::setShowScrollBar(bool show)
{
    if (m_pScrollView)
    {
        m_pScrollView->setShowScrollBar(show);
    }
}

void GameElasticPanel::scrollToPos(float position)
{
    if (m_pScrollView)
    {
        m_pScrollView->scrollToPos(position);
    }
}

void GameElasticPanel::copyPropertiesTo(GameUI* target)
{
    GameUI::copyPropertiesTo(target);
    GameElasticPanel* panel = dynamic_cast<GameElasticPanel*>(target);
    if (!panel)
    {
        return;
    }
    panel->m_originPosition = m_originPosition;
    panel->m_originSize = m_originSize;
    panel->m_bScroll = m_bScroll;
    panel->m_fDockLeft = m_fDockLeft;
    panel->m_fDockTop = m_fDockTop;
    panel->m_fDockWidth = m_fDockWidth;
    panel->m_fDockHeight = m_fDockHeight;
    panel->buildScrollView(m_pScrollView);
    panel->addChild(panel->m_pScrollView);
    CCDictElement* element = NULL;
    CCDictionary* table = childTable();
    CCDICT_FOREACH(table, element)
    {
        GameUI* child = widgetOf(element);
        GameUI* copy = copyOfWidget(child);
        if (!copy)
        {
            continue;
        }
        // Leaves the copy to the table, the list and the container, which storeChild puts it into
        // and which hold their own references.
        copy->autorelease();
        panel->storeChild(element->getStrKey(), copy, m_pChildList->indexOfObject(child));
    }
    panel->updateLayout(kAddition);
}

} // namespace QZRM
