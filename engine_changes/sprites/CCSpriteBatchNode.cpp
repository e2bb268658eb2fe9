/*
 * Draws a tree of sprites that share one texture with a single draw call, by keeping their quads
 * in one texture atlas. For sprites added through addChild, the atlas index, the place in
 * m_pobDescendants and the quad's slot in the atlas are the same number, so adding, removing and
 * sorting change all three together. addChild puts new quads at the end and leaves their order to
 * sortAllChildren, which visit runs before draw. draw then has the children write their quads and
 * sends the atlas to GL. insertQuadFromSprite and updateQuadFromSprite bypass the tree and write
 * quads at indices the caller picks.
 */
#include "CCSpriteBatchNode.h"

#include <typeinfo>

#include "CCArray.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCShaderCache.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "ccGLStateCache.h"
#include "kazmath/GL/matrix.h"

NS_CC_BEGIN

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* tex, unsigned int capacity)
{
    CCSpriteBatchNode* batchNode = new CCSpriteBatchNode();
    if (batchNode->initWithTexture(tex, capacity))
    {
        // The caller gets an autoreleased node and must retain it, or add it to a parent, to keep
        // it. A node whose init failed never reaches the pool and is deleted at once.
        batchNode->autorelease();
        return batchNode;
    }
    delete batchNode;
    return NULL;
}

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* fileImage, unsigned int capacity)
{
    CCSpriteBatchNode* batchNode = new CCSpriteBatchNode();
    if (batchNode->initWithFile(fileImage, capacity))
    {
        batchNode->autorelease();
        return batchNode;
    }
    delete batchNode;
    return NULL;
}

CCSpriteBatchNode::CCSpriteBatchNode()
    : m_pobTextureAtlas(NULL)
    , m_pobDescendants(NULL)
{
    m_blendFunc.src = CC_BLEND_SRC;
    m_blendFunc.dst = CC_BLEND_DST;
}

CCSpriteBatchNode::~CCSpriteBatchNode()
{
    // Either pointer can still be null here, when init was not run or failed.
    CC_SAFE_RELEASE(m_pobTextureAtlas);
    CC_SAFE_RELEASE(m_pobDescendants);
}

// A capacity of 0 selects the default. On failure the atlas is left null, the state that draw,
// getTexture and setTexture test for.
bool CCSpriteBatchNode::initWithTexture(CCTexture2D* tex, unsigned int capacity)
{
    m_blendFunc.src = CC_BLEND_SRC;
    m_blendFunc.dst = CC_BLEND_DST;
    if (capacity == 0)
    {
        capacity = kDefaultSpriteBatchCapacity;
    }
    CC_SAFE_RELEASE_NULL(m_pobTextureAtlas);
    m_pobTextureAtlas = new CCTextureAtlas();
    if (!m_pobTextureAtlas->initWithTexture(tex, capacity))
    {
        CC_SAFE_RELEASE_NULL(m_pobTextureAtlas);
        return false;
    }
    // Must follow the atlas's creation: the texture whose alpha format decides the blending is
    // read through the atlas.
    updateBlendFunc();

    // owned from the start: the autorelease pool need not hear of them
    if (!m_pChildren)
    {
        m_pChildren = new CCArray(capacity);
    }
    CC_SAFE_RELEASE(m_pobDescendants);
    m_pobDescendants = new CCArray(capacity);

    setShaderProgram(CCShaderCache::sharedShaderCache()->texturedProgram());
    return true;
}

bool CCSpriteBatchNode::init()
{
    // An empty texture gives the node a working atlas before a real texture is set. The atlas
    // holds its own reference, so the one from new is left to the pool.
    CCTexture2D* texture = new CCTexture2D();
    texture->autorelease();
    return initWithTexture(texture, 0);
}

bool CCSpriteBatchNode::initWithFile(const char* fileImage, unsigned int capacity)
{
    if (!fileImage)
    {
        CCLog("CCSpriteBatchNode::initWithFile file name is null");
        return false;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileImage);
    if (!texture)
    {
        CCLog("CCSpriteBatchNode::initWithFile texture is null file is %s", fileImage);
        return false;
    }
    return initWithTexture(texture, capacity);
}

void CCSpriteBatchNode::visit(void)
{
    // The children are not visited: draw() writes their quads and draws them all at once.
    if (!m_bVisible)
    {
        return;
    }
    kmGLPushMatrix();
    // Sorting has to come before draw, because updateTransform writes each quad at its sprite's
    // atlas index and those indices change here.
    sortAllChildren();
    transform();
    draw();
    kmGLPopMatrix();
    setOrderOfArrival(0);
}

// CCNode's shorter overloads fill in the child's own z order and tag and come back to the
// three-argument addChild, where the checks and the batching are.
void CCSpriteBatchNode::addChild(CCNode* child)
{
    CCNode::addChild(child);
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder)
{
    CCNode::addChild(child, zOrder);
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag)
{
    // most children are plain sprites (nine-patches make nine each): their type says so
    // without the search a cast makes through the sprite's several bases
    CCSprite* sprite = child && typeid(*child) == typeid(CCSprite) ? static_cast<CCSprite*>(child)
                                                                   : dynamic_cast<CCSprite*>(child);
    // A null child ends up here too, since the cast of a null pointer gives null.
    if (!sprite)
    {
        CCLog("cocos2d: CCSpriteBatchNode only supports CCSprites as children");
        return;
    }
    // One draw call binds one texture. GL names are compared rather than objects, so two
    // CCTexture2D objects for the same GL texture would match.
    if (!sprite->getTexture() || !getTexture() ||
        sprite->getTexture()->getName() != getTexture()->getName())
    {
        CCLog("cocos2d: CCSprite is not using the same texture id");
        return;
    }
    if (sprite->getParent())
    {
        CCLog("cocos2d: child already added; it can't be added again");
        return;
    }
    CCNode::addChild(child, zOrder, tag);
    appendChild(sprite);
}

void CCSpriteBatchNode::reorderChild(CCNode* child, int zOrder)
{
    // A node that is not a direct child, or one that already has this z order, leaves the order
    // untouched and causes no new sort.
    if (!child || !m_pChildren || !m_pChildren->containsObject(child) ||
        zOrder == child->getZOrder())
    {
        return;
    }
    // Sorted lazily in sortAllChildren.
    CCNode::reorderChild(child, zOrder);
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup)
{
    CCSprite* sprite = (CCSprite*)child;
    if (!sprite || !m_pChildren || !m_pChildren->containsObject(sprite))
    {
        return;
    }
    // Unbatching comes first: it still walks the sprite's children, and the child array's
    // reference keeps the sprite alive until CCNode removes it.
    removeSpriteFromAtlas(sprite);
    CCNode::removeChild(sprite, cleanup);
}

void CCSpriteBatchNode::removeChildAtIndex(unsigned int index, bool doCleanup)
{
    if (!m_pChildren || index >= m_pChildren->count())
    {
        return;
    }
    removeChild((CCSprite*)m_pChildren->objectAtIndex(index), doCleanup);
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup)
{
    // Unbatch every child first: they draw themselves if they are added elsewhere.
    CCObject* object = NULL;
    // Walks the descendants and not just the children, so that sprites nested deeper are unbatched
    // as well.
    CCARRAY_FOREACH(m_pobDescendants, object)
    {
        ((CCSprite*)object)->setBatchNode(NULL);
    }
    CCNode::removeAllChildrenWithCleanup(cleanup);
    m_pobDescendants->removeAllObjects();
    m_pobTextureAtlas->removeAllQuads();
}

void CCSpriteBatchNode::sortAllChildren()
{
    if (!m_bReorderChildDirty)
    {
        return;
    }
    CCNode::sortAllChildren();
    if (m_pChildren && m_pChildren->count() > 0)
    {
        // Grandchildren have to be in z order too, because updateAtlasIndex looks only at a
        // sprite's first child to learn whether any lie behind it.
        arrayMakeObjectsPerformSelector(m_pChildren, sortAllChildren, CCSprite*);
        // New atlas indices in drawing order; descendants and quads follow.
        int index = 0;
        CCObject* object = NULL;
        CCARRAY_FOREACH(m_pChildren, object)
        {
            updateAtlasIndex((CCSprite*)object, &index);
        }
    }
    m_bReorderChildDirty = false;
}

// Numbers the sprite and its subtree from *curIndex in drawing order: children with negative z,
// the sprite, then the others. *curIndex is left at the next unused index. Children must already
// be sorted by z.
void CCSpriteBatchNode::updateAtlasIndex(CCSprite* sprite, int* curIndex)
{
    CCArray* children = sprite->getChildren();
    unsigned int count = children ? children->count() : 0;
    bool needNewIndex = true;

    if (count > 0 && ((CCSprite*)children->objectAtIndex(0))->getZOrder() < 0)
    {
        // The children behind the parent come first.
        CCObject* object = NULL;
        CCARRAY_FOREACH(children, object)
        {
            CCSprite* child = (CCSprite*)object;
            // The first child that is not behind the sprite marks the sprite's own place, so the
            // sprite takes its index just before that child is numbered.
            if (needNewIndex && child->getZOrder() >= 0)
            {
                int oldIndex = (int)sprite->getAtlasIndex();
                sprite->setAtlasIndex(*curIndex);
                sprite->setOrderOfArrival(0);
                if (oldIndex != *curIndex)
                {
                    swap(oldIndex, *curIndex);
                }
                (*curIndex)++;
                needNewIndex = false;
            }
            updateAtlasIndex(child, curIndex);
        }
    }
    // Reached when no child lies behind the sprite, or when all of them do. In the second case
    // they are already numbered, and the test of the first child's z below keeps them from being
    // numbered again.
    if (needNewIndex)
    {
        int oldIndex = (int)sprite->getAtlasIndex();
        sprite->setAtlasIndex(*curIndex);
        sprite->setOrderOfArrival(0);
        if (oldIndex != *curIndex)
        {
            swap(oldIndex, *curIndex);
        }
        (*curIndex)++;
        if (count > 0 && ((CCSprite*)children->objectAtIndex(0))->getZOrder() >= 0)
        {
            CCObject* object = NULL;
            CCARRAY_FOREACH(children, object)
            {
                updateAtlasIndex((CCSprite*)object, curIndex);
            }
        }
    }
}

// Exchanges two descendants and their quads. The caller has already given the sprite at oldIndex
// its new index, so only the displaced one is updated here. With A, B, C at 0, 1, 2 and the wanted
// order C, A, B: C swaps 2 with 0, giving C, B, A; then A, now at 2, swaps with 1, giving C, A, B;
// B is then in place.
void CCSpriteBatchNode::swap(int oldIndex, int newIndex)
{
    unsigned int count = m_pobDescendants->count();
    if (oldIndex < 0 || newIndex < 0 || (unsigned int)oldIndex >= count ||
        (unsigned int)newIndex >= count)
    {
        return;
    }
    ccV3F_C4B_T2F_Quad* quads = m_pobTextureAtlas->getQuads();
    ccV3F_C4B_T2F_Quad quad = quads[oldIndex];
    ((CCSprite*)m_pobDescendants->objectAtIndex(newIndex))->setAtlasIndex(oldIndex);
    m_pobDescendants->exchangeObjectAtIndex(oldIndex, newIndex);
    quads[oldIndex] = quads[newIndex];
    quads[newIndex] = quad;
}

// Passing false keeps the present quad order, since sortAllChildren does nothing while the flag is
// clear.
void CCSpriteBatchNode::reorderBatch(bool reorder)
{
    m_bReorderChildDirty = reorder;
}

void CCSpriteBatchNode::draw(void)
{
    if (!m_pobTextureAtlas || m_pobTextureAtlas->getTotalQuads() == 0)
    {
        return;
    }
    ccGLEnable(m_eGLServerState);
    // Comes before the dirty flag is read below, so that quads written for this frame count as
    // changed.
    arrayMakeObjectsPerformSelector(m_pChildren, updateTransform, CCSprite*);
    // Reading the quads to choose the program changes none of them: the atlas sends them to
    // GL again only when a sprite has written its quad since the last frame.
    const bool quadsChanged = m_pobTextureAtlas->isDirty();
    // getQuads presumes that its caller will write and marks the atlas dirty, so the flag is saved
    // before it and put back after.
    const ccV3F_C4B_T2F_Quad* quads = m_pobTextureAtlas->getQuads();
    m_pobTextureAtlas->setDirty(quadsChanged);
    // All the quads go through one program, so with the default program a single tinted or
    // translucent sprite keeps the whole batch on the one that multiplies by vertex colour.
    CCSprite::prepareQuadsDraw(m_pobTextureAtlas->getTexture(), getShaderProgram(), m_blendFunc,
                               quads, m_pobTextureAtlas->getTotalQuads());
    m_pobTextureAtlas->drawQuads();
}

// Adding 1 before the integer division makes even the smallest capacities grow: 0 becomes 1, 1
// becomes 2, 29 becomes 40. When the resize fails the capacity stays as it was, which
// growAtlasToHold relies on to notice it.
void CCSpriteBatchNode::increaseAtlasCapacity(void)
{
    // Grows by a third, as arrays do.
    unsigned int quantity = (m_pobTextureAtlas->getCapacity() + 1) * 4 / 3;
    if (!m_pobTextureAtlas->resizeCapacity(quantity))
    {
        CCLog("cocos2d: WARNING: Not enough memory to resize the atlas");
    }
}

// Assigns indices only; quads and descendants are not moved. Returns the next free index. Starting
// at 5, a sprite with children at z -1 and 2 gives them 5 and 7, takes 6 itself and returns 8. Two
// passes over the children make sorting them beforehand unnecessary.
unsigned int CCSpriteBatchNode::rebuildIndexInOrder(CCSprite* pobParent, unsigned int uIndex)
{
    CCArray* children = pobParent->getChildren();
    CCObject* object = NULL;
    CCARRAY_FOREACH(children, object)
    {
        CCSprite* child = (CCSprite*)object;
        if (child->getZOrder() < 0)
        {
            uIndex = rebuildIndexInOrder(child, uIndex);
        }
    }
    if ((CCNode*)pobParent != (CCNode*)this)
    {
        pobParent->setAtlasIndex(uIndex);
        uIndex++;
    }
    CCARRAY_FOREACH(children, object)
    {
        CCSprite* child = (CCSprite*)object;
        if (child->getZOrder() >= 0)
        {
            uIndex = rebuildIndexInOrder(child, uIndex);
        }
    }
    return uIndex;
}

// Follows the last child at each level down to a leaf and returns the leaf's index. This relies on
// child order, with the last child drawn after its parent.
unsigned int CCSpriteBatchNode::highestAtlasIndexInChild(CCSprite* pSprite)
{
    CCArray* children = pSprite->getChildren();
    if (!children || children->count() == 0)
    {
        return pSprite->getAtlasIndex();
    }
    return highestAtlasIndexInChild((CCSprite*)children->lastObject());
}

unsigned int CCSpriteBatchNode::lowestAtlasIndexInChild(CCSprite* pSprite)
{
    CCArray* children = pSprite->getChildren();
    if (!children || children->count() == 0)
    {
        return pSprite->getAtlasIndex();
    }
    return lowestAtlasIndexInChild((CCSprite*)children->objectAtIndex(0));
}

// The sprite must already be in its parent's child array, because the index is worked out from the
// brother before it.
unsigned int CCSpriteBatchNode::atlasIndexForChild(CCSprite* pobSprite, int nZ)
{
    CCArray* brothers = pobSprite->getParent()->getChildren();
    unsigned int childIndex = brothers->indexOfObject(pobSprite);
    bool ignoreParent = pobSprite->getParent() == (CCNode*)this;
    CCSprite* previous = NULL;
    if (childIndex > 0 && childIndex != CC_INVALID_INDEX)
    {
        previous = (CCSprite*)brothers->objectAtIndex(childIndex - 1);
    }
    if (ignoreParent)
    {
        // Directly under the batch node there is no parent quad to allow for: the sprite goes
        // right after the previous brother's whole subtree.
        return childIndex == 0 || !previous ? 0 : highestAtlasIndexInChild(previous) + 1;
    }
    // The parent is a sprite of this batch: it sits between its negative and other children.
    CCSprite* parent = (CCSprite*)pobSprite->getParent();
    if (childIndex == 0 || !previous)
    {
        // With the parent at 4, a first child at z -1 takes 4 and insertion pushes the parent to
        // 5, while a first child at z 0 takes 5.
        return nZ < 0 ? parent->getAtlasIndex() : parent->getAtlasIndex() + 1;
    }
    if ((previous->getZOrder() < 0 && nZ < 0) || (previous->getZOrder() >= 0 && nZ >= 0))
    {
        // The previous brother is on the same side of the parent, so this sprite follows that
        // brother's subtree.
        return highestAtlasIndexInChild(previous) + 1;
    }
    return parent->getAtlasIndex() + 1;
}

// Inserts the sprite at its drawing position at once, where appendChild adds at the end and sorts
// later. An index past the end is brought back to the end.
void CCSpriteBatchNode::insertChild(CCSprite* pobSprite, unsigned int uIndex)
{
    if (uIndex > m_pobDescendants->count())
    {
        uIndex = m_pobDescendants->count();
    }
    pobSprite->setBatchNode(this);
    pobSprite->setAtlasIndex(uIndex);
    pobSprite->setDirty(true);
    if (m_pobTextureAtlas->getTotalQuads() == m_pobTextureAtlas->getCapacity())
    {
        increaseAtlasCapacity();
    }
    ccV3F_C4B_T2F_Quad quad = pobSprite->getQuad();
    m_pobTextureAtlas->insertQuad(&quad, uIndex);
    m_pobDescendants->insertObject(pobSprite, uIndex);

    unsigned int count = m_pobDescendants->count();
    // The sprites behind the insertion point moved up one slot with their quads, so their stored
    // indices follow.
    for (unsigned int i = uIndex + 1; i < count; i++)
    {
        CCSprite* sprite = (CCSprite*)m_pobDescendants->objectAtIndex(i);
        sprite->setAtlasIndex(sprite->getAtlasIndex() + 1);
    }
    CCObject* object = NULL;
    CCARRAY_FOREACH(pobSprite->getChildren(), object)
    {
        CCSprite* child = (CCSprite*)object;
        // Each child's index is worked out only now, from the indices its parent and earlier
        // brothers ended up with.
        insertChild(child, atlasIndexForChild(child, child->getZOrder()));
    }
}

// Adding at the end shifts no other quad or index. The z order is ignored here and the dirty flag
// set, so the next sortAllChildren moves the quads into drawing order. Nested sprites are appended
// after their parent.
void CCSpriteBatchNode::appendChild(CCSprite* sprite)
{
    m_bReorderChildDirty = true;
    sprite->setBatchNode(this);
    sprite->setDirty(true);
    if (m_pobTextureAtlas->getTotalQuads() == m_pobTextureAtlas->getCapacity())
    {
        increaseAtlasCapacity();
    }
    m_pobDescendants->addObject(sprite);
    unsigned int index = m_pobDescendants->count() - 1;
    sprite->setAtlasIndex(index);
    m_pobTextureAtlas->insertQuad(sprite->quadAddress(), index);

    CCObject* object = NULL;
    CCARRAY_FOREACH(sprite->getChildren(), object)
    {
        appendChild((CCSprite*)object);
    }
}

// Removes the sprite and its subtree one quad at a time, closing the gap after each. With A at 0,
// its child at 1 and B at 2, removing A moves the child to 0 and B to 1; removing the child then
// moves B to 0.
void CCSpriteBatchNode::removeSpriteFromAtlas(CCSprite* pobSprite)
{
    m_pobTextureAtlas->removeQuadAtIndex(pobSprite->getAtlasIndex());
    pobSprite->setBatchNode(NULL);

    unsigned int index = m_pobDescendants->indexOfObject(pobSprite);
    if (index != CC_INVALID_INDEX)
    {
        m_pobDescendants->removeObjectAtIndex(index);
        unsigned int count = m_pobDescendants->count();
        for (; index < count; ++index)
        {
            CCSprite* sprite = (CCSprite*)m_pobDescendants->objectAtIndex(index);
            sprite->setAtlasIndex(sprite->getAtlasIndex() - 1);
        }
    }
    CCObject* object = NULL;
    CCARRAY_FOREACH(pobSprite->getChildren(), object)
    {
        removeSpriteFromAtlas((CCSprite*)object);
    }
}

void CCSpriteBatchNode::updateBlendFunc(void)
{
    CCTexture2D* texture = m_pobTextureAtlas ? m_pobTextureAtlas->getTexture() : NULL;
    // Colours not premultiplied by alpha need that multiplication while blending. With
    // premultiplied ones the current blend function is left alone.
    if (!texture || !texture->hasPremultipliedAlpha())
    {
        m_blendFunc.src = GL_SRC_ALPHA;
        m_blendFunc.dst = GL_ONE_MINUS_SRC_ALPHA;
    }
}

void CCSpriteBatchNode::setBlendFunc(ccBlendFunc blendFunc)
{
    m_blendFunc = blendFunc;
}

ccBlendFunc CCSpriteBatchNode::getBlendFunc(void)
{
    return m_blendFunc;
}

CCTexture2D* CCSpriteBatchNode::getTexture(void)
{
    return m_pobTextureAtlas ? m_pobTextureAtlas->getTexture() : NULL;
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture)
{
    if (!m_pobTextureAtlas)
    {
        return;
    }
    m_pobTextureAtlas->setTexture(texture);
    updateBlendFunc();
}

// Grows the atlas until a quad fits at index with a free slot; false when it can grow no more.
static bool growAtlasToHold(CCSpriteBatchNode* batch, CCTextureAtlas* atlas, unsigned int index)
{
    // Growth may take several rounds: for index 50, a capacity of 29 goes to 40 and then to 54.
    while (index >= atlas->getCapacity() || atlas->getCapacity() == atlas->getTotalQuads())
    {
        unsigned int before = atlas->getCapacity();
        batch->increaseAtlasCapacity();
        // An unchanged capacity means the resize failed, and going on would loop forever.
        if (atlas->getCapacity() == before)
        {
            return false;
        }
    }
    return true;
}

void CCSpriteBatchNode::insertQuadFromSprite(CCSprite* sprite, unsigned int index)
{
    if (!growAtlasToHold(this, m_pobTextureAtlas, index))
    {
        return;
    }
    // The quad goes straight into the atlas; the sprite does not join the scene graph.
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(index);
    ccV3F_C4B_T2F_Quad quad = sprite->getQuad();
    m_pobTextureAtlas->insertQuad(&quad, index);
    sprite->setDirty(true);
    sprite->updateTransform();
}

// Overwrites the quad at index, where insertQuadFromSprite makes room for a new one. The sprite is
// marked dirty first so that updateTransform writes its quad.
void CCSpriteBatchNode::updateQuadFromSprite(CCSprite* sprite, unsigned int index)
{
    if (!growAtlasToHold(this, m_pobTextureAtlas, index))
    {
        return;
    }
    sprite->setBatchNode(this);
    sprite->setAtlasIndex(index);
    sprite->setDirty(true);
    sprite->updateTransform();
}

// Registers a sprite whose quad the caller has already placed at slot z, so z serves as both atlas
// index and z order. Returns this node so that calls can be chained.
CCSpriteBatchNode* CCSpriteBatchNode::addSpriteWithoutQuad(CCSprite* child, unsigned int z,
                                                           int aTag)
{
    child->setAtlasIndex(z);
    unsigned int i = 0;
    CCObject* object = NULL;
    CCARRAY_FOREACH(m_pobDescendants, object)
    {
        // Stops at the first descendant with an index of z or more, which keeps the list ordered
        // by atlas index.
        if (((CCSprite*)object)->getAtlasIndex() >= z)
        {
            break;
        }
        ++i;
    }
    m_pobDescendants->insertObject(child, i);
    // CCNode's addChild, not ours: the quad is already in the atlas.
    CCNode::addChild(child, z, aTag);
    // Quads were added in order; no lazy sorting.
    reorderBatch(false);
    return this;
}

NS_CC_END
