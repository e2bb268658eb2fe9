#ifndef __PLATFORM_CCNODE_H__
#define __PLATFORM_CCNODE_H__

#include "ccMacros.h"
#include "CCAffineTransform.h"
#include "CCArray.h"
#include "CCGL.h"
#include "ccGLStateCache.h"
#include "CCGLProgram.h"
#include "kazmath/kazmath.h"
#include "CCScriptSupport.h"

NS_CC_BEGIN

class CCCamera;
class CCGridBase;
class CCPoint;
class CCTouch;
class CCAction;
class CCRGBAProtocol;
class CCLabelProtocol;
class CCScheduler;
class CCActionManager;

enum {
    kCCNodeTagInvalid = -1,
};

enum {
    kCCNodeOnEnter,
    kCCNodeOnExit,
    kCCNodeOnEnterTransitionDidFinish,
    kCCNodeOnExitTransitionDidStart,
    kCCNodeOnCleanup
};

/** The base of everything drawn: a transform (position, rotation, scale, skew, anchor),
 *  an ordered list of children sorted by z order (equal z: order of arrival), and the hooks
 *  to the scheduler and the action manager.
 *
 *  A node is "running" between onEnter and onExit, that is, while it sits in the running
 *  scene; its scheduled selectors and actions are paused while it is not. */
class CC_DLL CCNode : public CCObject
{
public:
    CCNode(void);
    virtual ~CCNode(void);

    virtual bool init();
    static CCNode* create(void);

    const char* description(void);

    // -- properties

    /** The z order among siblings; setting it reorders the node in its parent. */
    virtual void setZOrder(int zOrder);
    /** Only the value, without reordering (the parent's reorder uses this). */
    virtual void _setZOrder(int z);
    virtual int getZOrder();

    /** OpenGL z of the node (depth buffer); 0 by default. */
    virtual void setVertexZ(float vertexZ);
    virtual float getVertexZ();

    virtual void setScaleX(float fScaleX);
    virtual float getScaleX();
    virtual void setScaleY(float fScaleY);
    virtual float getScaleY();
    /** Sets both; getScale asserts that they agree and answers the x scale. */
    virtual void setScale(float scale);
    virtual float getScale();

    virtual void setPosition(const CCPoint& position);
    virtual const CCPoint& getPosition();
    /** The position for the script bindings (not virtual, so scripts read the stored value). */
    const CCPoint& getPositionLua(void) { return m_obPosition; }
    virtual void setPosition(float x, float y);
    virtual void getPosition(float* x, float* y);
    virtual void setPositionX(float x);
    virtual float getPositionX(void);
    virtual void setPositionY(float y);
    virtual float getPositionY(void);

    virtual void setSkewX(float fSkewX);
    virtual float getSkewX();
    virtual void setSkewY(float fSkewY);
    virtual float getSkewY();

    /** Anchor in normalised coordinates: (0,0) bottom left, (1,1) top right. */
    virtual void setAnchorPoint(const CCPoint& anchorPoint);
    virtual const CCPoint& getAnchorPoint();
    /** The anchor in points (anchor times content size). */
    virtual const CCPoint& getAnchorPointInPoints();

    virtual void setContentSize(const CCSize& contentSize);
    virtual const CCSize& getContentSize();

    virtual void setVisible(bool visible);
    virtual bool isVisible();

    /** Degrees, clockwise. */
    virtual void setRotation(float fRotation);
    virtual float getRotation();

    // -- children

    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    /** A child that already has a parent is refused (logged), not added twice. */
    virtual void addChild(CCNode* child, int zOrder, int tag);
    /** The first child with the tag, in child order; NULL when none. */
    CCNode* getChildByTag(int tag);
    virtual CCArray* getChildren();
    unsigned int getChildrenCount(void);

    virtual void setParent(CCNode* parent);
    virtual CCNode* getParent();

    /** Removes this node from its parent, cleaning it up. */
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child);
    /** Nothing when the node is not a child of this one. */
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag);
    /** Removes (removeChild) the first child, in child order, with the tag; nothing when
     *  none has it. */
    virtual void removeChildByTag(int tag, bool cleanup);
    /** Detaches the child at the index of the children array (it hears onExit while this
     *  node runs, and cleanup when asked); an index past the children is logged. */
    void detachChildAt(unsigned int index, bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    /** Gives the child a new z order (and a new order of arrival: it goes last among equals). */
    virtual void reorderChild(CCNode* child, int zOrder);
    /** Sorts the children by z order, then order of arrival; visit() calls it when needed. */
    virtual void sortAllChildren();

    // -- grid (effects); this engine draws no grid, the property is kept for its users
    virtual CCGridBase* getGrid();
    virtual void setGrid(CCGridBase* pGrid);

    virtual int getTag();
    virtual void setTag(int nTag);

    virtual void* getUserData();
    virtual void setUserData(void* pUserData);

    /** A retained object of the user's. */
    virtual CCObject* getUserObject();
    virtual void setUserObject(CCObject* pUserObject);

    virtual CCGLProgram* getShaderProgram();
    virtual void setShaderProgram(CCGLProgram* pShaderProgram);

    /** Created on first use. */
    virtual CCCamera* getCamera();

    virtual bool isRunning();

    // -- script
    /** The node's Lua handler, called with "enter", "exit", "enterTransitionFinish",
     *  "exitTransitionStart" and "cleanup". */
    virtual void registerScriptHandler(int handler);
    virtual void unregisterScriptHandler(void);
    inline int getScriptHandler() { return m_nScriptHandler; }

    /** A Lua function called every frame with the delta time, at the priority given. */
    void scheduleUpdateWithPriorityLua(int nHandler, int priority);

    // -- life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();

    /** Called by the scheduler for scheduleUpdate; runs the Lua update handler, if any. */
    virtual void update(float fDelta);

    /** Stops every action and scheduled selector of the node and its children. */
    virtual void cleanup(void);

    // -- drawing
    /** The node's own drawing, in its local space; nothing for a plain node. */
    virtual void draw(void);
    /** Draws the children below zero, itself, then the other children, with its transform. */
    virtual void visit(void);
    /** Visits this node, the index-th of its parent's children (the model-view matrix is the
        parent's), and returns how many of the children from it on it visited: itself alone
        for most nodes; a sprite draws the like sprites after it with it, in one draw call. */
    virtual unsigned int visitAmongSiblings(ccArray* siblings, unsigned int index);
    /** Multiplies the model-view matrix by the node's transform. */
    void transform(void);
    void transformAncestors(void);

    /** The node's content rectangle in its parent's coordinates. */
    CCRect boundingBox(void);

    // -- actions
    virtual void setActionManager(CCActionManager* actionManager);
    virtual CCActionManager* getActionManager();

    /** Runs the action on this node; returns it. */
    CCAction* runAction(CCAction* action);
    void stopAllActions(void);
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag);
    unsigned int numberOfRunningActions(void);

    // -- scheduling
    virtual void setScheduler(CCScheduler* scheduler);
    virtual CCScheduler* getScheduler();

    bool isScheduled(SEL_SCHEDULE selector);
    /** update(dt) every frame, at priority 0. */
    void scheduleUpdate(void);
    /** update(dt) every frame; lower priorities run first. */
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate(void);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void schedule(SEL_SCHEDULE selector, float interval);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(SEL_SCHEDULE selector);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors(void);

    void resumeSchedulerAndActions(void);
    void pauseSchedulerAndActions(void);

    // -- transforms
    /** Node space to parent space (points). */
    virtual CCAffineTransform nodeToParentTransform(void);
    virtual CCAffineTransform parentToNodeTransform(void);
    virtual CCAffineTransform nodeToWorldTransform(void);
    virtual CCAffineTransform worldToNodeTransform(void);

    CCPoint convertToNodeSpace(const CCPoint& worldPoint);
    CCPoint convertToWorldSpace(const CCPoint& nodePoint);
    /** As convertToNodeSpace, relative to the anchor point. */
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint);
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint);
    /** The touch's location, in GL coordinates, in this node's space. */
    CCPoint convertTouchToNodeSpace(CCTouch* touch);
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch);

    /** An extra transform applied after the node's own (and so to its children). */
    void setAdditionalTransform(const CCAffineTransform& additionalTransform);

    virtual unsigned int getOrderOfArrival();
    virtual void setOrderOfArrival(unsigned int uOrderOfArrival);

    virtual ccGLServerState getGLServerState();
    virtual void setGLServerState(ccGLServerState glServerState);

    /** Whether (0,0) is the node's position whatever the anchor (layers and scenes). */
    virtual void ignoreAnchorPointForPosition(bool newValue);
    virtual bool isIgnoreAnchorPointForPosition();

private:
    void childrenAlloc(void);
    void insertChild(CCNode* child, int z);
    void executeScriptEvent(int action);

    CCPoint convertToWindowSpace(const CCPoint& nodePoint);

protected:
    float m_fRotation;
    float m_fScaleX;
    float m_fScaleY;
    float m_fVertexZ;
    CCPoint m_obPosition;
    float m_fSkewX;
    float m_fSkewY;

    CCPoint m_obAnchorPointInPoints;
    CCPoint m_obAnchorPoint;
    CCSize m_obContentSize;

    CCAffineTransform m_sAdditionalTransform;
    CCAffineTransform m_sTransform;
    CCAffineTransform m_sInverse;

    CCCamera* m_pCamera;
    CCGridBase* m_pGrid;

    int m_nZOrder;

    CCArray* m_pChildren;
    CCNode* m_pParent;

    int m_nTag;
    void* m_pUserData;
    CCObject* m_pUserObject;

    CCGLProgram* m_pShaderProgram;
    ccGLServerState m_eGLServerState;

    unsigned int m_uOrderOfArrival;

    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;

    bool m_bRunning;
    bool m_bTransformDirty;
    bool m_bInverseDirty;
    bool m_bAdditionalTransformDirty;
    bool m_bVisible;
    bool m_bIgnoreAnchorPointForPosition;
    bool m_bReorderChildDirty;
    // set while the parent detaches the node, so a remove from its own onExit is not a second one
    bool m_bDetaching;

    int m_nScriptHandler;
    int m_nUpdateScriptHandler;
    ccScriptType m_eScriptType;
};

NS_CC_END

#endif
