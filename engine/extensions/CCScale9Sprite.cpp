/*
 * Shows an image as a grid of nine patches, so it can be resized while its corners keep their size
 * and its edges stretch along one axis. The init and create variants that are given an image end
 * in cutPatches, which divides the image rectangle by the cap insets and fills a batch node with
 * nine sprites. Changing the size or the patches just marks the layout as stale, and the next
 * visit calls updatePositions before drawing. Changing the insets or the frame cuts all nine
 * patches anew. Colour and opacity are kept in the sprite itself and passed on to the patches, so
 * they can be restored after a new cut.
 */
#include "CCScale9Sprite.h"

#include "CCArray.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCPointExtension.h"

NS_CC_EXT_BEGIN

namespace {

// Tags of the patches inside the batch node.
enum Positions {
    pCentre = 0,
    pTop,
    pLeft,
    pRight,
    pBottom,
    pTopRight,
    pTopLeft,
    pBottomRight,
    pBottomLeft
};

// The patches are nine fixed slots; the same batch holds exactly them.
const unsigned int kPatchCount = 9;

bool isZeroRect(const CCRect& rect)
{
    return rect.equals(CCRectZero);
}

// A stretch factor; a patch with no extent along the axis has nothing to stretch.
float stretchFactor(float wanted, float patchExtent)
{
    return patchExtent != 0.0f ? wanted / patchExtent : 0.0f;
}

} // namespace

CCScale9Sprite::CCScale9Sprite()
    : m_insetLeft(0)
    , m_insetTop(0)
    , m_insetRight(0)
    , m_insetBottom(0)
    , m_bSpritesGenerated(false)
    , m_bSpriteFrameRotated(false)
    , m_positionsAreDirty(false)
    , m_scale9Image(NULL)
    , _topLeft(NULL)
    , _top(NULL)
    , _topRight(NULL)
    , _left(NULL)
    , _centre(NULL)
    , _right(NULL)
    , _bottomLeft(NULL)
    , _bottom(NULL)
    , _bottomRight(NULL)
    , m_bIsOpacityModifyRGB(false)
    , m_cOpacity(255)
    , m_tColor(ccWHITE)
{}

// Each patch is held twice, by the batch as its child and by the member through the reference from
// new. The members' references are dropped here.
CCScale9Sprite::~CCScale9Sprite()
{
    CC_SAFE_RELEASE(_topLeft);
    CC_SAFE_RELEASE(_top);
    CC_SAFE_RELEASE(_topRight);
    CC_SAFE_RELEASE(_left);
    CC_SAFE_RELEASE(_centre);
    CC_SAFE_RELEASE(_right);
    CC_SAFE_RELEASE(_bottomLeft);
    CC_SAFE_RELEASE(_bottom);
    CC_SAFE_RELEASE(_bottomRight);
    CC_SAFE_RELEASE(m_scale9Image);
}

// Gives an empty but usable sprite with no batch and no patches; setSpriteFrame can supply an
// image later.
bool CCScale9Sprite::init()
{
    return initWithBatchNode(NULL, CCRectZero, CCRectZero);
}

bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, CCRect capInsets)
{
    return initWithBatchNode(batchnode, rect, false, capInsets);
}

// A NULL batch counts as success and leaves the sprite empty, which init relies on. A batch that
// cannot be cut makes it fail before the anchor point is touched.
bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated,
                                       CCRect capInsets)
{
    if (batchnode && !updateWithBatchNode(batchnode, rect, rotated, capInsets))
        return false;
    placeByCentre();
    return true;
}

// For an image that is not rotated, where another nine-patch may already show the same pieces; its
// patches then serve as patterns for the texture coordinates.
bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, CCRect capInsets,
                                       CCScale9Sprite* model)
{
    if (batchnode && !cutPatches(batchnode, rect, false, capInsets, model))
        return false;
    placeByCentre();
    return true;
}

void CCScale9Sprite::placeByCentre()
{
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_positionsAreDirty = true;
}

// Row 0 is the top and column 0 the left. The patch stays owned by this sprite, and the result is
// NULL outside the 3 x 3 grid or before an image was cut.
CCSprite* CCScale9Sprite::getPatch(int row, int column) const
{
    CCSprite* const patches[3][3] = {
        {_topLeft, _top, _topRight},
        {_left, _centre, _right},
        {_bottomLeft, _bottom, _bottomRight},
    };
    if (row < 0 || row > 2 || column < 0 || column > 2)
        return NULL;
    return patches[row][column];
}

// Replaces the image of a sprite already in use. Unlike the init methods it leaves the anchor
// point alone.
bool CCScale9Sprite::updateWithBatchNode(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated,
                                         CCRect capInsets)
{
    return cutPatches(batchnode, rect, rotated, capInsets, NULL);
}

// A patch of the texture's piece, taking the texture coordinates of the model's patch when that
// shows the same piece.
static void initPatch(CCSprite* patch, CCTexture2D* texture, const CCRect& piece, bool rotated,
                      CCSprite* modelPatch)
{
    // Texture, rectangle and rotation must all agree, since the texture coordinates depend on each
    // of them.
    if (modelPatch && modelPatch->getTexture() == texture &&
        modelPatch->getTextureRect().equals(piece) && modelPatch->isTextureRectRotated() == rotated)
    {
        patch->initWithTextureRectOf(modelPatch);
        return;
    }
    patch->initWithTexture(texture, piece, rotated);
}

// Replaces all nine patches with pieces of rect. The content size and the preferred size are reset
// to the size of rect, so a caller that wants to keep its size must set it again afterwards.
bool CCScale9Sprite::cutPatches(CCSpriteBatchNode* batchnode, CCRect rect, bool rotated,
                                CCRect capInsets, CCScale9Sprite* model)
{
    // Checked before anything is changed, so a refused batch leaves the present image as it was.
    if (!batchnode || !batchnode->getTexture())
        return false;
    // A batch node that already draws another nine-patch cannot take a second set of patches:
    // this one gets its own batch on the same texture.
    if (batchnode->getParent() && batchnode->getParent() != this)
        batchnode = CCSpriteBatchNode::createWithTexture(batchnode->getTexture(), kPatchCount);

    GLubyte opacity = getOpacity();
    ccColor3B color = getColor();

    // Drop the old patches; they may belong to another image.
    CCSprite** patches[kPatchCount] = {&_centre,   &_top,     &_left,        &_right,     &_bottom,
                                       &_topRight, &_topLeft, &_bottomRight, &_bottomLeft};
    for (CCSprite** patch : patches)
    {
        // The batch lets go of the patch first, while the member's reference still keeps it alive;
        // that reference is then released and the pointer cleared.
        if (*patch)
            (*patch)->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(*patch);
    }

    // setCapInsets passes in the batch already in use, which then stays in place as a child. A
    // different one replaces it and is retained, as the factory methods leave no lasting
    // reference.
    if (m_scale9Image != batchnode)
    {
        if (m_scale9Image)
            removeChild(m_scale9Image, true);
        CC_SAFE_RELEASE(m_scale9Image);
        m_scale9Image = batchnode;
        m_scale9Image->retain();
    }
    // Also clears out whatever children a batch supplied by the caller had, so that the nine
    // patches are its sole content.
    m_scale9Image->removeAllChildrenWithCleanup(true);

    // Kept as the caller gave it, for getCapInsets. m_capInsetsInternal holds the rectangle really
    // used, after zero insets were replaced.
    m_capInsets = capInsets;
    m_bSpriteFrameRotated = rotated;

    // The zero rectangle means the whole texture.
    if (isZeroRect(rect))
    {
        CCSize textureSize = m_scale9Image->getTexture()->getContentSize();
        rect = CCRectMake(0, 0, textureSize.width, textureSize.height);
    }

    // Stored after the zero rectangle was resolved, so later cuts with other insets work on the
    // same area of the texture.
    m_spriteRect = rect;
    m_originalSize = rect.size;
    m_preferredSize = m_originalSize;
    m_capInsetsInternal = capInsets;

    float w = rect.size.width;
    float h = rect.size.height;

    // The zero cap insets mean "the middle third" both ways.
    if (isZeroRect(m_capInsetsInternal))
        m_capInsetsInternal = CCRectMake(w / 3, h / 3, w / 3, h / 3);

    // The insets rectangle is the centre patch, not four margins. For a 60 x 30 image with zero
    // insets it is (20, 10, 20, 10), which gives columns of 20, 20, 20 and rows of 10, 10, 10. It
    // has to lie inside the image, otherwise the right or bottom extent comes out negative.
    float leftW = m_capInsetsInternal.origin.x;
    float centerW = m_capInsetsInternal.size.width;
    float rightW = w - (leftW + centerW);
    float topH = m_capInsetsInternal.origin.y;
    float centerH = m_capInsetsInternal.size.height;
    float bottomH = h - (topH + centerH);

    // Columns and rows of the grid, in the sprite rectangle's own coordinates (top-left origin).
    const float columnX[3] = {0, leftW, leftW + centerW};
    const float columnW[3] = {leftW, centerW, rightW};
    const float rowY[3] = {0, topH, topH + centerH};
    const float rowH[3] = {topH, centerH, bottomH};
    // This table, the tags below and getPatch must share one layout, because the same row and
    // column index all three.
    CCSprite** grid[3][3] = {
        {&_topLeft, &_top, &_topRight},
        {&_left, &_centre, &_right},
        {&_bottomLeft, &_bottom, &_bottomRight},
    };
    const int tags[3][3] = {
        {pTopLeft, pTop, pTopRight},
        {pLeft, pCentre, pRight},
        {pBottomLeft, pBottom, pBottomRight},
    };

    CCTexture2D* texture = m_scale9Image->getTexture();
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            CCRect piece;
            // With a height of 30 and rows of 10, the top row of a rotated image starts 30 - 0 -
            // 10 = 20 to the right of the origin and the bottom row at 30 - 20 - 10 = 0. The
            // piece's width and height are given as in the upright image; the rotated flag passed
            // to the sprite accounts for the turn.
            if (rotated)
            {
                // The image lies turned a quarter clockwise in the texture: a column of the image
                // runs down the texture, a row runs leftwards from the image's bottom.
                piece = CCRectMake(rect.origin.x + h - rowY[row] - rowH[row],
                                   rect.origin.y + columnX[column], columnW[column], rowH[row]);
            }
            else
            {
                piece = CCRectMake(rect.origin.x + columnX[column], rect.origin.y + rowY[row],
                                   columnW[column], rowH[row]);
            }
            // The reference from new is not released here: it belongs to the member that receives
            // the sprite below, and the batch takes its own in addChild.
            CCSprite* sprite = new CCSprite();
            initPatch(sprite, texture, piece, rotated, model ? model->getPatch(row, column) : NULL);
            m_scale9Image->addChild(sprite, 0, tags[row][column]);
            *grid[row][column] = sprite;
        }
    }

    // This also marks the layout as stale, so the new patches are positioned at the next visit.
    setContentSize(rect.size);
    // A batch kept from the last cut is already a child and must not be added twice.
    if (!m_scale9Image->getParent())
        addChild(m_scale9Image);

    if (m_bSpritesGenerated)
    {
        // A new image keeps the colour and opacity the old one had.
        setOpacity(opacity);
        setColor(color);
    }
    m_bSpritesGenerated = true;
    return true;
}

// Lays the patches out for the present content size. The image was cut from the top left, but here
// y grows upwards, so the bottom row sits at 0.
void CCScale9Sprite::updatePositions()
{
    if (!(_topLeft && _topRight && _bottomRight && _bottomLeft && _centre))
        return;

    CCSize size = m_obContentSize;

    // What is left for the middle column after the corners. With 20 x 10 patches and a size of 100
    // x 70, the middle gets 60 x 50, so the centre is scaled by 3 and 5. The size should not fall
    // below that of the corners, where the factors would turn negative.
    float sizableWidth =
        size.width - _topLeft->getContentSize().width - _topRight->getContentSize().width;
    float sizableHeight =
        size.height - _topLeft->getContentSize().height - _bottomRight->getContentSize().height;

    float horizontalScale = stretchFactor(sizableWidth, _centre->getContentSize().width);
    float verticalScale = stretchFactor(sizableHeight, _centre->getContentSize().height);

    _centre->setScaleX(horizontalScale);
    _centre->setScaleY(verticalScale);

    // Normally this equals the space just computed. For a centre without extent it is 0, and the
    // right column then follows the left one directly.
    float rescaledWidth = _centre->getContentSize().width * horizontalScale;
    float rescaledHeight = _centre->getContentSize().height * verticalScale;

    float leftWidth = _bottomLeft->getContentSize().width;
    float bottomHeight = _bottomLeft->getContentSize().height;

    CCSprite* all[kPatchCount] = {_bottomLeft, _bottomRight, _topLeft, _topRight, _left,
                                  _right,      _top,         _bottom,  _centre};
    // With the anchor at the lower left, a position is a patch's lower left corner and scaling
    // extends it right and up, so the patches meet without further offsets.
    for (CCSprite* patch : all)
        patch->setAnchorPoint(ccp(0, 0));

    _bottomLeft->setPosition(ccp(0, 0));
    _bottomRight->setPosition(ccp(leftWidth + rescaledWidth, 0));
    _topLeft->setPosition(ccp(0, bottomHeight + rescaledHeight));
    // In the example above the top right corner lands at (20 + 60, 10 + 50) = (80, 60) and, being
    // 20 x 10, ends exactly at (100, 70).
    _topRight->setPosition(ccp(leftWidth + rescaledWidth, bottomHeight + rescaledHeight));

    _left->setPosition(ccp(0, bottomHeight));
    // Side patches are scaled vertically and the top and bottom ones horizontally, so the border
    // keeps its thickness.
    _left->setScaleY(verticalScale);
    _right->setPosition(ccp(leftWidth + rescaledWidth, bottomHeight));
    _right->setScaleY(verticalScale);
    _bottom->setPosition(ccp(leftWidth, 0));
    _bottom->setScaleX(horizontalScale);
    _top->setPosition(ccp(leftWidth, bottomHeight + rescaledHeight));
    _top->setScaleX(horizontalScale);

    _centre->setPosition(ccp(leftWidth, bottomHeight));
}

// An empty or NULL name fails before any loading is tried. A zero rect takes the whole texture and
// zero insets the middle third.
bool CCScale9Sprite::initWithFile(const char* file, CCRect rect, CCRect capInsets)
{
    if (!file || !file[0])
        return false;
    CCSpriteBatchNode* batchnode = CCSpriteBatchNode::create(file, kPatchCount);
    if (!batchnode)
        return false;
    return initWithBatchNode(batchnode, rect, capInsets);
}

// Hands out an autoreleased sprite, or NULL when the image cannot be used; the half-made object is
// deleted then. The other create methods that build a sprite follow the same pattern.
CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect, CCRect capInsets)
{
    CCScale9Sprite* pReturn = new CCScale9Sprite();
    if (pReturn && pReturn->initWithFile(file, rect, capInsets))
    {
        pReturn->autorelease();
        return pReturn;
    }
    CC_SAFE_DELETE(pReturn);
    return NULL;
}

bool CCScale9Sprite::initWithFile(const char* file, CCRect rect)
{
    return initWithFile(file, rect, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect)
{
    return create(file, rect, CCRectZero);
}

bool CCScale9Sprite::initWithFile(CCRect capInsets, const char* file)
{
    return initWithFile(file, CCRectZero, capInsets);
}

// The order of arguments decides the meaning: a rectangle before the file name is the cap insets,
// while one after it is the area of the texture to show.
CCScale9Sprite* CCScale9Sprite::create(CCRect capInsets, const char* file)
{
    return create(file, CCRectZero, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file)
{
    return initWithFile(file, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::create(const char* file)
{
    return create(file, CCRectZero);
}

// The area and rotation come from the frame, so frames packed sideways in an atlas are cut
// correctly. Each sprite gets its own batch on the frame's texture.
bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets)
{
    if (!spriteFrame || !spriteFrame->getTexture())
        return false;
    CCSpriteBatchNode* batchnode =
        CCSpriteBatchNode::createWithTexture(spriteFrame->getTexture(), kPatchCount);
    if (!batchnode)
        return false;
    return initWithBatchNode(batchnode, spriteFrame->getRect(), spriteFrame->isRotated(),
                             capInsets);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* spriteFrame, CCRect capInsets)
{
    CCScale9Sprite* pReturn = new CCScale9Sprite();
    if (pReturn && pReturn->initWithSpriteFrame(spriteFrame, capInsets))
    {
        pReturn->autorelease();
        return pReturn;
    }
    CC_SAFE_DELETE(pReturn);
    return NULL;
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* spriteFrame)
{
    return initWithSpriteFrame(spriteFrame, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* spriteFrame)
{
    return createWithSpriteFrame(spriteFrame, CCRectZero);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName, CCRect capInsets)
{
    if (!spriteFrameName)
        return false;
    CCSpriteFrame* frame =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(spriteFrameName);
    // The frame is not tested here, because initWithSpriteFrame turns a NULL from the cache into
    // false.
    return initWithSpriteFrame(frame, capInsets);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* spriteFrameName,
                                                          CCRect capInsets)
{
    CCScale9Sprite* pReturn = new CCScale9Sprite();
    if (pReturn && pReturn->initWithSpriteFrameName(spriteFrameName, capInsets))
    {
        pReturn->autorelease();
        return pReturn;
    }
    CC_SAFE_DELETE(pReturn);
    return NULL;
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* spriteFrameName)
{
    return initWithSpriteFrameName(spriteFrameName, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* spriteFrameName)
{
    return createWithSpriteFrameName(spriteFrameName, CCRectZero);
}

// Builds a separate sprite on the same texture area with other insets; this one is unchanged. The
// new sprite starts at the image's own size with default colour and opacity. Without an image the
// result is NULL.
CCScale9Sprite* CCScale9Sprite::resizableSpriteWithCapInsets(CCRect capInsets)
{
    if (!m_scale9Image)
        return NULL;
    CCSpriteBatchNode* batchnode =
        CCSpriteBatchNode::createWithTexture(m_scale9Image->getTexture(), kPatchCount);
    CCScale9Sprite* pReturn = new CCScale9Sprite();
    if (pReturn &&
        pReturn->initWithBatchNode(batchnode, m_spriteRect, m_bSpriteFrameRotated, capInsets))
    {
        pReturn->autorelease();
        return pReturn;
    }
    CC_SAFE_DELETE(pReturn);
    return NULL;
}

CCScale9Sprite* CCScale9Sprite::create()
{
    CCScale9Sprite* pReturn = new CCScale9Sprite();
    if (pReturn && pReturn->init())
    {
        pReturn->autorelease();
        return pReturn;
    }
    CC_SAFE_DELETE(pReturn);
    return NULL;
}

// Defers the layout, so several size changes between two frames cost one pass over the patches.
void CCScale9Sprite::setContentSize(const CCSize& size)
{
    CCNode::setContentSize(size);
    m_positionsAreDirty = true;
}

void CCScale9Sprite::visit()
{
    // Must precede CCNode::visit, which draws the children; otherwise a resized sprite would show
    // its old layout for one more frame.
    if (m_positionsAreDirty)
    {
        updatePositions();
        m_positionsAreDirty = false;
    }
    CCNode::visit();
}

CCSize CCScale9Sprite::getPreferredSize()
{
    return m_preferredSize;
}

// Resizes the sprite and remembers the wish. A plain setContentSize leaves the remembered value
// alone, and a new cut sets it back to the image's size.
void CCScale9Sprite::setPreferredSize(CCSize preferredSize)
{
    setContentSize(preferredSize);
    m_preferredSize = preferredSize;
}

// Returns the insets as they were given, so the zero rectangle here stands for the middle third.
CCRect CCScale9Sprite::getCapInsets()
{
    return m_capInsets;
}

void CCScale9Sprite::setCapInsets(CCRect capInsets)
{
    if (!m_scale9Image)
        return;
    // New patches, same size on screen.
    CCSize contentSize = m_obContentSize;
    // The size was copied beforehand because cutting resets it to that of the image. Without the
    // call after this one, changing the insets would shrink or grow the sprite.
    updateWithBatchNode(m_scale9Image, m_spriteRect, m_bSpriteFrameRotated, capInsets);
    setContentSize(contentSize);
}

// Turns the four margins into the centre rectangle that setCapInsets expects.
void CCScale9Sprite::updateCapInset()
{
    CCRect insets;
    // Four zero margins mean the default middle third, not an image without borders.
    if (m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0)
    {
        insets = CCRectZero;
    }
    else
    {
        // For a 60 x 30 image with margins left 10, top 5, right 20 and bottom 5, the centre is
        // (10, 5, 30, 20). With just left set to 10 it is (10, 0, 50, 30), and the right, top and
        // bottom patches have no extent.
        insets = CCRectMake(m_insetLeft, m_insetTop,
                            m_spriteRect.size.width - m_insetLeft - m_insetRight,
                            m_spriteRect.size.height - m_insetTop - m_insetBottom);
    }
    setCapInsets(insets);
}

float CCScale9Sprite::getInsetLeft()
{
    return m_insetLeft;
}

float CCScale9Sprite::getInsetTop()
{
    return m_insetTop;
}

float CCScale9Sprite::getInsetRight()
{
    return m_insetRight;
}

float CCScale9Sprite::getInsetBottom()
{
    return m_insetBottom;
}

// Like the other three margin setters, this cuts all patches again at once, using the present
// values of the other margins. Setting all four therefore makes four cuts.
void CCScale9Sprite::setInsetLeft(float insetLeft)
{
    m_insetLeft = insetLeft;
    updateCapInset();
}

void CCScale9Sprite::setInsetTop(float insetTop)
{
    m_insetTop = insetTop;
    updateCapInset();
}

void CCScale9Sprite::setInsetRight(float insetRight)
{
    m_insetRight = insetRight;
    updateCapInset();
}

void CCScale9Sprite::setInsetBottom(float insetBottom)
{
    m_insetBottom = insetBottom;
    updateCapInset();
}

// Changes the image in place. The sprite takes the new frame's size and default insets but keeps
// its colour, opacity and anchor point. A NULL frame or one without a texture is ignored.
void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* spriteFrame)
{
    if (!spriteFrame || !spriteFrame->getTexture())
        return;
    CCSpriteBatchNode* batchnode =
        CCSpriteBatchNode::createWithTexture(spriteFrame->getTexture(), kPatchCount);
    updateWithBatchNode(batchnode, spriteFrame->getRect(), spriteFrame->isRotated(), CCRectZero);
    // The frame brings its own default insets.
    m_insetLeft = 0;
    // The margins are written directly, since their setters would cut the patches again for each
    // one.
    m_insetTop = 0;
    m_insetRight = 0;
    m_insetBottom = 0;
}

void CCScale9Sprite::setOpacityModifyRGB(bool bValue)
{
    m_bIsOpacityModifyRGB = bValue;
    if (!m_scale9Image)
        return;
    CCObject* child;
    CCARRAY_FOREACH(m_scale9Image->getChildren(), child)
    {
        // The cast finds the colour interface on each child; children without it are passed over.
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child))
            rgba->setOpacityModifyRGB(bValue);
    }
}

bool CCScale9Sprite::isOpacityModifyRGB()
{
    return m_bIsOpacityModifyRGB;
}

// The value is stored first, even without an image, because getOpacity answers from here and
// cutPatches reads it to carry it over to new patches.
void CCScale9Sprite::setOpacity(GLubyte opacity)
{
    m_cOpacity = opacity;
    if (!m_scale9Image)
        return;
    CCObject* child;
    CCARRAY_FOREACH(m_scale9Image->getChildren(), child)
    {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child))
            rgba->setOpacity(opacity);
    }
}

GLubyte CCScale9Sprite::getOpacity()
{
    return m_cOpacity;
}

// Works as setOpacity does: stored in the sprite for getColor and later cuts, then passed to the
// patches that exist now.
void CCScale9Sprite::setColor(const ccColor3B& color)
{
    m_tColor = color;
    if (!m_scale9Image)
        return;
    CCObject* child;
    CCARRAY_FOREACH(m_scale9Image->getChildren(), child)
    {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child))
            rgba->setColor(color);
    }
}

// Refers to the sprite's own member, so the result follows later colour changes and must not
// outlive the sprite.
const ccColor3B& CCScale9Sprite::getColor()
{
    return m_tColor;
}

NS_CC_EXT_END
