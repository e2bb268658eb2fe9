/*
 * Builds a widget's background from a JSON list of pictures and fits it to the widget's size. Each
 * usable entry becomes a drawer, a child node that knows its own layout rule; entries of an
 * unknown class or layout are skipped, while a fault in the description refuses the whole skin.
 * Drawers get their final place and scale only when resize hands them the skin's size, so it has
 * to follow creation. Colour and opacity settings are remembered by the skin and passed on to its
 * drawers. Copies are built drawer by drawer and share the textures.
 */
#include "ui/UISkin.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "CCSpriteBatchNode.h"
#include "CCTexture2D.h"
#include "ui/UINumbers.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace QZRM {

// -- ImageDrawer

UISkin::ImageDrawer::ImageDrawer()
    : m_layout(kDocked)
    , m_drawPoint(CCPointZero)
    , m_cropRect(CCRectZero)
    , m_dock(0)
    , m_percentW(0)
    , m_percentH(0)
{}

// Returns null both for a file that does not load and for an empty picture, so resize can divide
// by the picture's sides.
UISkin::ImageDrawer* UISkin::ImageDrawer::create(const char* file)
{
    ImageDrawer* drawer = new ImageDrawer();
    // a picture without area could only be scaled to infinity
    if (drawer->initWithFile(file) && drawer->getContentSize().width > 0 &&
        drawer->getContentSize().height > 0)
    {
        drawer->autorelease();
        return drawer;
    }
    delete drawer;
    return NULL;
}

void UISkin::ImageDrawer::resize(const CCSize& skinSize)
{
    // The content size ignores the node's scale, so repeated resizes start from the picture's own
    // size and do not add up.
    const CCSize& picture = getContentSize();
    if (picture.width <= 0 || picture.height <= 0)
    {
        return;
    }
    switch (m_layout)
    {
    case kStretched:
        // A picture 50 wide in a skin 200 wide gets scale 4.
        setScaleX(skinSize.width / picture.width);
        setScaleY(skinSize.height / picture.height);
        // Puts the anchor at the same fraction of the skin as of the picture, so the scaled
        // picture covers the skin exactly with any anchor.
        setPosition(ccp(getAnchorPoint().x * skinSize.width, getAnchorPoint().y * skinSize.height));
        break;
    case kPercentage:
        // The percentages are fractions: 0.5 of a skin 200 wide is 100, which scales a picture 50
        // wide by 2.
        setScaleX(skinSize.width * m_percentW / picture.width);
        setScaleY(skinSize.height * m_percentH / picture.height);
        dockInside(skinSize);
        break;
    case kDocked:
        dockInside(skinSize);
        break;
    default:
        // a cropped picture stays unscaled where it is
        break;
    }
}

// The dock packs two choices: the low two bits place the picture horizontally, the bits above them
// vertically. Dock 6 gives 6 & 3 = 2, the horizontal centre, and 6 >> 2 = 1, the top edge. A 0 in
// either half takes that coordinate from the draw point instead.
void UISkin::ImageDrawer::dockInside(const CCSize& skinSize)
{
    float x = 0, anchorX = 0;
    switch (m_dock & 3)
    {
    case 0:
        x = m_drawPoint.x;
        break;
    case 1:
        x = 0;
        break;
    case 2:
        x = skinSize.width * 0.5f;
        anchorX = 0.5f;
        break;
    case 3:
        x = skinSize.width;
        anchorX = 1;
        break;
    }
    float y = 0, anchorY = 0;
    switch (m_dock >> 2)
    {
    case 0:
        y = m_drawPoint.y;
        break;
    case 1:
        y = skinSize.height;
        anchorY = 1;
        break;
    case 2:
        y = skinSize.height * 0.5f;
        anchorY = 0.5f;
        break;
    default:
        y = 0;
        break;
    }
    // a skin may be resized to whatever size a script gives its widget
    setPosition(ccp((int)UINumbers::boundOffset(x), (int)UINumbers::boundOffset(y)));
    // The anchor matches the docked edge, so the picture grows inward from it: at the right edge
    // anchor x is 1 and the picture ends at the skin's border.
    setAnchorPoint(ccp(anchorX, anchorY));
}

bool UISkin::ImageDrawer::cropCentre(float width, float height)
{
    const CCSize picture = getContentSize();
    // A crop larger than the picture shrinks to it and a negative one becomes 0, which the next
    // test refuses.
    width = std::min(std::max(width, 0.0f), picture.width);
    height = std::min(std::max(height, 0.0f), picture.height);
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    // Equal margins on both sides: 40 x 20 cut from 100 x 80 starts at (30, 30).
    m_cropRect =
        CCRect((picture.width - width) * 0.5f, (picture.height - height) * 0.5f, width, height);
    setTextureRect(m_cropRect);
    return true;
}

// The caller owns the one reference of the returned copy, which is not autoreleased.
CCObject* UISkin::ImageDrawer::copyWithZone(CCZone* zone)
{
    ImageDrawer* copy = new ImageDrawer();
    CCTexture2D* texture = getTexture();
    CCRect whole = CCRectZero;
    if (texture)
    {
        whole.size = texture->getContentSize();
    }
    copy->initWithTexture(texture, whole);
    // A zero rectangle means that cropCentre never succeeded, and the copy shows the whole
    // texture.
    if (!m_cropRect.equals(CCRectZero))
    {
        copy->m_cropRect = m_cropRect;
        copy->setTextureRect(m_cropRect);
    }
    copy->m_layout = m_layout;
    copy->m_drawPoint = m_drawPoint;
    copy->m_percentW = m_percentW;
    copy->m_percentH = m_percentH;
    copy->m_dock = m_dock;
    copy->setAnchorPoint(getAnchorPoint());
    copy->setScaleX(getScaleX());
    copy->setScaleY(getScaleY());
    return copy;
}

// -- NinePatchDrawer

UISkin::NinePatchDrawer* UISkin::NinePatchDrawer::create(const char* file, const CCRect& rect,
                                                         const CCRect& capInsets)
{
    NinePatchDrawer* drawer = new NinePatchDrawer();
    if (drawer->initWithFile(file, rect, capInsets))
    {
        drawer->autorelease();
        return drawer;
    }
    delete drawer;
    return NULL;
}

void UISkin::NinePatchDrawer::resize(const CCSize& skinSize)
{
    // The drawers built from a description have anchor (0, 0) and so sit at the skin's lower left
    // corner.
    setPosition(ccp(getAnchorPoint().x * skinSize.width, getAnchorPoint().y * skinSize.height));
    // Sets a size, not a scale: the corners keep their measure and only the parts between them
    // stretch.
    setPreferredSize(skinSize);
}

void UISkin::NinePatchDrawer::setShaderProgram(CCGLProgram* program)
{
    CCScale9Sprite::setShaderProgram(program);
    // The patches are drawn by this batch node with its own program, so setting the sprite's alone
    // would change nothing visible.
    if (m_scale9Image)
    {
        m_scale9Image->setShaderProgram(program);
    }
}

CCObject* UISkin::NinePatchDrawer::copyWithZone(CCZone* zone)
{
    NinePatchDrawer* copy = new NinePatchDrawer();
    CCTexture2D* texture = m_scale9Image ? m_scale9Image->getTexture() : NULL;
    // the copy owns its batch node from the start: the autorelease pool need not hear of it
    CCSpriteBatchNode* batch = texture ? new CCSpriteBatchNode() : NULL;
    // Room for nine quads, one for each patch of the 3 x 3 grid.
    if (batch && !batch->initWithTexture(texture, 9))
    {
        CC_SAFE_RELEASE_NULL(batch);
    }
    copy->initWithBatchNode(batch, m_spriteRect, m_capInsets, this);
    CC_SAFE_RELEASE(batch);
    // the description's drawers sit by their lower left corner, not by the nine-patch's centre
    copy->setAnchorPoint(getAnchorPoint());
    return copy;
}

// -- UISkin

UISkin::UISkin()
    : m_color(ccWHITE)
    , m_opacity(255)
    , m_opacityModifyRGB(false)
{}

UISkin* UISkin::create(const UIDescriptionReader& skins)
{
    UISkin* skin = new UISkin();
    if (skin->initWithJson(skins))
    {
        skin->autorelease();
        return skin;
    }
    delete skin;
    return NULL;
}

UISkin* UISkin::create(const Json::Value& skins)
{
    // The reason for a fault ends with this call; the caller sees only null.
    std::string fault;
    return create(UIDescriptionReader(skins, &fault));
}

bool UISkin::initWithJson(const UIDescriptionReader& skins)
{
    // An empty list is refused, but a list whose entries are all skipped still gives a skin, one
    // without drawers.
    if (!skins.isArray() || skins.size() < 1)
    {
        return false;
    }
    for (unsigned int i = 0; i < skins.size(); ++i)
    {
        CCNode* drawer = drawerFromJson(skins.item(i));
        // A null drawer alone does not tell a skipped entry from a broken one. The readers share
        // one fault, so asking the list's reader also covers the entry's reads.
        if (!skins.ok())
        {
            return false;
        }
        if (drawer)
        {
            // Entries keep their order, so a later picture draws over an earlier one.
            addChild(drawer);
        }
    }
    return true;
}

CCNode* UISkin::drawerFromJson(const UIDescriptionReader& entry)
{
    if (entry.text("class") != "DrawImage")
    {
        return NULL;
    }
    const std::string image = entry.text("image");
    const signed char layout = (signed char)entry.integer("imageLayout");
    // Asked before a picture is loaded, since after a fault the values read are only defaults.
    if (!entry.ok())
    {
        return NULL;
    }
    switch (layout)
    {
    case ImageDrawer::kDocked:
    case ImageDrawer::kPercentage:
    {
        ImageDrawer* drawer = ImageDrawer::create(image.c_str());
        if (!drawer)
        {
            return NULL;
        }
        drawer->setLayout(layout);
        const int drawX = entry.wholeOffset("drawX");
        const int drawY = entry.wholeOffset("drawY");
        const signed char dock = (signed char)entry.integer("dock");
        const bool percentage = layout == ImageDrawer::kPercentage;
        // Read for the percentage layout only, so a bad percentW in a docked entry is no fault.
        const float percentW = percentage ? entry.scale("percentW") : 0;
        const float percentH = percentage ? entry.scale("percentH") : 0;
        // One test covers all the reads above, because the first fault stays. The drawer is
        // autoreleased, so leaving it here leaks nothing.
        if (!entry.ok())
        {
            return NULL;
        }
        drawer->setDrawPoint(ccp(drawX, drawY));
        drawer->setDock(dock);
        if (percentage)
        {
            drawer->setPercentW(percentW);
            drawer->setPercentH(percentH);
        }
        return drawer;
    }
    case ImageDrawer::kStretched:
    {
        ImageDrawer* drawer = ImageDrawer::create(image.c_str());
        if (drawer)
        {
            drawer->setLayout(layout);
            drawer->setAnchorPoint(CCPointZero);
        }
        return drawer;
    }
    case ImageDrawer::kNinePatch:
        return ninePatchDrawerOf(entry, image);
    case ImageDrawer::kCropped:
        return croppedDrawerOf(entry, image);
    default:
        return NULL;
    }
}

CCNode* UISkin::ninePatchDrawerOf(const UIDescriptionReader& entry, const std::string& image)
{
    const UIDescriptionReader cut = entry.member("cutRect");
    // The four numbers are edges, while CCRect wants an origin and a size: 10, 12, 30, 40 become
    // origin (10, 12), width 20 and height 28. A missing cutRect reads as four zeros.
    const int left = cut.item(0).asInteger(), top = cut.item(1).asInteger(),
              right = cut.item(2).asInteger(), bottom = cut.item(3).asInteger();
    if (!entry.ok())
    {
        return NULL;
    }
    // The edges are subtracted as floats because the difference of two extreme integers could
    // overflow. The zero rectangle stands for the whole picture.
    NinePatchDrawer* drawer = NinePatchDrawer::create(
        image.c_str(), CCRectZero,
        CCRect(left, top, (float)right - (float)left, (float)bottom - (float)top));
    if (drawer)
    {
        drawer->setAnchorPoint(CCPointZero);
    }
    return drawer;
}

CCNode* UISkin::croppedDrawerOf(const UIDescriptionReader& entry, const std::string& image)
{
    const UIDescriptionReader crop = entry.member("cropSize");
    // A missing or differently typed cropSize skips the entry without a fault; items that are no
    // integers are a fault.
    if (!crop.isArray())
    {
        return NULL;
    }
    ImageDrawer* drawer = ImageDrawer::create(image.c_str());
    if (!drawer)
    {
        return NULL;
    }
    drawer->setLayout(ImageDrawer::kCropped);
    const int width = crop.item(0).asInteger();
    const int height = crop.item(1).asInteger();
    if (!entry.ok())
    {
        return NULL;
    }
    if (!drawer->cropCentre(width, height))
    {
        CCLog("skin image %s: crop size %d x %d leaves nothing to show", image.c_str(), width,
              height);
        return NULL;
    }
    drawer->setAnchorPoint(CCPointZero);
    return drawer;
}

// A skin's children are its own two kinds of drawer: their type says which without the search
// a cast makes through a drawer's several bases.
template <class Target>
static Target* drawerAs(CCObject* child)
{
    if (!child)
    {
        return NULL;
    }
    // typeid gives the exact class, so the static casts below are valid only on equality; a child
    // of any other class takes the dynamic_cast.
    const std::type_info& type = typeid(*child);
    if (type == typeid(UISkin::NinePatchDrawer))
    {
        return static_cast<UISkin::NinePatchDrawer*>(child);
    }
    if (type == typeid(UISkin::ImageDrawer))
    {
        return static_cast<UISkin::ImageDrawer*>(child);
    }
    return dynamic_cast<Target*>(child);
}

void UISkin::resize(const CCSize& size)
{
    CCObject* child = NULL;
    // The child list may still be null here; the macro then runs no iteration.
    CCARRAY_FOREACH(getChildren(), child)
    {
        // Children that are no drawers keep their size and place.
        if (SkinDrawer* drawer = drawerAs<SkinDrawer>(child))
        {
            drawer->resize(size);
        }
    }
    setContentSize(size);
}

// Hands a colour setting to every drawer that takes colours.
template <typename Setting>
static void passToDrawers(CCArray* drawers, Setting setting)
{
    CCObject* child = NULL;
    CCARRAY_FOREACH(drawers, child)
    {
        // A drawer without the colour interface is passed over.
        if (CCRGBAProtocol* drawer = dynamic_cast<CCRGBAProtocol*>(child))
        {
            setting(drawer);
        }
    }
}

void UISkin::setColor(const ccColor3B& color)
{
    // Kept here so that getColor can answer even when the skin has no drawers. Only the present
    // drawers get the colour, not one added later.
    m_color = color;
    passToDrawers(getChildren(), [&](CCRGBAProtocol* drawer) { drawer->setColor(color); });
}

const ccColor3B& UISkin::getColor()
{
    return m_color;
}

GLubyte UISkin::getOpacity()
{
    return m_opacity;
}

void UISkin::setOpacity(GLubyte opacity)
{
    m_opacity = opacity;
    passToDrawers(getChildren(), [&](CCRGBAProtocol* drawer) { drawer->setOpacity(opacity); });
}

void UISkin::setOpacityModifyRGB(bool value)
{
    m_opacityModifyRGB = value;
    passToDrawers(getChildren(),
                  [&](CCRGBAProtocol* drawer) { drawer->setOpacityModifyRGB(value); });
}

bool UISkin::isOpacityModifyRGB()
{
    return m_opacityModifyRGB;
}

CCObject* UISkin::copyWithZone(CCZone* zone)
{
    UISkin* copy = new UISkin();
    CCObject* child = NULL;
    CCARRAY_FOREACH(getChildren(), child)
    {
        // copy() hands over a reference and addChild takes another, so the first is dropped below
        // and the new skin remains the owner.
        CCNode* drawerCopy = drawerAs<CCNode>(child->copy());
        if (drawerCopy)
        {
            copy->addChild(drawerCopy);
            drawerCopy->release();
        }
    }
    // The content size is not carried over, so the copy needs a resize of its own.
    return copy;
}

} // namespace QZRM
