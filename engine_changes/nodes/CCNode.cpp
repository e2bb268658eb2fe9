/*
 * Implements the tree node that scenes are built from: placement, children, drawing, life cycle,
 * actions and timers. Setters only store values and raise dirty flags; the matrices are rebuilt
 * when next asked for, and children are sorted when next visited. A frame runs through visit(),
 * which pushes a matrix, applies the node's transform, and draws the node between its children
 * below zero and the rest. Entering and leaving the running state passes down the tree, resuming
 * or pausing the node's entries in the shared scheduler and action manager. A parent is held as a
 * plain pointer, which the parent must clear before letting a child go.
 */
#include "CCNode.h"

#include "CCActionManager.h"
#include "CCCamera.h"
#include "CCDirector.h"
#include "CCGrid.h"
#include "CCPointExtension.h"
#include "CCScheduler.h"
#include "CCScriptSupport.h"
#include "CCString.h"
#include "CCTouch.h"
#include "TransformUtils.h"
#include "kazmath/GL/matrix.h"

#if CC_NODE_RENDER_SUBPIXEL
#define RENDER_IN_SUBPIXEL
#else
// Rounds camera offsets up to whole units when sub-pixel rendering is off, so 10.2 becomes 11. In
// the other branch the macro is empty, and RENDER_IN_SUBPIXEL(x) leaves just (x), the exact value.
#define RENDER_IN_SUBPIXEL(__ARGS__) (ceil(__ARGS__))
#endif

NS_CC_BEGIN

// Children of equal z order keep the order they arrived in; every add and reorder takes
// the next number.
static unsigned int s_globalOrderOfArrival = 1;

// Both transform flags start true so that the first request computes the matrices, while the
// additional transform starts switched off.
CCNode::CCNode(void)
    : m_fRotation(0.0f)
    , m_fScaleX(1.0f)
    , m_fScaleY(1.0f)
    , m_fVertexZ(0.0f)
    , m_obPosition(CCPointZero)
    , m_fSkewX(0.0f)
    , m_fSkewY(0.0f)
    , m_obAnchorPointInPoints(CCPointZero)
    , m_obAnchorPoint(CCPointZero)
    , m_obContentSize(CCSizeZero)
    , m_sAdditionalTransform(CCAffineTransformIdentity)
    , m_sTransform(CCAffineTransformIdentity)
    , m_sInverse(CCAffineTransformIdentity)
    , m_pCamera(NULL)
    , m_pGrid(NULL)
    , m_nZOrder(0)
    , m_pChildren(NULL)
    , m_pParent(NULL)
    , m_nTag(kCCNodeTagInvalid)
    , m_pUserData(NULL)
    , m_pUserObject(NULL)
    , m_pShaderProgram(NULL)
    , m_eGLServerState(ccGLServerState(0))
    , m_uOrderOfArrival(0)
    , m_bRunning(false)
    , m_bTransformDirty(true)
    , m_bInverseDirty(true)
    , m_bAdditionalTransformDirty(false)
    , m_bVisible(true)
    , m_bIgnoreAnchorPointForPosition(false)
    , m_bReorderChildDirty(false)
    , m_bDetaching(false)
    , m_nScriptHandler(0)
    , m_nUpdateScriptHandler(0)
{
    // The node keeps its own references to the director's action manager and scheduler, so both
    // pointers stay valid for its whole life; the destructor gives the references back.
    CCDirector* director = CCDirector::sharedDirector();
    m_pActionManager = director->getActionManager();
    CC_SAFE_RETAIN(m_pActionManager);
    m_pScheduler = director->getScheduler();
    CC_SAFE_RETAIN(m_pScheduler);

    // The script type is fixed here from the engine present at construction, and is
    // kScriptTypeNone when there is none.
    CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    m_eScriptType = pEngine != NULL ? pEngine->getScriptType() : kScriptTypeNone;
}

// Gives back both script handlers first, then every object the node retained. Actions and timers
// are not stopped here; that is the work of cleanup().
CCNode::~CCNode(void)
{
    unregisterScriptHandler();
    if (m_nUpdateScriptHandler)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->removeScriptHandler(m_nUpdateScriptHandler);
        }
        m_nUpdateScriptHandler = 0;
    }

    CC_SAFE_RELEASE(m_pActionManager);
    CC_SAFE_RELEASE(m_pScheduler);
    CC_SAFE_RELEASE(m_pCamera);
    CC_SAFE_RELEASE(m_pGrid);
    CC_SAFE_RELEASE(m_pShaderProgram);
    CC_SAFE_RELEASE(m_pUserObject);

    // Children may outlive this node when someone else holds them. Their back pointers are cleared
    // before the array is released, as they would otherwise point at freed memory.
    if (m_pChildren)
    {
        for (unsigned int i = 0; i < m_pChildren->data->num; i++)
        {
            CCNode* pChild = (CCNode*)m_pChildren->data->arr[i];
            pChild->m_pParent = NULL;
        }
    }
    CC_SAFE_RELEASE(m_pChildren);
}

bool CCNode::init()
{
    return true;
}

// The reference from new is handed to the autorelease pool, so the caller must retain the node or
// add it to a parent to keep it. A node whose init() fails is deleted at once and NULL is
// returned.
CCNode* CCNode::create(void)
{
    CCNode* pRet = new CCNode();
    if (pRet->init())
    {
        pRet->autorelease();
        return pRet;
    }
    delete pRet;
    return NULL;
}

const char* CCNode::description()
{
    return CCString::createWithFormat("<CCNode | Tag = %d>", m_nTag)->getCString();
}

// -- properties

float CCNode::getSkewX()
{
    return m_fSkewX;
}

// Like the other setters that affect placement, this raises both flags, because the matrix and its
// inverse are cached and rebuilt separately.
void CCNode::setSkewX(float newSkewX)
{
    m_fSkewX = newSkewX;
    m_bTransformDirty = m_bInverseDirty = true;
}

float CCNode::getSkewY()
{
    return m_fSkewY;
}

void CCNode::setSkewY(float newSkewY)
{
    m_fSkewY = newSkewY;
    m_bTransformDirty = m_bInverseDirty = true;
}

int CCNode::getZOrder()
{
    return m_nZOrder;
}

// Stores the number and nothing else. Whoever calls it for an attached child must also raise the
// parent's m_bReorderChildDirty, as insertChild and reorderChild do, or the drawing order stays as
// it was.
void CCNode::_setZOrder(int z)
{
    m_nZOrder = z;
}

// An attached node goes through the parent's reorderChild, which schedules the sort; a detached
// node just keeps the value, and addChild(child) uses it later.
void CCNode::setZOrder(int z)
{
    _setZOrder(z);
    if (m_pParent)
    {
        m_pParent->reorderChild(this, z);
    }
}

float CCNode::getVertexZ()
{
    return m_fVertexZ;
}

// No dirty flag is needed: transform() writes this value straight into the matrix each time, and
// the cached two-dimensional transform does not contain it.
void CCNode::setVertexZ(float var)
{
    m_fVertexZ = var;
}

float CCNode::getRotation()
{
    return m_fRotation;
}

void CCNode::setRotation(float newRotation)
{
    m_fRotation = newRotation;
    m_bTransformDirty = m_bInverseDirty = true;
}

// Meaningful only while both axes have the same scale. Where asserts are compiled out, the x scale
// is returned even if they differ.
float CCNode::getScale(void)
{
    CCAssert(m_fScaleX == m_fScaleY,
             "CCNode#scale. ScaleX != ScaleY. Don't know which one to return");
    return m_fScaleX;
}

void CCNode::setScale(float scale)
{
    m_fScaleX = m_fScaleY = scale;
    m_bTransformDirty = m_bInverseDirty = true;
}

float CCNode::getScaleX()
{
    return m_fScaleX;
}

void CCNode::setScaleX(float newScaleX)
{
    m_fScaleX = newScaleX;
    m_bTransformDirty = m_bInverseDirty = true;
}

float CCNode::getScaleY()
{
    return m_fScaleY;
}

void CCNode::setScaleY(float newScaleY)
{
    m_fScaleY = newScaleY;
    m_bTransformDirty = m_bInverseDirty = true;
}

const CCPoint& CCNode::getPosition()
{
    return m_obPosition;
}

void CCNode::setPosition(const CCPoint& newPosition)
{
    m_obPosition = newPosition;
    m_bTransformDirty = m_bInverseDirty = true;
}

// Either pointer may be null when the caller wants just one coordinate.
void CCNode::getPosition(float* x, float* y)
{
    if (x)
        *x = m_obPosition.x;
    if (y)
        *y = m_obPosition.y;
}

void CCNode::setPosition(float x, float y)
{
    setPosition(ccp(x, y));
}

float CCNode::getPositionX(void)
{
    return m_obPosition.x;
}

float CCNode::getPositionY(void)
{
    return m_obPosition.y;
}

// Changes one coordinate by way of setPosition with a point, so storing the position and raising
// the flags stay in one place.
void CCNode::setPositionX(float x)
{
    setPosition(ccp(x, m_obPosition.y));
}

void CCNode::setPositionY(float y)
{
    setPosition(ccp(m_obPosition.x, y));
}

CCArray* CCNode::getChildren()
{
    return m_pChildren;
}

unsigned int CCNode::getChildrenCount(void)
{
    return m_pChildren ? m_pChildren->count() : 0;
}

// Creates the camera on first use, so merely asking for it makes transform() apply a camera from
// then on. The node owns it; the caller gets a borrowed pointer.
CCCamera* CCNode::getCamera()
{
    if (!m_pCamera)
    {
        m_pCamera = new CCCamera();
    }
    return m_pCamera;
}

CCGridBase* CCNode::getGrid()
{
    return m_pGrid;
}

void CCNode::setGrid(CCGridBase* pGrid)
{
    // Retaining the new grid before releasing the old one keeps the object alive when both are the
    // same. The other retaining setters use the same order.
    CC_SAFE_RETAIN(pGrid);
    CC_SAFE_RELEASE(m_pGrid);
    m_pGrid = pGrid;
}

bool CCNode::isVisible()
{
    return m_bVisible;
}

void CCNode::setVisible(bool var)
{
    m_bVisible = var;
}

const CCPoint& CCNode::getAnchorPointInPoints()
{
    return m_obAnchorPointInPoints;
}

const CCPoint& CCNode::getAnchorPoint()
{
    return m_obAnchorPoint;
}

// The anchor is a fraction of the content size, and the product is kept in points: a size of 100
// by 50 with an anchor of (0.5, 0.5) gives (50, 25). Setting an equal anchor leaves the cached
// transform valid.
void CCNode::setAnchorPoint(const CCPoint& point)
{
    if (!point.equals(m_obAnchorPoint))
    {
        m_obAnchorPoint = point;
        m_obAnchorPointInPoints = ccp(m_obContentSize.width * m_obAnchorPoint.x,
                                      m_obContentSize.height * m_obAnchorPoint.y);
        m_bTransformDirty = m_bInverseDirty = true;
    }
}

const CCSize& CCNode::getContentSize()
{
    return m_obContentSize;
}

void CCNode::setContentSize(const CCSize& size)
{
    if (!size.equals(m_obContentSize))
    {
        // The anchor in points depends on the size, so it must be derived again here; otherwise
        // rotation and scaling would still turn about the old spot.
        m_obContentSize = size;
        m_obAnchorPointInPoints = ccp(m_obContentSize.width * m_obAnchorPoint.x,
                                      m_obContentSize.height * m_obAnchorPoint.y);
        m_bTransformDirty = m_bInverseDirty = true;
    }
}

bool CCNode::isRunning()
{
    return m_bRunning;
}

CCNode* CCNode::getParent()
{
    return m_pParent;
}

// Sets the back pointer without retaining the parent or touching its child array. A retained
// parent would form a cycle with its children, and neither would be freed.
void CCNode::setParent(CCNode* var)
{
    m_pParent = var;
}

bool CCNode::isIgnoreAnchorPointForPosition()
{
    return m_bIgnoreAnchorPointForPosition;
}

void CCNode::ignoreAnchorPointForPosition(bool newValue)
{
    if (newValue != m_bIgnoreAnchorPointForPosition)
    {
        m_bIgnoreAnchorPointForPosition = newValue;
        m_bTransformDirty = m_bInverseDirty = true;
    }
}

int CCNode::getTag()
{
    return m_nTag;
}

void CCNode::setTag(int var)
{
    m_nTag = var;
}

void* CCNode::getUserData()
{
    return m_pUserData;
}

// The pointer is merely stored: the node neither retains nor frees it, so its owner must keep it
// valid. An object set with setUserObject is retained instead.
void CCNode::setUserData(void* var)
{
    m_pUserData = var;
}

unsigned int CCNode::getOrderOfArrival()
{
    return m_uOrderOfArrival;
}

void CCNode::setOrderOfArrival(unsigned int uOrderOfArrival)
{
    m_uOrderOfArrival = uOrderOfArrival;
}

CCGLProgram* CCNode::getShaderProgram()
{
    return m_pShaderProgram;
}

CCObject* CCNode::getUserObject()
{
    return m_pUserObject;
}

ccGLServerState CCNode::getGLServerState()
{
    return m_eGLServerState;
}

void CCNode::setGLServerState(ccGLServerState glServerState)
{
    m_eGLServerState = glServerState;
}

void CCNode::setUserObject(CCObject* pUserObject)
{
    CC_SAFE_RETAIN(pUserObject);
    CC_SAFE_RELEASE(m_pUserObject);
    m_pUserObject = pUserObject;
}

void CCNode::setShaderProgram(CCGLProgram* pShaderProgram)
{
    CC_SAFE_RETAIN(pShaderProgram);
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = pShaderProgram;
}

// Gives the upright rectangle, in the parent's coordinates, that encloses the transformed content.
// A node of 100 by 50 at the origin with a zero anchor, rotated by 90, covers x from 0 to 50 and y
// from -100 to 0.
CCRect CCNode::boundingBox()
{
    CCRect rect = CCRectMake(0, 0, m_obContentSize.width, m_obContentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

// -- children

void CCNode::childrenAlloc(void)
{
    // owned from the start: the autorelease pool need not hear of it
    m_pChildren = new CCArray(4);
}

// Searches direct children only and returns the first match in array order, so with duplicate tags
// the result can change after a sort. Returns NULL when nothing matches.
CCNode* CCNode::getChildByTag(int aTag)
{
    CCAssert(aTag != kCCNodeTagInvalid, "Invalid tag");
    if (m_pChildren)
    {
        for (unsigned int i = 0; i < m_pChildren->data->num; i++)
        {
            CCNode* pNode = (CCNode*)m_pChildren->data->arr[i];
            if (pNode && pNode->m_nTag == aTag)
            {
                return pNode;
            }
        }
    }
    return NULL;
}

// Appends the child, links it, and starts it if this node is running. The checks come before any
// change, so a refused child leaves both nodes as they were.
void CCNode::addChild(CCNode* child, int zOrder, int tag)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (child == NULL)
    {
        return;
    }
    // A node in two parents would be drawn twice and freed by either; refuse it.
    if (child->m_pParent != NULL || child == this)
    {
        CCLog("cocos2d: addChild: child already added. It can't be added again");
        return;
    }

    if (!m_pChildren)
    {
        childrenAlloc();
    }

    insertChild(child, zOrder);

    child->m_nTag = tag;
    child->setParent(this);
    child->setOrderOfArrival(s_globalOrderOfArrival++);

    // Comes last so that the child's handlers already find its parent, tag and order in place. If
    // this node is not running, the child is entered later by this node's own onEnter.
    if (m_bRunning)
    {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void CCNode::addChild(CCNode* child, int zOrder)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (child)
    {
        addChild(child, zOrder, child->m_nTag);
    }
}

void CCNode::addChild(CCNode* child)
{
    CCAssert(child != NULL, "Argument must be non-nil");
    if (child)
    {
        addChild(child, child->m_nZOrder, child->m_nTag);
    }
}

void CCNode::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

// Does nothing without a parent. The parent may hold the last reference, so a caller must not
// touch the node afterwards unless it has retained it.
void CCNode::removeFromParentAndCleanup(bool cleanup)
{
    if (m_pParent != NULL)
    {
        m_pParent->removeChild(this, cleanup);
    }
}

void CCNode::removeChild(CCNode* child)
{
    removeChild(child, true);
}

// Ignores a null child and one that is not in the array. With cleanup false the child keeps its
// actions and timers, paused by onExit if it was running, and they resume when it is added to a
// running parent again.
void CCNode::removeChild(CCNode* child, bool cleanup)
{
    if (m_pChildren == NULL || child == NULL)
    {
        return;
    }
    unsigned int index = m_pChildren->indexOfObject(child);
    if (index != CC_INVALID_INDEX)
    {
        detachChildAt(index, cleanup);
    }
}

void CCNode::removeChildByTag(int tag)
{
    removeChildByTag(tag, true);
}

// Removes only the first child with this tag; others with the same tag stay.
void CCNode::removeChildByTag(int tag, bool cleanup)
{
    CCAssert(tag != kCCNodeTagInvalid, "Invalid tag");
    if (m_pChildren == NULL)
    {
        return;
    }
    for (unsigned int i = 0; i < m_pChildren->count(); i++)
    {
        CCNode* child = (CCNode*)m_pChildren->objectAtIndex(i);
        if (child->m_nTag == tag)
        {
            // through removeChild, so that a sprite batch takes the child out of its atlas too
            removeChild(child, cleanup);
            return;
        }
    }
}

void CCNode::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void CCNode::removeAllChildrenWithCleanup(bool cleanup)
{
    if (m_pChildren == NULL || m_pChildren->count() == 0)
    {
        return;
    }
    // The array stays whole while the children hear of it; a child's onExit may change
    // the tree, so each child is checked to be still ours.
    CCArray* children = m_pChildren;
    children->retain();
    unsigned int n = children->count();
    // A separate copy of the pointers, each one retained, gives the loops a fixed list while
    // handlers change the real array. A child added by a handler is not in the copy and stays
    // attached.
    CCNode** nodes = new CCNode*[n];
    for (unsigned int i = 0; i < n; i++)
    {
        nodes[i] = (CCNode*)children->data->arr[i];
        nodes[i]->retain();
    }
    for (unsigned int i = 0; i < n; i++)
    {
        CCNode* pNode = nodes[i];
        // An earlier child's handler may have removed this one or moved it elsewhere. Running its
        // exit calls here would then repeat them or stop a node that now belongs to another
        // parent.
        if (pNode->m_pParent != this)
        {
            continue;
        }
        if (m_bRunning)
        {
            pNode->onExitTransitionDidStart();
            pNode->onExit();
        }
        if (cleanup)
        {
            pNode->cleanup();
        }
        pNode->setParent(NULL);
    }
    for (unsigned int i = 0; i < n; i++)
    {
        children->removeObject(nodes[i]);
        nodes[i]->release();
    }
    delete[] nodes;
    children->release();
}

// The single way out for one child: exit calls if running, optional cleanup, unlinking, then
// removal from the array. During onExit and cleanup the child still has its parent, so handlers
// can reach it.
void CCNode::detachChildAt(unsigned int index, bool cleanup)
{
    if (m_pChildren == NULL || index >= m_pChildren->count())
    {
        // written as it stands: the text is no format
        CCLog("%s", "cocos2d: detachChildAt: child not found at i%!");
        return;
    }
    CCNode* child = (CCNode*)m_pChildren->objectAtIndex(index);
    // Stops recursion: when the child's onExit calls removeFromParent, the call arrives here again
    // and must leave the work to the outer call.
    if (child->m_bDetaching)
    {
        return;
    }
    // Held for the duration: the child's own onExit or cleanup may reach for it again.
    child->retain();
    child->m_bDetaching = true;

    if (m_bRunning)
    {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
    {
        child->cleanup();
    }
    child->setParent(NULL);
    // by the object, not the index: onExit may have rearranged the children
    m_pChildren->removeObject(child);

    // Must precede the release, which may destroy the child. Clearing the flag also lets a
    // surviving child be added and detached again.
    child->m_bDetaching = false;
    child->release();
}

// Appends at the end whatever the z order is; the dirty flag makes the next sortAllChildren move
// the child to its place. Several additions in one frame thus cost one sort.
void CCNode::insertChild(CCNode* child, int z)
{
    m_bReorderChildDirty = true;
    ccArrayAppendObjectWithResize(m_pChildren->data, child);
    child->_setZOrder(z);
}

// Takes a new arrival number even if the z order is unchanged, so the child ends up after its
// siblings of equal z, that is, drawn over them.
void CCNode::reorderChild(CCNode* child, int zOrder)
{
    CCAssert(child != NULL, "Child must be non-nil");
    if (child == NULL)
    {
        return;
    }
    m_bReorderChildDirty = true;
    child->setOrderOfArrival(s_globalOrderOfArrival++);
    child->_setZOrder(zOrder);
}

void CCNode::sortAllChildren()
{
    if (!m_bReorderChildDirty || m_pChildren == NULL)
    {
        return;
    }
    // insertion sort: the children are almost always sorted already
    int length = (int)m_pChildren->data->num;
    CCNode** x = (CCNode**)m_pChildren->data->arr;
    // Each child moves left past siblings with a larger z, or with equal z and a later arrival.
    // For z values 0, 2, -1 the last one passes both and gives -1, 0, 2. The comparison is strict,
    // so children equal in both keys keep their places.
    for (int i = 1; i < length; i++)
    {
        CCNode* tempItem = x[i];
        int j = i - 1;
        while (j >= 0 && (tempItem->m_nZOrder < x[j]->m_nZOrder ||
                          (tempItem->m_nZOrder == x[j]->m_nZOrder &&
                           tempItem->m_uOrderOfArrival < x[j]->m_uOrderOfArrival)))
        {
            x[j + 1] = x[j];
            j = j - 1;
        }
        x[j + 1] = tempItem;
    }
    m_bReorderChildDirty = false;
}

// -- drawing

void CCNode::draw() {}

// Draws the subtree: children below zero, the node itself, then the others. An invisible node
// returns at once, which hides its whole subtree, and does so before the push so that the matrix
// stack stays balanced.
void CCNode::visit()
{
    if (!m_bVisible)
    {
        return;
    }
    kmGLPushMatrix();

    // an active grid takes the node's picture and shows it through its mesh
    bool bGridActive = m_pGrid && m_pGrid->isActive();
    if (bGridActive)
    {
        m_pGrid->beforeDraw();
        this->transformAncestors();
    }

    this->transform();

    if (m_pChildren && m_pChildren->count() > 0)
    {
        // Sorting has to come before the loops, since the first one stops at the first child with
        // a z order of zero or more.
        sortAllChildren();
        ccArray* arrayData = m_pChildren->data;
        unsigned int i = 0;
        // children below zero first
        while (i < arrayData->num)
        {
            CCNode* pNode = (CCNode*)arrayData->arr[i];
            if (!pNode || pNode->m_nZOrder >= 0)
            {
                break;
            }
            // The return value says how many array places have been dealt with, which lets an
            // override cover several siblings in one call. It must be at least 1, or the loop
            // would not advance.
            i += pNode->visitAmongSiblings(arrayData, i);
        }
        this->draw();
        while (i < arrayData->num)
        {
            CCNode* pNode = (CCNode*)arrayData->arr[i];
            i += pNode ? pNode->visitAmongSiblings(arrayData, i) : 1;
        }
    }
    else
    {
        this->draw();
    }

    // The sort only needs the arrival order among children added since the last frame.
    m_uOrderOfArrival = 0;

    if (bGridActive)
    {
        m_pGrid->afterDraw(this);
    }

    kmGLPopMatrix();
}

// The default draws just this node and so accounts for one place in the sibling array.
unsigned int CCNode::visitAmongSiblings(ccArray* siblings, unsigned int index)
{
    CC_UNUSED_PARAM(siblings);
    CC_UNUSED_PARAM(index);
    visit();
    return 1;
}

// Recurses to the root before applying anything, so the matrices are multiplied from the root down
// to the direct parent. The node's own transform is left to the caller.
void CCNode::transformAncestors()
{
    if (m_pParent != NULL)
    {
        m_pParent->transformAncestors();
        m_pParent->transform();
    }
}

// Multiplies the node's placement onto the current matrix, so the caller must already have pushed
// one that it can restore, as visit() does.
void CCNode::transform()
{
    kmMat4 transfrom4x4;

    CCAffineTransform tmpAffine = this->nodeToParentTransform();
    CGAffineToGL(&tmpAffine, transfrom4x4.mat);

    // the vertex z goes into the matrix: it must not be lost when the camera applies
    transfrom4x4.mat[14] = m_fVertexZ;

    kmGLMultMatrix(&transfrom4x4);

    if (m_pCamera != NULL)
    {
        // The camera should act about the anchor point, so the origin moves there before locate()
        // and back afterwards. With a zero anchor both moves are skipped.
        bool translate = (m_obAnchorPointInPoints.x != 0.0f || m_obAnchorPointInPoints.y != 0.0f);
        if (translate)
        {
            kmGLTranslatef(RENDER_IN_SUBPIXEL(m_obAnchorPointInPoints.x),
                           RENDER_IN_SUBPIXEL(m_obAnchorPointInPoints.y), 0);
        }
        m_pCamera->locate();
        if (translate)
        {
            kmGLTranslatef(RENDER_IN_SUBPIXEL(-m_obAnchorPointInPoints.x),
                           RENDER_IN_SUBPIXEL(-m_obAnchorPointInPoints.y), 0);
        }
    }
}

// -- life cycle

void CCNode::executeScriptEvent(int action)
{
    if (m_nScriptHandler == 0)
    {
        return;
    }
    CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (pEngine)
    {
        pEngine->executeNodeEvent(this, action);
    }
}

// Children are visited by index, read afresh each turn: a child's handler may add or remove
// siblings, and each child is held while it runs.
#define CC_NODE_FOR_EACH_CHILD(__call__)                                                           \
    if (m_pChildren)                                                                               \
    {                                                                                              \
        for (unsigned int __i = 0; __i < m_pChildren->count(); __i++)                              \
        {                                                                                          \
            CCNode* __child = (CCNode*)m_pChildren->data->arr[__i];                                \
            __child->retain();                                                                     \
            __child->__call__();                                                                   \
            __child->release();                                                                    \
        }                                                                                          \
    }

// Children enter before their parent. A child added here by a handler during the loop is not
// entered by addChild, because m_bRunning is still false; the loop reaches it, as it reads the
// count afresh each turn.
void CCNode::onEnter()
{
    CC_NODE_FOR_EACH_CHILD(onEnter)

    this->resumeSchedulerAndActions();

    m_bRunning = true;

    executeScriptEvent(kCCNodeOnEnter);
}

void CCNode::onEnterTransitionDidFinish()
{
    CC_NODE_FOR_EACH_CHILD(onEnterTransitionDidFinish)

    executeScriptEvent(kCCNodeOnEnterTransitionDidFinish);
}

void CCNode::onExitTransitionDidStart()
{
    CC_NODE_FOR_EACH_CHILD(onExitTransitionDidStart)

    executeScriptEvent(kCCNodeOnExitTransitionDidStart);
}

// Runs the other way round from onEnter: this node pauses and reports its exit before its children
// do. Its actions and timers are paused, not removed.
void CCNode::onExit()
{
    this->pauseSchedulerAndActions();

    m_bRunning = false;

    executeScriptEvent(kCCNodeOnExit);

    CC_NODE_FOR_EACH_CHILD(onExit)
}

// Ends the actions and timers of the whole subtree for good, whereas onExit only pauses them. The
// script hears of it after this node's own have been removed.
void CCNode::cleanup()
{
    this->stopAllActions();
    this->unscheduleAllSelectors();

    executeScriptEvent(kCCNodeOnCleanup);

    CC_NODE_FOR_EACH_CHILD(cleanup)
}

// The old handler is given back first, so a node has at most one node event handler at a time.
void CCNode::registerScriptHandler(int nHandler)
{
    unregisterScriptHandler();
    m_nScriptHandler = nHandler;
}

void CCNode::unregisterScriptHandler(void)
{
    if (m_nScriptHandler)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->removeScriptHandler(m_nScriptHandler);
        }
        m_nScriptHandler = 0;
    }
}

// -- actions

void CCNode::setActionManager(CCActionManager* actionManager)
{
    if (actionManager != m_pActionManager)
    {
        // The old manager still holds this node's actions, so they must be removed before the
        // pointer changes; stopAllActions could not reach them afterwards.
        this->stopAllActions();
        CC_SAFE_RETAIN(actionManager);
        CC_SAFE_RELEASE(m_pActionManager);
        m_pActionManager = actionManager;
    }
}

CCActionManager* CCNode::getActionManager()
{
    return m_pActionManager;
}

CCAction* CCNode::runAction(CCAction* action)
{
    CCAssert(action != NULL, "Argument must be non-nil");
    if (action == NULL || m_pActionManager == NULL)
    {
        return action;
    }
    // The last argument starts the action paused on a node that is not running; onEnter resumes it
    // later. The scheduling calls below follow the same rule.
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions()
{
    if (m_pActionManager)
    {
        m_pActionManager->removeAllActionsFromTarget(this);
    }
}

void CCNode::stopAction(CCAction* action)
{
    if (m_pActionManager)
    {
        m_pActionManager->removeAction(action);
    }
}

void CCNode::stopActionByTag(int tag)
{
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    if (m_pActionManager)
    {
        m_pActionManager->removeActionByTag(tag, this);
    }
}

CCAction* CCNode::getActionByTag(int tag)
{
    CCAssert(tag != kCCActionTagInvalid, "Invalid tag");
    return m_pActionManager ? m_pActionManager->getActionByTag(tag, this) : NULL;
}

unsigned int CCNode::numberOfRunningActions()
{
    return m_pActionManager ? m_pActionManager->numberOfRunningActionsInTarget(this) : 0;
}

// -- scheduling

void CCNode::setScheduler(CCScheduler* scheduler)
{
    if (scheduler != m_pScheduler)
    {
        // Timers live in the old scheduler and are dropped, not carried over; the caller has to
        // schedule them again in the new one.
        this->unscheduleAllSelectors();
        CC_SAFE_RETAIN(scheduler);
        CC_SAFE_RELEASE(m_pScheduler);
        m_pScheduler = scheduler;
    }
}

CCScheduler* CCNode::getScheduler()
{
    return m_pScheduler;
}

bool CCNode::isScheduled(SEL_SCHEDULE selector)
{
    return m_pScheduler && m_pScheduler->isScheduledForTarget(selector, this);
}

void CCNode::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void CCNode::scheduleUpdateWithPriority(int priority)
{
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::scheduleUpdateWithPriorityLua(int nHandler, int priority)
{
    // Must come before the new handler is stored, because unscheduleUpdate gives back whatever
    // handler is in the field. It also removes the earlier update entry, so the new priority takes
    // effect.
    unscheduleUpdate();
    m_nUpdateScriptHandler = nHandler;
    m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate()
{
    m_pScheduler->unscheduleUpdateForTarget(this);
    if (m_nUpdateScriptHandler)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->removeScriptHandler(m_nUpdateScriptHandler);
        }
        m_nUpdateScriptHandler = 0;
    }
}

// The base version only passes the frame's time on to a script handler, and does nothing when none
// is registered.
void CCNode::update(float fDelta)
{
    if (m_nUpdateScriptHandler)
    {
        CCScriptEngineProtocol* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
        if (pEngine)
        {
            pEngine->executeSchedule(m_nUpdateScriptHandler, fDelta, this);
        }
    }
}

void CCNode::schedule(SEL_SCHEDULE selector)
{
    this->schedule(selector, 0.0f, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval)
{
    this->schedule(selector, interval, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    CCAssert(selector, "Argument must be non-nil");
    CCAssert(interval >= 0, "Argument must be positive");
    if (!selector)
    {
        return;
    }
    // Where asserts are compiled out, a negative interval is treated as 0, which means a call
    // every frame.
    m_pScheduler->scheduleSelector(selector, this, interval < 0 ? 0 : interval, repeat, delay,
                                   !m_bRunning);
}

void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // A repeat count of 0 means no call after the first, so the selector fires once when the delay
    // is over.
    this->schedule(selector, 0.0f, 0, delay);
}

void CCNode::unschedule(SEL_SCHEDULE selector)
{
    if (selector == 0)
    {
        return;
    }
    m_pScheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors()
{
    if (m_pScheduler)
    {
        m_pScheduler->unscheduleAllSelectorsForTarget(this);
    }
}

void CCNode::resumeSchedulerAndActions()
{
    m_pScheduler->resumeTarget(this);
    m_pActionManager->resumeTarget(this);
}

void CCNode::pauseSchedulerAndActions()
{
    m_pScheduler->pauseTarget(this);
    m_pActionManager->pauseTarget(this);
}

// -- transforms

CCAffineTransform CCNode::nodeToParentTransform(void)
{
    if (m_bTransformDirty)
    {
        float x = m_obPosition.x;
        float y = m_obPosition.y;

        if (m_bIgnoreAnchorPointForPosition)
        {
            x += m_obAnchorPointInPoints.x;
            y += m_obAnchorPointInPoints.y;
        }

        // rotation is clockwise in degrees
        float c = 1, s = 0;
        if (m_fRotation)
        {
            // The minus sign turns the clockwise angle into the counterclockwise one that cosf and
            // sinf expect. A rotation of 90 gives c = 0 and s = -1, which sends the node's x axis
            // (1, 0) to (0, -1), pointing down.
            float radians = -CC_DEGREES_TO_RADIANS(m_fRotation);
            c = cosf(radians);
            s = sinf(radians);
        }

        bool needsSkewMatrix = (m_fSkewX || m_fSkewY);

        // the anchor point moves the node's origin in its rotated and scaled space
        if (!needsSkewMatrix && !m_obAnchorPointInPoints.equals(CCPointZero))
        {
            // With position (200, 100), anchor (50, 25), scale 2 and no rotation, the origin lands
            // at (200 - 100, 100 - 50) = (100, 50). The anchor then maps to (100 + 100, 50 + 50),
            // exactly the position.
            x += c * -m_obAnchorPointInPoints.x * m_fScaleX +
                 -s * -m_obAnchorPointInPoints.y * m_fScaleY;
            y += s * -m_obAnchorPointInPoints.x * m_fScaleX +
                 c * -m_obAnchorPointInPoints.y * m_fScaleY;
        }

        m_sTransform = CCAffineTransformMake(c * m_fScaleX, s * m_fScaleX, -s * m_fScaleY,
                                             c * m_fScaleY, x, y);

        if (needsSkewMatrix)
        {
            // Placed first in the concatenation, so the skew acts before scale and rotation. A
            // skew x of 45 has tangent 1 and moves the point (0, 1) to (1, 1).
            CCAffineTransform skewMatrix =
                CCAffineTransformMake(1.0f, tanf(CC_DEGREES_TO_RADIANS(m_fSkewY)),
                                      tanf(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1.0f, 0.0f, 0.0f);
            m_sTransform = CCAffineTransformConcat(skewMatrix, m_sTransform);

            if (!m_obAnchorPointInPoints.equals(CCPointZero))
            {
                // The shortcut above leaves out the skew, so here the anchor is moved through the
                // finished matrix instead. Doing both would subtract it twice.
                m_sTransform = CCAffineTransformTranslate(m_sTransform, -m_obAnchorPointInPoints.x,
                                                          -m_obAnchorPointInPoints.y);
            }
        }

        // kept for every later recomputation, not only the first
        if (m_bAdditionalTransformDirty)
        {
            m_sTransform = CCAffineTransformConcat(m_sTransform, m_sAdditionalTransform);
        }

        m_bTransformDirty = false;
    }
    return m_sTransform;
}

void CCNode::setAdditionalTransform(const CCAffineTransform& additionalTransform)
{
    m_sAdditionalTransform = additionalTransform;
    // Despite its name, the flag says that an additional transform other than identity is set, and
    // recomputing does not clear it. Passing the identity switches the extra step off.
    m_bAdditionalTransformDirty =
        !CCAffineTransformEqualToTransform(additionalTransform, CCAffineTransformIdentity);
    m_bTransformDirty = m_bInverseDirty = true;
}

CCAffineTransform CCNode::parentToNodeTransform(void)
{
    // The inverse needs its own flag: nodeToParentTransform clears m_bTransformDirty when it
    // rebuilds, and with one shared flag an outdated inverse would then look current.
    if (m_bInverseDirty)
    {
        m_sInverse = CCAffineTransformInvert(this->nodeToParentTransform());
        m_bInverseDirty = false;
    }
    return m_sInverse;
}

// Appends each ancestor's transform in turn up to the root. With plain moves only, the point (1,
// 1) in a node at (10, 0) under a parent at (100, 50) becomes (11, 1) and then (111, 51).
CCAffineTransform CCNode::nodeToWorldTransform()
{
    CCAffineTransform t = this->nodeToParentTransform();
    for (CCNode* p = m_pParent; p != NULL; p = p->getParent())
    {
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    }
    return t;
}

// Computed anew on each call, because a moving ancestor raises only its own flags and this node
// could not tell that a stored result was out of date.
CCAffineTransform CCNode::worldToNodeTransform(void)
{
    return CCAffineTransformInvert(this->nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint)
{
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint)
{
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

// Measures from the anchor point instead of the lower left corner: with an anchor at (50, 25), the
// node point (60, 25) becomes (10, 0). convertToWorldSpaceAR adds the same offset back before
// converting.
CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint)
{
    CCPoint nodePoint = convertToNodeSpace(worldPoint);
    return ccpSub(nodePoint, m_obAnchorPointInPoints);
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint)
{
    CCPoint pt = ccpAdd(nodePoint, m_obAnchorPointInPoints);
    return convertToWorldSpace(pt);
}

CCPoint CCNode::convertToWindowSpace(const CCPoint& nodePoint)
{
    CCPoint worldPoint = this->convertToWorldSpace(nodePoint);
    return CCDirector::sharedDirector()->convertToUI(worldPoint);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch)
{
    CCPoint point = touch->getLocation();
    return this->convertToNodeSpace(point);
}

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch)
{
    CCPoint point = touch->getLocation();
    return this->convertToNodeSpaceAR(point);
}

NS_CC_END
