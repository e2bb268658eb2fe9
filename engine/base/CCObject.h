#ifndef __CC_OBJECT_H__
#define __CC_OBJECT_H__

#include "CCPlatformMacros.h"
#include "CCStdC.h"

NS_CC_BEGIN

class CCZone;
class CCObject;
class CCNode;
class CCEvent;

class CC_DLL CCCopying
{
public:
    virtual ~CCCopying() {}
    virtual CCObject* copyWithZone(CCZone* pZone);
};

/** Reference-counted base of every engine object. A new object holds one reference;
 *  autorelease() hands that reference to the current pool, which drops it at the end of the frame. */
class CC_DLL CCObject : public CCCopying
{
public:
    // object id; the script support needs it public
    unsigned int m_uID;
    // Lua reference id
    int m_nLuaID;

protected:
    unsigned int m_uReference;
    // whether the object sits in an autorelease pool
    bool m_bManaged;

public:
    CCObject(void);
    virtual ~CCObject(void)
    {
        if (m_bManaged || m_nLuaID)
        {
            leaveOwners();
        }
    }

    // The object's id, given now when it has none yet (values get theirs on first use).
    unsigned int uniqueID()
    {
        if (!m_uID)
        {
            m_uID = nextID();
        }
        return m_uID;
    }

    void release(void);
    void retain(void);
    CCObject* autorelease(void);
    CCObject* copy(void);
    bool isSingleReference(void);
    unsigned int retainCount(void);
    virtual bool isEqual(const CCObject* pObject);

    virtual void update(float dt) { CC_UNUSED_PARAM(dt); }

    friend class CCAutoreleasePool;

protected:
    // Points, sizes and rectangles are made by the thousand in every layout and almost never
    // reach a script: they take no id, and no shared counter, until one asks for it.
    enum IdOnDemand {
        kIdOnDemand
    };
    explicit CCObject(IdOnDemand)
        : m_uID(0)
        , m_nLuaID(0)
        , m_uReference(1)
        , m_bManaged(false)
    {}

private:
    static unsigned int nextID();
    void leaveOwners();
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
typedef void (CCObject::*SEL_EventHandler)(CCEvent*);
typedef int (CCObject::*SEL_Compare)(CCObject*);

#define schedule_selector(_SELECTOR) (cocos2d::SEL_SCHEDULE)(&_SELECTOR)
#define callfunc_selector(_SELECTOR) (cocos2d::SEL_CallFunc)(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) (cocos2d::SEL_CallFuncN)(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) (cocos2d::SEL_CallFuncND)(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) (cocos2d::SEL_CallFuncO)(&_SELECTOR)
#define menu_selector(_SELECTOR) (cocos2d::SEL_MenuHandler)(&_SELECTOR)
#define event_selector(_SELECTOR) (cocos2d::SEL_EventHandler)(&_SELECTOR)
#define compare_selector(_SELECTOR) (cocos2d::SEL_Compare)(&_SELECTOR)

NS_CC_END

#endif
