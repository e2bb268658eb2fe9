/*
 * Builds widgets from description elements, lays them out, hit-tests them and copies them. An
 * element's class name picks a table row whose function makes the widget; the factory then sets
 * the parent UI and calls the virtual initWithJson, which needs that parent for relative sizes. A
 * copy goes the same way through a second table, by the widget's type, and copyPropertiesTo then
 * carries the state over. Faults gather in the widget's own string and the factory hands them to
 * the caller's reader. The skin is both a child node and a retained member.
 */
#include "ui/GameUI.h"

#include <string>
#include <typeinfo>

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCTouch.h"
#include "ui/CoverView.h"
#include "ui/GameAdjustPanel.h"
#include "ui/GameButton.h"
#include "ui/GameElasticPanel.h"
#include "ui/GameLabel.h"
#include "ui/GamePanel.h"
#include "ui/GameRadioPanel.h"
#include "ui/GameScrollStrip.h"
#include "ui/GameSlidePanel.h"
#include "ui/GameTextBox.h"
#include "ui/GameTextField.h"
#include "ui/GameUICache.h"
#include "ui/UINumbers.h"
#include "ui/UISkin.h"

USING_NS_CC;

namespace QZRM {

namespace {

template <class Widget>
GameUI* makeWidget(GameUI*)
{
    return new Widget();
}

template <class Widget>
bool isWidget(GameUI* ui)
{
    return dynamic_cast<Widget*>(ui) != NULL;
}

// The "class" names of the description format and the widgets they build.
struct DescribedClass
{
    const char* name;
    GameUI* (*make)(GameUI* source);
};

const DescribedClass kDescribedClasses[] = {
    {"UIGroup", makeWidget<GamePanel>},
    {"ButtonUI", makeWidget<GameButton>},
    {"LabelUI", makeWidget<GameLabel>},
    {"GameTextBox", makeWidget<GameTextBox>},
    {"GameTextField", makeWidget<GameTextField>},
    {"GameAdjustPanel", makeWidget<GameAdjustPanel>},
    {"GameRadioPanel", makeWidget<GameRadioPanel>},
    {"ElasticUIGroup", makeWidget<GameElasticPanel>},
    {"AutoScrollStrip", makeWidget<GameScrollStrip>},
    {"GameSlidePanel", makeWidget<GameSlidePanel>},
    {"CoverView", makeWidget<CoverView>},
};

GameUI* copyCoverView(GameUI* source)
{
    return CoverView::createCopyOf(source);
}

// The classes a copy can be made of, each before the classes it derives from.
struct CopiedClass
{
    const std::type_info& type;
    bool (*is)(GameUI* ui);
    GameUI* (*make)(GameUI* source);
};

const CopiedClass kCopiedClasses[] = {
    {typeid(GameButton), isWidget<GameButton>, makeWidget<GameButton>},
    {typeid(GameLabel), isWidget<GameLabel>, makeWidget<GameLabel>},
    {typeid(GameTextBox), isWidget<GameTextBox>, makeWidget<GameTextBox>},
    {typeid(GameTextField), isWidget<GameTextField>, makeWidget<GameTextField>},
    {typeid(GameAdjustPanel), isWidget<GameAdjustPanel>, makeWidget<GameAdjustPanel>},
    {typeid(GameRadioPanel), isWidget<GameRadioPanel>, makeWidget<GameRadioPanel>},
    {typeid(GameElasticPanel), isWidget<GameElasticPanel>, makeWidget<GameElasticPanel>},
    {typeid(GameScrollStrip), isWidget<GameScrollStrip>, makeWidget<GameScrollStrip>},
    {typeid(GameSlidePanel), isWidget<GameSlidePanel>, makeWidget<GameSlidePanel>},
    {typeid(GamePanel), isWidget<GamePanel>, makeWidget<GamePanel>},
    {typeid(CoverView), isWidget<CoverView>, copyCoverView},
};

// Almost every widget is of a listed class itself: its own type finds it without trying the
// casts of every class before it. No listed class derives from one listed before it, so both
// ways find the same row.
// Within one program a class has one type object, so the first look compares addresses only;
// comparing types compares their names, which a class may have twice across libraries.
const CopiedClass* copiedClassOf(GameUI* ui)
{
    const std::type_info& type = typeid(*ui);
    for (const CopiedClass& copied : kCopiedClasses)
    {
        if (&copied.type == &type)
        {
            return &copied;
        }
    }
    for (const CopiedClass& copied : kCopiedClasses)
    {
        if (copied.type == type)
        {
            return &copied;
        }
    }
    // Reached by a widget whose own class is not listed. It takes the first row it can be cast to,
    // so a class derived from GameButton is copied as a plain GameButton. Were a base listed
    // before its derived class, the base would win here.
    for (const CopiedClass& copied : kCopiedClasses)
    {
        if (copied.is(ui))
        {
            return &copied;
        }
    }
    return NULL;
}

} // namespace

GameUI::GameUI()
    : m_pSkin(NULL)
    , m_pParentUI(NULL)
    , m_nDockType(0)
    , m_bGray(false)
    , m_bEnabled(true)
    , m_color(ccWHITE)
    , m_opacity(255)
    , m_opacityModifyRGB(false)
{}

GameUI::~GameUI()
{
    m_pParentUI = NULL;
    CC_SAFE_RELEASE(m_pSkin);
}

GameUI* GameUI::createWithFile(const char* path)
{
    return path ? GameUICache::sharedGameUICache()->createWithFile(path) : NULL;
}

// The fault text ends with this call: a caller of this overload sees a fault as a null result, the
// same as for an unknown class.
GameUI* GameUI::createUIFromJson(const Json::Value& element, GameUI* parent)
{
    std::string fault;
    return createUIFromJson(UIDescriptionReader(element, &fault), parent);
}

GameUI* GameUI::createUIFromJson(const UIDescriptionReader& element, GameUI* parent)
{
    const std::string className = element.text("class");
    GameUI* widget = NULL;
    for (const DescribedClass& described : kDescribedClasses)
    {
        if (className == described.name)
        {
            widget = described.make(NULL);
            break;
        }
    }
    if (!widget)
    {
        return NULL;
    }
    if (dynamic_cast<GamePanel*>(parent))
    {
        // Has to come before initWithJson, which takes the parent's content size as the reference
        // box; under any other parent the window is used.
        widget->setParentUI(parent);
    }
    widget->initWithJson(element.value());
    if (!widget->m_descriptionFault.empty())
    {
        // the first fault of the whole description: what was read before it had none
        *element.faultSink() = widget->m_descriptionFault;
        widget->release();
        return NULL;
    }
    widget->autorelease();
    return widget;
}

// The whole layout is read before any of it is applied, so a faulty layout leaves the box as it
// was. A fault in the skins is found later, when the box is already set, and leaves the old skin
// in place.
bool GameUI::initWithJson(const Json::Value& json)
{
    // every reading of a description starts without a fault
    m_descriptionFault.clear();
    const UIDescriptionReader element = readerOf(json);
    const UIDescriptionReader layout = element.member("layout");
    const int pointType = layout.integer("pointType");
    // each number at most what any of its uses takes (a size or a fraction of the reference
    // box), so the products below stay finite
    const float layoutX = layout.offset("layoutX");
    const float layoutY = layout.offset("layoutY");
    const int sizeType = layout.integer("sizeType");
    const float layoutW = layout.side("layoutW");
    const float layoutH = layout.side("layoutH");
    const float anchorX = layout.scale("anchorX");
    const float anchorY = layout.scale("anchorY");
    const float rotation = layout.number("rotate");
    const bool docked = layout.has("dockType");
    const int dockType = layout.integer("dockType");
    if (!element.ok())
    {
        return false;
    }
    if (docked)
    {
        m_nDockType = dockType;
    }

    // The description's anchor only places the box; the node turns about its lower left corner.
    setAnchorPoint(CCPointZero);
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    const CCSize reference = m_pParentUI ? m_pParentUI->getContentSize() : window;

    float w = 0, h = 0;
    switch (sizeType)
    {
    case 0:
        w = layoutW;
        h = layoutH;
        break;
    case 1:
        w = layoutW * reference.width;
        h = layoutH * reference.height;
        break;
    // The height follows the width just worked out: 0.5 of a 960 wide reference gives 480, and a
    // layoutH of 0.25 then gives 120. The bounds come after the switch, so the ratio applies to
    // the unbounded width.
    case 2:
        w = layoutW * reference.width;
        h = layoutH * w;
        break;
    case 3:
        h = layoutH * reference.height;
        w = layoutW * h;
        break;
    default:
        break;
    }
    w = UINumbers::boundSide(w);
    h = UINumbers::boundSide(h);
    setContentSize(CCSize(w, h));

    float x = 0, y = 0;
    switch (pointType)
    {
    case 0:
        x = layoutX;
        y = window.height - layoutY;
        break;
    // Measured from the top: with a reference 400 high, layoutY 0.25 and a box 100 high, y is 0.75
    // * 400 - 100 = 200, the lower edge of a box whose top is 100 below the reference's top. An
    // anchorY of 0.5 then lifts it by 50 to 250, which puts the box's middle on that line.
    case 1:
        x = layoutX * reference.width;
        y = (1 - layoutY) * reference.height - h;
        break;
    default:
        break;
    }
    setPosition(
        ccp(UINumbers::boundOffset(x - anchorX * w), UINumbers::boundOffset(y + anchorY * h)));
    setRotation(rotation);

    UISkin* skin = UISkin::create(element.member("skins"));
    if (!element.ok())
    {
        return false;
    }
    setUISkin(skin);
    return true;
}

bool GameUI::isEnable()
{
    return m_bEnabled && isShown(this);
}

// A null node answers true, and so does a visible node without a parent: the walk looks at the
// visible flags alone, not at whether the node is on the running scene.
bool GameUI::isShown(CCNode* node)
{
    for (; node; node = node->getParent())
    {
        if (!node->isVisible())
        {
            return false;
        }
    }
    return true;
}

// boundingBox is in the parent's coordinates, so the point is converted into the parent's space
// and not into the node's own. For a rotated node the box is the upright rectangle around it,
// corners included.
bool GameUI::isPointInBox(CCNode* node, const CCPoint& worldPoint)
{
    CCNode* parent = node->getParent();
    return parent && node->boundingBox().containsPoint(parent->convertToNodeSpace(worldPoint));
}

bool GameUI::isTouchInBox(CCNode* node, CCTouch* touch)
{
    return touch && isPointInBox(node, touch->getLocation());
}

void GameUI::setEnable(bool enabled)
{
    m_bEnabled = enabled;
}

bool GameUI::containsTouch(CCTouch* touch)
{
    return touch && isTouchInside(touch->getLocation(), true);
}

bool GameUI::isTouchInside(const CCPoint& worldPoint, bool checkClip)
{
    return isPointInBox(this, worldPoint) && (!checkClip || isClipVisible(this, worldPoint));
}

// Starts at the node itself, so a clipping panel tests its own box as well. Passing false keeps a
// panel from starting this same walk again from its own place, since the loop goes on to the
// panels above anyway.
bool GameUI::isClipVisible(CCNode* node, const CCPoint& worldPoint)
{
    for (; node; node = node->getParent())
    {
        GamePanel* panel = dynamic_cast<GamePanel*>(node);
        if (panel && panel->isClipChildren() && !panel->isTouchInside(worldPoint, false))
        {
            return false;
        }
    }
    return true;
}

void GameUI::reSize(const CCSize& size)
{
    setContentSize(size);
    if (m_pSkin)
    {
        m_pSkin->resize(size);
    }
}

UISkin* GameUI::getUISkin()
{
    return m_pSkin;
}

// The new skin is retained before the old one is released, so the same skin may be passed again:
// removeChild drops the parent's reference while the member's own still holds it.
void GameUI::setUISkin(UISkin* skin)
{
    if (m_pSkin)
    {
        removeChild(m_pSkin, false);
    }
    CC_SAFE_RETAIN(skin);
    CC_SAFE_RELEASE(m_pSkin);
    m_pSkin = skin;
    if (m_pSkin)
    {
        addChild(m_pSkin, -1);
        m_pSkin->resize(getContentSize());
    }
}

void GameUI::setUISkinByUI(GameUI* other)
{
    UISkin* skin = other ? other->getUISkin() : NULL;
    if (!skin)
    {
        return;
    }
    // The copy comes with a reference for the caller and setUISkin takes its own, so the first is
    // let go below; keeping it would leak the skin.
    UISkin* copy = (UISkin*)skin->copy();
    setUISkin(copy);
    copy->release();
}

void GameUI::setSkinAnchorPoint(const CCPoint& anchor)
{
    if (!m_pSkin)
    {
        return;
    }
    CCObject* child = NULL;
    CCARRAY_FOREACH(m_pSkin->getChildren(), child)
    {
        ((CCNode*)child)->setAnchorPoint(anchor);
    }
    m_pSkin->resize(m_pSkin->getContentSize());
}

GameUI* GameUI::getParentUI()
{
    return m_pParentUI;
}

// Kept as a bare pointer without a reference: the parent has to live for as long as this widget
// may lay itself out by it.
void GameUI::setParentUI(GameUI* parentUI)
{
    m_pParentUI = parentUI;
}

int GameUI::getDockType()
{
    return m_nDockType;
}

void GameUI::setDockType(int dockType)
{
    m_nDockType = dockType;
}

// m_bEnabled is left alone; the touches stop through setTouchEnabled. Going back from gray turns
// touches on, whatever their state was before.
void GameUI::setUIToGray(bool gray)
{
    m_bGray = gray;
    setTouchEnabled(!gray);
    setGrayPrograms(gray);
}

void GameUI::setGrayPrograms(bool gray)
{
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(
        gray ? kCCShader_PositionTextureColorgray : kCCShader_PositionTextureColor);
    if (!program)
    {
        // a node without a program could not draw at all
        CCLog("GameUI: no shader program %s",
              gray ? kCCShader_PositionTextureColorgray : kCCShader_PositionTextureColor);
        return;
    }
    CCObject* child = NULL;
    if (m_pSkin)
    {
        CCARRAY_FOREACH(m_pSkin->getChildren(), child)
        {
            ((CCNode*)child)->setShaderProgram(program);
        }
    }
    // The skin is among these children too, so it gets the program along with its drawers. Deeper
    // nodes are not visited.
    CCARRAY_FOREACH(getChildren(), child)
    {
        ((CCNode*)child)->setShaderProgram(program);
    }
}

void GameUI::setColor(const ccColor3B& color)
{
    m_color = color;
    if (m_pSkin)
    {
        m_pSkin->setColor(color);
    }
}

const ccColor3B& GameUI::getColor()
{
    return m_color;
}

GLubyte GameUI::getOpacity()
{
    return m_opacity;
}

void GameUI::setOpacity(GLubyte opacity)
{
    m_opacity = opacity;
    if (m_pSkin)
    {
        m_pSkin->setOpacity(opacity);
    }
}

void GameUI::setOpacityModifyRGB(bool value)
{
    m_opacityModifyRGB = value;
    if (m_pSkin)
    {
        m_pSkin->setOpacityModifyRGB(value);
    }
}

bool GameUI::isOpacityModifyRGB()
{
    return m_opacityModifyRGB;
}

CCObject* GameUI::copyWithZone(CCZone* zone)
{
    const CopiedClass* copied = copiedClassOf(this);
    if (!copied)
    {
        return NULL;
    }
    GameUI* copy = copied->make(this);
    copyPropertiesTo(copy);
    return copy;
}

// The size goes over before the skin, because setUISkinByUI ends in setUISkin, which lays the
// copied skin out for the target's size. The parent UI, the enable flag and the gray state are not
// carried over here.
void GameUI::copyPropertiesTo(GameUI* target)
{
    target->setAnchorPoint(getAnchorPoint());
    target->setContentSize(getContentSize());
    target->setPosition(getPosition());
    target->setDockType(m_nDockType);
    target->setRotation(getRotation());
    target->setUISkinByUI(this);
}

} // namespace QZRM
