/*
 * Builds a widget's children from its description, keeps them in a name table as well as in the
 * node tree, and runs the logic that leaves one child of a group checked. Lookups go through the
 * table, which is made by the first add, so they answer null before that. Adding and removing
 * change the table, the node tree and the child's parent UI together, and a new way in or out has
 * to keep the three in step.
 */
#include "ui/GamePanel.h"

#include <string>

#include "CCDictionary.h"
#include "CCLuaEngine.h"
#include "ui/Checkable.h"
#include "ui/UIScriptEvents.h"

USING_NS_CC;

namespace QZRM {

GamePanel::GamePanel()
    : m_pChildTable(NULL)
    , m_nCheckedHandler(0)
{}

GamePanel::~GamePanel()
{
    if (m_pChildTable)
    {
        // Drops only the table's references; children attached as nodes live until the removal
        // below.
        m_pChildTable->removeAllObjects();
    }
    unregisterScriptCheckedHandler();
    removeAllChildrenWithCleanup(true);
    CC_SAFE_RELEASE(m_pChildTable);
}

CCDictionary* GamePanel::childTable()
{
    if (!m_pChildTable)
    {
        m_pChildTable = new CCDictionary();
    }
    return m_pChildTable;
}

GameUI* GamePanel::widgetOf(CCDictElement* element)
{
    return static_cast<GameUI*>(element->getObject());
}

GameUI* GamePanel::copyOfWidget(GameUI* child)
{
    return static_cast<GameUI*>(child->copy());
}

bool GamePanel::initWithJson(const Json::Value& json)
{
    if (!GameUI::initWithJson(json))
    {
        return false;
    }
    const UIDescriptionReader childs = readerOf(json).member("childs");
    for (unsigned int i = 0; i < childs.size(); ++i)
    {
        std::string name;
        GameUI* child = buildDescribedChild(childs.item(i), &name);
        // The list's reader is asked after the child was built, so a failed read ends the load
        // with false, and children added before it stay in the panel. A child that is merely null
        // is logged and the loop goes on.
        if (!childs.ok())
        {
            return false;
        }
        if (child)
        {
            // the described children are the panel's own node children, also in panels that
            // arrange the children scripts add
            GamePanel::addChildUI(name.c_str(), child);
        }
        else
        {
            CCLog("child ui %s is null", name.c_str());
        }
    }
    return true;
}

GameUI* GamePanel::buildDescribedChild(const UIDescriptionReader& element, std::string* name)
{
    *name = element.text("name");
    // Nothing is built once reading the name has failed, and a child built without a name is
    // dropped, since addChildUI() refuses an empty one.
    GameUI* child = element.ok() ? createUIFromJson(element, this) : NULL;
    return child && !name->empty() ? child : NULL;
}

bool GamePanel::takesChild(const char* name, GameUI* child, const char* panelClass)
{
    if (!name || !name[0] || !child || child == getChildUIByName(name))
    {
        return false;
    }
    if (child->getParent())
    {
        CCLog("%s: child ui %s already belongs to another node", panelClass, name);
        return false;
    }
    return true;
}

void GamePanel::removeNamedChildrenFrom(CCNode* holder)
{
    if (!m_pChildTable)
    {
        return;
    }
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pChildTable, element)
    {
        if (GameUI* child = dynamic_cast<GameUI*>(element->getObject()))
        {
            // The table's reference keeps the child alive through these steps; the table is
            // emptied only after the loop, because removing entries would disturb the walk.
            child->setParentUI(NULL);
            holder->removeChild(child, true);
        }
    }
    m_pChildTable->removeAllObjects();
}

bool GamePanel::removeNamedChildFrom(CCNode* holder, const char* name)
{
    GameUI* child = getChildUIByName(name);
    if (!child)
    {
        return false;
    }
    // The holder and the table may have the last references, so this one keeps the child valid
    // until both have let go. The table exists here, or the lookup would have found nothing.
    child->retain();
    child->setParentUI(NULL);
    holder->removeChild(child, true);
    m_pChildTable->removeObjectForKey(name);
    child->release();
    return true;
}

void GamePanel::addChildUI(const char* name, GameUI* child)
{
    if (!name || !name[0] || !child)
    {
        return;
    }
    GameUI* previous = getChildUIByName(name);
    // A child already stored under this name skips the table, but is attached again below if its
    // node was taken out meanwhile.
    if (previous != child)
    {
        if (child->getParent() && child->getParent() != this)
        {
            CCLog("GamePanel: child ui %s already belongs to another node", name);
            return;
        }
        // the child it replaces goes with its name, so no node is left that no name reaches
        if (previous)
        {
            // Done before setObject(), which releases the entry it replaces and could leave this
            // pointer dangling.
            previous->setParentUI(NULL);
            removeChild(previous, false);
        }
        childTable()->setObject(child, name);
    }
    if (!child->getParent())
    {
        addChild(child);
    }
    child->setParentUI(this);
}

void GamePanel::removeChildUIByName(const char* name)
{
    GameUI* child = getChildUIByName(name);
    if (!child)
    {
        return;
    }
    child->retain();
    child->setParentUI(NULL);
    m_pChildTable->removeObjectForKey(name);
    removeChild(child, false);
    child->release();
}

GameUI* GamePanel::getChildUIByName(const char* name)
{
    if (!name || !m_pChildTable)
    {
        return NULL;
    }
    return static_cast<GameUI*>(m_pChildTable->objectForKey(std::string(name)));
}

void GamePanel::removeAllChildUI()
{
    removeNamedChildrenFrom(this);
}

void GamePanel::setCheckedChild(Checkable* child)
{
    if (!child)
    {
        return;
    }
    Checkable* previous = NULL;
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pChildTable, element)
    {
        Checkable* checkable = dynamic_cast<Checkable*>(element->getObject());
        if (!checkable)
        {
            continue;
        }
        if (checkable->isChecked())
        {
            // Noted before the line below clears it: with A checked, checking B reports false,
            // while checking A again reports true.
            previous = checkable;
        }
        checkable->setCheckState(false);
    }
    child->setCheckState(true);

    // The event comes last, so the script finds the group in its new state.
    CCLuaEngine* engine = UIScriptEvents::engineFor(scriptType());
    if (engine && m_nCheckedHandler)
    {
        // the handler may close the window that holds this panel
        retain();
        engine->executePanelCheckedEvent(m_nCheckedHandler, dynamic_cast<CCNode*>(child),
                                         previous == child);
        release();
    }
}

void GamePanel::registerScriptCheckedHandler(int handler)
{
    unregisterScriptCheckedHandler();
    m_nCheckedHandler = handler;
}

void GamePanel::unregisterScriptCheckedHandler()
{
    UIScriptEvents::releaseHandler(m_nCheckedHandler);
}

bool GamePanel::isClipChildren()
{
    return false;
}

void GamePanel::copyPropertiesTo(GameUI* target)
{
    GameUI::copyPropertiesTo(target);
    GamePanel* panel = dynamic_cast<GamePanel*>(target);
    if (!panel || !m_pChildTable)
    {
        return;
    }
    CCDictElement* element = NULL;
    CCDICT_FOREACH(m_pChildTable, element)
    {
        // The copy comes with one reference for this method; the table and the node tree take
        // their own, so it is released after the add.
        GameUI* copy = copyOfWidget(widgetOf(element));
        if (copy)
        {
            panel->GamePanel::addChildUI(element->getStrKey(), copy);
            copy->release();
        }
    }
}

} // namespace QZRM
