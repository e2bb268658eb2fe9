/*
 * Turns one JSON frame into sprites and keeps them in two places: ordinary clips go into a batch
 * node and are drawn with one texture and blend function, while clips with a "white" value become
 * separate children of the frame with their own blending. Colour, opacity, clip listing and the
 * frame rectangle all work on the batch node's children, so overlays stay outside them. The batch
 * node must be initialised before clips are added, and the rectangle is stored, so it has to be
 * recomputed after the clips change. Copies and merges both go through cloneClip.
 */
#include "world/animation/ClipFrame.h"

#include <json/json.h>
#include "CCArray.h"
#include "CCFileUtils.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCZone.h"
#include "world/animation/QZSpriteBatchNode.h"

USING_NS_CC;

namespace QZRM {

namespace {

// The result is source x destination + destination x (1 - source alpha). A source of 0.8 with
// alpha 0.5 over 0.5 gives 0.4 + 0.25 = 0.65.
const ccBlendFunc kOverlayBlend = {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA};

// An absent member reads as null, and null means "not given".
bool isGiven(const Json::Value& value)
{
    return !value.isNull();
}

float realOr(const Json::Value& value, float fallback)
{
    // Null would convert to 0, and a missing "scaleX" would then shrink the clip to nothing; the
    // fallback prevents that.
    return isGiven(value) ? (float)value.asDouble() : fallback;
}

bool flagOf(const Json::Value& value)
{
    return isGiven(value) && value.asBool();
}

CCRect rectOf(const Json::Value& values)
{
    // asInt drops fractions, so 10.7 reads as 10, and missing elements read as 0.
    return CCRect((float)values[0].asInt(), (float)values[1].asInt(), (float)values[2].asInt(),
                  (float)values[3].asInt());
}

// Lowers or raises the edges of the box to take in another box.
void extend(float* minX, float* minY, float* maxX, float* maxY, const CCRect& box)
{
    *minX = MIN(*minX, box.getMinX());
    *minY = MIN(*minY, box.getMinY());
    *maxX = MAX(*maxX, box.getMaxX());
    *maxY = MAX(*maxY, box.getMaxY());
}

} // namespace

ClipFrame* ClipFrame::createWithJson(const Json::Value& frame)
{
    ClipFrame* clipFrame = new ClipFrame();
    // the frame is released whatever ends its reading, a type error included
    clipFrame->autorelease();
    if (!clipFrame->initWithJson(frame))
    {
        return NULL;
    }
    return clipFrame;
}

ClipFrame* ClipFrame::create(CCTexture2D* texture, float delay, unsigned int capacity)
{
    ClipFrame* clipFrame = new ClipFrame();
    clipFrame->autorelease();
    if (!clipFrame->m_pBatchNode->initWithTexture(texture, capacity,
                                                  QZSpriteBatchNode::kDrawModeNormal))
    {
        return NULL;
    }
    clipFrame->setDelay(delay);
    return clipFrame;
}

ClipFrame::ClipFrame()
    : m_fDelay(1.0f)
    , m_fHeight(0.0f)
    , m_color(ccWHITE)
    , m_nOpacity(255)
    , m_bOpacityModifyRGB(false)
    , m_nDrawMode(QZSpriteBatchNode::kDrawModeNormal)
    , m_pBatchNode(new QZSpriteBatchNode())
{
    m_blendFunc.src = GL_SRC_ALPHA;
    m_blendFunc.dst = GL_ONE_MINUS_SRC_ALPHA;
    // The frame holds two references to the batch node, one from new and one as its parent. The
    // destructor releases the first; the base class releases the second with the children.
    addChild(m_pBatchNode, 0, kBatchNodeTag);
}

ClipFrame::~ClipFrame()
{
    CC_SAFE_RELEASE_NULL(m_pBatchNode);
}

bool ClipFrame::initWithJson(const Json::Value& frame)
{
    const std::string imageName = frame["image_file"].asString();
    const char* fullPath =
        CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(imageName.c_str());
    // Read before the batch node is initialised, because initWithFile below takes the draw mode.
    if (isGiven(frame["buffTag"]))
    {
        m_nDrawMode = frame["buffTag"].asInt();
    }
    float delay = (float)frame["delay"].asDouble();
    if (isGiven(frame["height"]))
    {
        setHeight((float)frame["height"].asDouble());
    }
    bool cut = isGiven(frame["cutup"]) && frame["cutup"].asInt() == 1;
    setDelay(delay);

    const Json::Value& clips = frame["clips"];
    unsigned int count = clips.size();
    if (!m_pBatchNode->initWithFile(fullPath, count, m_nDrawMode))
    {
        return false;
    }
    for (unsigned int i = 0; i < count; ++i)
    {
        // The result is ignored on purpose of the loop: a clip whose sprite cannot be created is
        // left out and the frame still loads.
        addClipFromJson(clips[i], imageName, cut);
    }
    // Needs the clips in place, since the rectangle is computed from their boxes.
    updateFrameRect();
    return true;
}

bool ClipFrame::addClipFromJson(const Json::Value& clip, const std::string& imageName, bool cut)
{
    CCSprite* sprite = createClipSprite(clip, imageName, cut);
    if (!sprite)
    {
        return false;
    }
    sprite->setCutFrame(cut);
    if (sprite->getWhite() != 0)
    {
        // A batch draws its children with one blend function, so a clip with a different one has
        // to sit outside it. At z order -1 it is drawn before the batch node, which is at 0.
        sprite->setBlendFunc(kOverlayBlend);
        addChild(sprite, -1, kOverlayTag);
    }
    else
    {
        m_pBatchNode->addChild(sprite, sprite->getZOrder(), sprite->getTag());
    }
    return true;
}

CCSprite* ClipFrame::createClipSprite(const Json::Value& clip, const std::string& imageName,
                                      bool cut)
{
    int zOrder = clip["zorder"].asInt();
    float scaleX = realOr(clip["scaleX"], 1.0f);
    float scaleY = realOr(clip["scaleY"], 1.0f);
    float rotation = realOr(clip["rotate"], 0.0f);
    // Only the low 8 bits count, so 300 becomes 44; a missing value means fully opaque.
    GLubyte opacity = isGiven(clip["opacity"]) ? (GLubyte)(clip["opacity"].asUInt() & 0xFF) : 255;
    bool flipX = flagOf(clip["flipX"]);
    bool flipY = flagOf(clip["flipY"]);
    int white = clip["white"].asInt();
    int x = clip["x"].asInt();
    int y = clip["y"].asInt();
    const Json::Value& rectValues = clip["rect"];
    CCRect rect = rectOf(rectValues);
    int width = rectValues[2].asInt();
    int height = rectValues[3].asInt();

    // the cut flag is in force when the texture coordinates are first computed
    CCSprite* sprite = CCSprite::create(imageName.c_str(), rect, cut);
    if (!sprite)
    {
        return NULL;
    }
    // Only records the value, as the sprite has no parent yet; addClipFromJson passes it on to
    // addChild.
    sprite->_setZOrder(zOrder);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    sprite->setRotation(rotation);
    sprite->setOpacity(opacity);
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    sprite->setWhite(white);

    // the centre of an odd-sized clip falls between two pixels: the clip keeps its pixels
    // on whole coordinates
    float px = (width % 2 != 0) ? x + 0.5f : (float)x;
    // With x 4 and width 15 the centre is at 4.5; with y 10 and height 9 it is at 9.5. Even sizes
    // keep x and y unchanged.
    float py = (height % 2 != 0) ? y - 0.5f : (float)y;
    // A given offset replaces the coordinate instead of adding to it: width 40 with "offX" 0.5
    // gives 20, whatever "x" says.
    if (isGiven(clip["offX"]))
    {
        px = (float)(width * clip["offX"].asDouble());
    }
    if (isGiven(clip["offY"]))
    {
        py = (float)(height * clip["offY"].asDouble());
    }
    sprite->setPosition(CCPoint(px, py));
    return sprite;
}

void ClipFrame::setColor(const ccColor3B& color)
{
    // CFSprite::draw sets the colour on every draw, so an unchanged one returns before walking the
    // clips.
    if (color.r == m_color.r && color.g == m_color.g && color.b == m_color.b)
    {
        return;
    }
    CCObject* child = NULL;
    CCARRAY_FOREACH(m_pBatchNode->getChildren(), child)
    {
        dynamic_cast<CCRGBAProtocol*>(child)->setColor(color);
    }
    m_color = color;
}

const ccColor3B& ClipFrame::getColor(void)
{
    return m_color;
}

GLubyte ClipFrame::getOpacity(void)
{
    return m_nOpacity;
}

void ClipFrame::setOpacity(GLubyte opacity)
{
    if (opacity == m_nOpacity)
    {
        return;
    }
    CCObject* child = NULL;
    CCARRAY_FOREACH(m_pBatchNode->getChildren(), child)
    {
        // Replaces each clip's own opacity and does not scale it: a clip read with 128 is at 200
        // after setOpacity(200).
        dynamic_cast<CCRGBAProtocol*>(child)->setOpacity(opacity);
    }
    m_nOpacity = opacity;
}

void ClipFrame::setOpacityModifyRGB(bool bValue)
{
    CCObject* child = NULL;
    CCARRAY_FOREACH(m_pBatchNode->getChildren(), child)
    {
        dynamic_cast<CCRGBAProtocol*>(child)->setOpacityModifyRGB(bValue);
    }
    m_bOpacityModifyRGB = bValue;
}

bool ClipFrame::isOpacityModifyRGB(void)
{
    return m_bOpacityModifyRGB;
}

CCArray* ClipFrame::getClips()
{
    return m_pBatchNode ? m_pBatchNode->getChildren() : NULL;
}

void ClipFrame::setBlendFunc(GLenum src, GLenum dst)
{
    if (!m_pBatchNode)
    {
        return;
    }
    ccBlendFunc current = m_pBatchNode->getBlendFunc();
    // Touches the batch node only on a real change, as sprites call this on every draw.
    if (current.src != src || current.dst != dst)
    {
        ccBlendFunc blend = {src, dst};
        m_pBatchNode->setBlendFunc(blend);
    }
}

ccBlendFunc ClipFrame::getBlendFunc()
{
    return m_pBatchNode ? m_pBatchNode->getBlendFunc() : m_blendFunc;
}

void ClipFrame::updateFrameRect()
{
    CCArray* clips = getClips();
    // Without batched clips there is no first box to start from, so the rectangle becomes zero.
    if (!clips || clips->count() == 0)
    {
        m_frameRect = CCRectZero;
        return;
    }
    // the first clip's box is the start, so frames anywhere (also far from the origin) get
    // their own box
    CCRect first = ((CCNode*)clips->objectAtIndex(0))->boundingBox();
    float minX = first.getMinX(), minY = first.getMinY(), maxX = first.getMaxX(),
          maxY = first.getMaxY();
    CCObject* child = NULL;
    CCARRAY_FOREACH(clips, child)
    {
        extend(&minX, &minY, &maxX, &maxY, ((CCNode*)child)->boundingBox());
    }
    // Boxes (0, 0, 10, 10) and (5, -5, 10, 20) span x 0 to 15 and y -5 to 15, which gives (0, -5,
    // 15, 20).
    m_frameRect = CCRect(minX, minY, maxX - minX, maxY - minY);
}

CCSprite* ClipFrame::cloneClip(CCSprite* clip)
{
    // Shares the source's texture and copies only the properties set below; the copy has no
    // parent, and null comes back when the sprite cannot be created.
    CCSprite* copy = CCSprite::createWithTexture(clip->getTexture(), clip->getTextureRect());
    if (!copy)
    {
        return NULL;
    }
    copy->_setZOrder(clip->getZOrder());
    copy->setPosition(clip->getPosition());
    copy->setScaleX(clip->getScaleX());
    copy->setScaleY(clip->getScaleY());
    copy->setRotation(clip->getRotation());
    copy->setOpacity(clip->getOpacity());
    copy->setFlipX(clip->isFlipX());
    copy->setFlipY(clip->isFlipY());
    copy->setBlendFunc(clip->getBlendFunc());
    return copy;
}

void ClipFrame::addClipCopies(CCArray* clips)
{
    CCObject* clip = NULL;
    CCARRAY_FOREACH(clips, clip)
    {
        // Each copy carries its source's texture, so clips from different images can meet in one
        // frame.
        CCSprite* copy = cloneClip((CCSprite*)clip);
        if (copy)
        {
            addChild(copy, copy->getZOrder(), copy->getTag());
        }
    }
}

CCObject* ClipFrame::copyWithZone(CCZone* pZone)
{
    // Without a zone object the copy is new and not autoreleased, so the caller owns its
    // reference.
    ClipFrame* copy =
        (pZone && pZone->m_pCopyObject) ? (ClipFrame*)pZone->m_pCopyObject : new ClipFrame();
    copy->m_pBatchNode->initWithTexture(m_pBatchNode->getTexture(), kDefaultSpriteBatchCapacity,
                                        QZSpriteBatchNode::kDrawModeNormal);
    copy->m_fDelay = m_fDelay;
    copy->m_fHeight = m_fHeight;
    copy->m_frameRect = m_frameRect;
    // The batch node was just initialised in the normal mode, so the source's shader and blend
    // function must be put on afterwards to keep its look.
    copy->m_pBatchNode->setShaderProgram(m_pBatchNode->getShaderProgram());
    copy->m_pBatchNode->setBlendFunc(m_pBatchNode->getBlendFunc());

    CCObject* clip = NULL;
    CCARRAY_FOREACH(m_pBatchNode->getChildren(), clip)
    {
        CCSprite* clone = cloneClip((CCSprite*)clip);
        if (clone)
        {
            // This form of addChild uses the z order already stored in the child, which cloneClip
            // set from the source.
            copy->m_pBatchNode->addChild(clone);
        }
    }
    // The overlay is not among the batch node's children, so the loop above misses it and it is
    // fetched by its tag.
    CCSprite* overlay = dynamic_cast<CCSprite*>(getChildByTag(kOverlayTag));
    if (overlay)
    {
        CCSprite* clone = cloneClip(overlay);
        if (clone)
        {
            copy->addChild(clone, -1, kOverlayTag);
        }
    }
    return copy;
}

} // namespace QZRM
