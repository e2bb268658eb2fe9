/*
 * Scrolls copies of one picture through a rectangle and clips them to it. create() loads the
 * settings, which fix the size and speeds, lay out the tiles in a sprite batch and start the
 * scheduled update(). Each update() moves the tiles and wraps those that have left the window;
 * visit() draws them between a clip push and its pop. The two clip functions and the stack of kept
 * scissors are shared by all effects, so pushes and pops must pair up and nest.
 */
#include "services/ChartletEffect.h"

#include <vector>

#include "CCDictionary.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCGL.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCTexture2D.h"
#include "CCGrid.h"
#include "kazmath/GL/matrix.h"

USING_NS_CC;

namespace QZRM {

namespace {

// The tiles share the batch's atlas; the default capacity holds all nine with room to spare.
const unsigned int kTileCapacity = 29;

// The fallback clip, for effects drawn without the UI's clip-rect stack: each push remembers
// the scissor it found, clips to the box inside it, and the matching pop puts it back.
struct KeptScissor
{
    bool enabled;
    GLint box[4];
};

std::vector<KeptScissor>& keptScissors()
{
    static std::vector<KeptScissor> kept;
    return kept;
}

void keepScissorAndClip(const CCRect& box)
{
    KeptScissor found;
    found.enabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetIntegerv(GL_SCISSOR_BOX, found.box);
    // Pushed before the view is checked, so the matching pop finds its entry even when there is no
    // view and nothing gets clipped.
    keptScissors().push_back(found);

    CCEGLView* view = CCEGLView::existingOpenGLView();
    if (!view)
    {
        return;
    }
    // the view turns points into frame pixels; inside an enclosing clip only the overlap shows
    view->setScissorInPoints(box.origin.x, box.origin.y, box.size.width, box.size.height);
    if (found.enabled)
    {
        GLint own[4];
        glGetIntegerv(GL_SCISSOR_BOX, own);
        // The overlap is taken edge by edge, as boxes hold a corner and a size. An own box (10,
        // 10, 100, 100) inside a found box (50, 0, 100, 60) gives left 50, bottom 10, right 110
        // and top 60, so the scissor becomes (50, 10, 60, 50).
        GLint left = MAX(own[0], found.box[0]);
        GLint bottom = MAX(own[1], found.box[1]);
        GLint right = MIN(own[0] + own[2], found.box[0] + found.box[2]);
        GLint top = MIN(own[1] + own[3], found.box[1] + found.box[3]);
        // Boxes that do not meet would give a negative size, which glScissor rejects, leaving the
        // previous box in force; zero makes the clip empty instead.
        glScissor(left, bottom, MAX(0, right - left), MAX(0, top - bottom));
    }
    glEnable(GL_SCISSOR_TEST);
}

void restoreKeptScissor()
{
    // A pop without a kept entry has nothing to put back, so it just turns clipping off.
    if (keptScissors().empty())
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    KeptScissor found = keptScissors().back();
    keptScissors().pop_back();
    // The box is put back even if the test was off, so code that later enables the test without
    // setting a box finds the old one.
    glScissor(found.box[0], found.box[1], found.box[2], found.box[3]);
    if (!found.enabled)
    {
        glDisable(GL_SCISSOR_TEST);
    }
}

ChartletEffect::ClipPushFunction s_clipPush = keepScissorAndClip;
ChartletEffect::ClipPopFunction s_clipPop = restoreKeptScissor;

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

// The pair is replaced as a whole: if either is null, both fall back, since a push from one scheme
// and a pop from the other would not match. Switch only between draws, because visit() reads the
// two pointers separately.
void ChartletEffect::setClipFunctions(ClipPushFunction push, ClipPopFunction pop)
{
    if (push && pop)
    {
        s_clipPush = push;
        s_clipPop = pop;
    }
    else
    {
        s_clipPush = keepScissorAndClip;
        s_clipPop = restoreKeptScissor;
    }
}

ChartletEffect::ChartletEffect()
    : m_pBatch(NULL)
    , m_nSpeedX(1)
    , m_nSpeedY(1)
{}

ChartletEffect* ChartletEffect::create(const char* settingsFile)
{
    ChartletEffect* effect = new ChartletEffect();
    if (effect->init() && effect->initWithFile(settingsFile))
    {
        effect->autorelease();
        return effect;
    }
    delete effect;
    return NULL;
}

bool ChartletEffect::initWithFile(const char* settingsFile)
{
    // Stored before the dictionary is read, because the picture's path is resolved relative to
    // this one.
    m_strSettingsFile =
        CCFileUtils::sharedFileUtils()->fullPathFromRelativePath(settingsFile ? settingsFile : "");
    // a file that cannot be read or parsed gives an empty dictionary: every value reads as 0
    CCDictionary* settings =
        CCDictionary::createWithContentsOfFileThreadSafe(m_strSettingsFile.c_str());
    if (!settings)
    {
        settings = new CCDictionary();
    }
    if (settings->count() == 0)
    {
        CCLog("ChartletEffect: no settings in %s", m_strSettingsFile.c_str());
    }
    initWithDictionary(settings);
    // The thread-safe loader returns a dictionary the caller owns, as does the new above, so one
    // release fits both cases.
    settings->release();
    return true;
}

void ChartletEffect::initWithDictionary(CCDictionary* settings)
{
    const float width = settings->valueForKey("width")->floatValue();
    const float height = settings->valueForKey("height")->floatValue();
    const float intervalTime = settings->valueForKey("intervalTime")->floatValue();
    m_nSpeedX = settings->valueForKey("speedX")->intValue();
    m_nSpeedY = settings->valueForKey("speedY")->intValue();
    const std::string textureName = settings->valueForKey("textureFileName")->getCString();

    // The size must be set before any tile is added, since addTile() scales to it and
    // addMovingTiles() spaces by it.
    setContentSize(CCSizeMake(width, height));

    // Without its picture the effect stays an empty rectangle that draws nothing.
    if (textureName.empty())
    {
        CCLog("ChartletEffect: no picture named in %s", m_strSettingsFile.c_str());
    }
    else
    {
        const char* texturePath = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(
            textureName.c_str(), m_strSettingsFile.c_str());
        // The batch comes autoreleased and m_pBatch holds no reference of its own; addChild()
        // below is what keeps it alive.
        m_pBatch = CCSpriteBatchNode::create(texturePath, kTileCapacity);
        if (!m_pBatch)
        {
            CCLog("ChartletEffect: cannot load the picture \"%s\" of %s", textureName.c_str(),
                  m_strSettingsFile.c_str());
        }
    }
    if (m_pBatch)
    {
        addTile(0, 0);
        addMovingTiles();
        addChild(m_pBatch);
    }

    // Scheduled even without a batch; update() then returns at once.
    schedule(schedule_selector(ChartletEffect::update), intervalTime);
}

CCSprite* ChartletEffect::addTile(float x, float y)
{
    CCTexture2D* texture = m_pBatch->getTexture();
    CCSprite* tile = CCSprite::createWithTexture(texture);
    const CCSize& textureSize = texture->getContentSize();
    // every tile covers the rectangle exactly
    tile->setScaleX(textureSize.width > 0 ? getContentSize().width / textureSize.width : 0);
    tile->setScaleY(textureSize.height > 0 ? getContentSize().height / textureSize.height : 0);
    // With the anchor at the lower left corner, a tile's position is the corner that the layout
    // and the wrapping reckon with.
    tile->setAnchorPoint(CCPointZero);
    tile->setPosition(ccp(x, y));
    m_pBatch->addChild(tile);
    return tile;
}

// Behind the base tile along each moving axis two more, and with both axes moving the
// diagonal ones: taken modulo three rectangle lengths per axis they fill a 3 x 3 grid, so the
// rectangle is covered wherever the tiles have wrapped to.
void ChartletEffect::addMovingTiles()
{
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    const int sx = signOf(m_nSpeedX);
    const int sy = signOf(m_nSpeedY);
    for (int i = 1; i <= 2; ++i)
    {
        if (m_nSpeedX != 0)
        {
            addTile(-sx * i * w, 0);
        }
        if (m_nSpeedY != 0)
        {
            addTile(0, -sy * i * h);
        }
        if (m_nSpeedX != 0 && m_nSpeedY != 0)
        {
            // The diagonal tiles start ahead of the movement and wrap into place on the first
            // move. With w 100 and speedX 2, tiles at x 100 and 200 go to 102 and 202 and wrap to
            // -198 and -98, joining the columns that started at -200 and -100.
            addTile(sx * i * w, sy * i * h);
            // The pair (a, b) is (2, 1) and then (1, 2), the two diagonal cells that the equal
            // steps (1, 1) and (2, 2) leave open.
            const int a = i == 1 ? 2 : 1;
            const int b = i == 1 ? 1 : 2;
            addTile(sx * a * w, sy * b * h);
        }
    }
}

float ChartletEffect::wrapped(float position, int speed, float length)
{
    // Moving right over length 100 at speed 5, a tile at 98 reaches 103 and jumps to -197; moving
    // left, -98 becomes -103 and then 197. A tile exactly one length away stays put. One jump is
    // enough only while a move is no longer than three lengths.
    position += speed;
    if (speed > 0 && position > length)
    {
        position -= 3 * length;
    }
    else if (speed < 0 && position + length < 0)
    {
        position += 3 * length;
    }
    return position;
}

// dt is not used: each call is one fixed step, so a late or skipped call is not made up for and
// the visible speed depends on the interval.
void ChartletEffect::update(float dt)
{
    if (!m_pBatch || !m_pBatch->getChildren())
    {
        return;
    }
    const CCSize& size = getContentSize();
    CCObject* child = NULL;
    CCARRAY_FOREACH(m_pBatch->getChildren(), child)
    {
        CCNode* tile = (CCNode*)child;
        CCPoint position = tile->getPosition();
        if (m_nSpeedX != 0)
        {
            position.x = wrapped(position.x, m_nSpeedX, size.width);
        }
        if (m_nSpeedY != 0)
        {
            position.y = wrapped(position.y, m_nSpeedY, size.height);
        }
        tile->setPosition(position);
    }
}

CCRect ChartletEffect::clipBox()
{
    CCPoint origin = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    float width = getContentSize().width * getScaleX();
    float height = getContentSize().height * getScaleY();
    // a mirrored effect covers the box on the other side of its position
    if (width < 0)
    {
        // With width 100, scale -1 and position 300, the box starts at 200 and is 100 wide again,
        // as a clip box needs a positive size.
        origin.x += width;
        width = -width;
    }
    if (height < 0)
    {
        origin.y += height;
        height = -height;
    }
    return CCRectMake(origin.x, origin.y, width, height);
}

void ChartletEffect::visit()
{
    // Leaves before the matrix and the clip are pushed, so there is nothing to undo.
    if (!isVisible())
    {
        return;
    }
    kmGLPushMatrix();
    const bool gridActive = m_pGrid && m_pGrid->isActive();
    if (gridActive)
    {
        m_pGrid->beforeDraw();
        transformAncestors();
    }
    transform();

    // The clip opens after the grid's beforeDraw() and closes before its afterDraw(), so the
    // grid's own drawing is not cut to the box.
    s_clipPush(clipBox());
    unsigned int i = 0;
    if (m_pChildren && m_pChildren->count() > 0)
    {
        // The loop below stops at the first child whose z order is not negative, which works only
        // on a sorted array. The index i carries over, so the loop after draw() continues with
        // that child.
        sortAllChildren();
        ccArray* children = m_pChildren->data;
        for (; i < children->num && ((CCNode*)children->arr[i])->getZOrder() < 0; ++i)
        {
            ((CCNode*)children->arr[i])->visit();
        }
    }
    draw();
    if (m_pChildren)
    {
        ccArray* children = m_pChildren->data;
        for (; i < children->num; ++i)
        {
            ((CCNode*)children->arr[i])->visit();
        }
    }
    s_clipPop();
    m_uOrderOfArrival = 0;

    if (gridActive)
    {
        m_pGrid->afterDraw(this);
    }
    kmGLPopMatrix();
}

} // namespace QZRM
