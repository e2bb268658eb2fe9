/*
 * Declares the actions that finish in a single step, from visibility and flipping to callbacks.
 * They all derive from CCActionInstant, whose step() leads to the virtual update() that the
 * concrete classes override. The callback classes form a branch of their own: CCCallFunc holds the
 * target object, the script handler and the selector, and its update() calls the virtual
 * execute(). Settings are given through the static create() methods, which hand out autoreleased
 * objects.
 */
#ifndef __CCINSTANT_ACTION_H__
#define __CCINSTANT_ACTION_H__

#include <string>
#include "CCAction.h"

NS_CC_BEGIN

/** An action that happens at once: done after its first step. */
class CC_DLL CCActionInstant : public CCFiniteTimeAction
{
public:
    CCActionInstant();
    virtual ~CCActionInstant() {}

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual bool isDone(void);
    virtual void step(float dt);
    /* Does nothing in this class; it is the place where a subclass puts its effect. */
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
};

/* Makes the target visible; its reverse is CCHide, and the two definitions depend on each other. */
class CC_DLL CCShow : public CCActionInstant
{
public:
    CCShow() {}
    virtual ~CCShow() {}
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCShow* create();
};

/* Makes the target invisible without removing it from its parent. */
class CC_DLL CCHide : public CCActionInstant
{
public:
    CCHide() {}
    virtual ~CCHide() {}
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCHide* create();
};

/* Switches between visible and hidden. It declares no reverse() because a second toggle already is
   the opposite. */
class CC_DLL CCToggleVisibility : public CCActionInstant
{
public:
    CCToggleVisibility() {}
    virtual ~CCToggleVisibility() {}
    virtual void update(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCToggleVisibility* create();
};

/** Takes the target out of its parent, with cleanup unless told otherwise. */
class CC_DLL CCRemoveSelf : public CCActionInstant
{
public:
    CCRemoveSelf() {}
    virtual ~CCRemoveSelf() {}
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

    static CCRemoveSelf* create(bool isNeedCleanUp = true);
    bool init(bool isNeedCleanUp);

protected:
    /* Passed on to removeFromParentAndCleanup(), and also to the copy and the reverse. */
    bool m_bIsNeedCleanUp;
};

/** Flips a sprite horizontally (the target must be a CCSprite). */
class CC_DLL CCFlipX : public CCActionInstant
{
public:
    CCFlipX()
        : m_bFlipX(false)
    {}
    virtual ~CCFlipX() {}

    static CCFlipX* create(bool x);

    bool initWithFlipX(bool x);
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

protected:
    /* The state to set on the sprite, not a request to toggle it; reverse() uses the negated
       value. */
    bool m_bFlipX;
};

/** Flips a sprite vertically (the target must be a CCSprite). */
class CC_DLL CCFlipY : public CCActionInstant
{
public:
    CCFlipY()
        : m_bFlipY(false)
    {}
    virtual ~CCFlipY() {}

    static CCFlipY* create(bool y);

    bool initWithFlipY(bool y);
    virtual void update(float time);
    virtual CCFiniteTimeAction* reverse(void);
    virtual CCObject* copyWithZone(CCZone* pZone);

protected:
    /* The vertical state to set, with the same meaning as the flag in CCFlipX. */
    bool m_bFlipY;
};

/** Puts the target at a position. */
class CC_DLL CCPlace : public CCActionInstant
{
public:
    CCPlace() {}
    virtual ~CCPlace() {}

    static CCPlace* create(const CCPoint& pos);
    bool initWithPosition(const CCPoint& pos);
    virtual void update(float time);
    virtual CCObject* copyWithZone(CCZone* pZone);

protected:
    /* Absolute position in the coordinates of the target's parent, held by value so that the
       caller's point need not live on. */
    CCPoint m_tPosition;
};

/** Calls a selector of a target object (retained while the action lives), or a script
 *  function. */
class CC_DLL CCCallFunc : public CCActionInstant
{
public:
    CCCallFunc()
        : m_pSelectorTarget(NULL)
        , m_nScriptHandler(0)
        , m_pCallFunc(NULL)
    {}
    virtual ~CCCallFunc();

    /* A NULL target or selector is accepted, and the action then does nothing when it runs. */
    static CCCallFunc* create(CCObject* pSelectorTarget, SEL_CallFunc selector);
    /** A Lua function (handler id). */
    static CCCallFunc* create(int nHandler);

    virtual bool initWithTarget(CCObject* pSelectorTarget);
    /* Override this, not update(), to change the way the callback is made. */
    virtual void execute();
    virtual void update(float time);
    /* Virtual through the base class even without the keyword, so copy() on a base pointer still
       ends up here. */
    CCObject* copyWithZone(CCZone* pZone);

    inline CCObject* getTargetCallback() { return m_pSelectorTarget; }
    /* The new object is retained before the old one is released, since the old one may hold the
       last reference to it. Setting the same object again changes no reference count. */
    inline void setTargetCallback(CCObject* pSel)
    {
        if (pSel != m_pSelectorTarget)
        {
            CC_SAFE_RETAIN(pSel);
            CC_SAFE_RELEASE(m_pSelectorTarget);
            m_pSelectorTarget = pSel;
        }
    }

    inline int getScriptHandler() { return m_nScriptHandler; }

protected:
    /* An owned reference, released in the destructor; may be NULL for a script callback. */
    CCObject* m_pSelectorTarget;
    /* Script function id, where 0 means none. The destructor removes the handler from the script
       engine, so two actions must not hold the same id. */
    int m_nScriptHandler;

    /* One slot for the selector, whose type depends on the class: an execute() may read only the
       member that its own init method wrote. A new callback class with another signature needs its
       own member here. */
    union
    {
        SEL_CallFunc m_pCallFunc;
        SEL_CallFuncN m_pCallFuncN;
        SEL_CallFuncND m_pCallFuncND;
        SEL_CallFuncO m_pCallFuncO;
    };
};

/** Calls a selector with the target node. */
class CC_DLL CCCallFuncN : public CCCallFunc
{
public:
    CCCallFuncN() {}
    virtual ~CCCallFuncN() {}

    static CCCallFuncN* create(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    /* For a script function that receives the target node as its argument. */
    static CCCallFuncN* create(int nHandler);

    /* Has one parameter more than the init method of CCCallFunc, so it is an overload and not an
       override of it. */
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    virtual CCObject* copyWithZone(CCZone* zone);
    virtual void execute();
};

/** Calls a selector with the target node and a data pointer. */
class CC_DLL CCCallFuncND : public CCCallFuncN
{
public:
    static CCCallFuncND* create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);

    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
    virtual CCObject* copyWithZone(CCZone* zone);
    virtual void execute();

protected:
    /* Borrowed pointer, passed to the selector unchanged; a copy of the action points to the same
       data. */
    void* m_pData;
};

/** Calls a selector with an object (retained while the action lives). */
class CC_DLL CCCallFuncO : public CCCallFunc
{
public:
    CCCallFuncO();
    virtual ~CCCallFuncO();

    static CCCallFuncO* create(CCObject* pSelectorTarget, SEL_CallFuncO selector,
                               CCObject* pObject);

    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector,
                                CCObject* pObject);
    virtual CCObject* copyWithZone(CCZone* zone);
    virtual void execute();

    inline CCObject* getObject() { return m_pObject; }
    /* Swaps the owned reference, and leaves the counts alone when the object is the one already
       held. NULL clears it. */
    inline void setObject(CCObject* pObj)
    {
        if (pObj != m_pObject)
        {
            CC_SAFE_RELEASE(m_pObject);
            m_pObject = pObj;
            CC_SAFE_RETAIN(m_pObject);
        }
    }

protected:
    /* An owned reference and the only argument of the selector; starts as NULL. */
    CCObject* m_pObject;
};

NS_CC_END

#endif
