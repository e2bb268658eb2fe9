/*
 * Holds the preprocessor vocabulary the engine's classes are written in: namespace brackets,
 * compiler attributes, a factory generator, generators of members with accessors, and
 * null-tolerant helpers for deleting and reference counting. It is all text substitution, so names
 * inside a macro are looked up where it is used and the order of definitions does not matter:
 * CC_SYNTHESIZE_RETAIN uses the retain and release helpers defined below it. The accessor
 * generators switch the access level and leave the class in a public section. The reference
 * helpers rest on the counting of CCObject, where a new object starts with one reference.
 */
#ifndef __CC_PLATFORM_MACROS_H__
#define __CC_PLATFORM_MACROS_H__

#include <stddef.h>
#include "CCPlatformConfig.h"

// The engine is one static library; nothing is exported.
#define CC_DLL

// The opening brace is part of the macro, so an NS_CC_END has to follow in the same file. Includes
// belong before it: a header first pulled in after it would declare its contents inside cocos2d.
#define NS_CC_BEGIN namespace cocos2d {
// Closes one brace only, so it pairs with NS_CC_BEGIN and not with the two-level NS_CC_EXT_BEGIN.
#define NS_CC_END }
// The semicolon is left to the caller. Namespace cocos2d must already be declared at that point,
// and the directive lasts for the rest of its scope, so at the top level of a header it also
// reaches the files that include it.
#define USING_NS_CC using namespace cocos2d

// Opens two namespaces, one inside the other. Code between the brackets sees the names of cocos2d
// without a prefix, because lookup goes outwards from extension to the namespace around it.
#define NS_CC_EXT_BEGIN                                                                            \
    namespace cocos2d {                                                                            \
    namespace extension {
// The first brace closes extension and the second closes cocos2d. Ending with NS_CC_END instead
// would leave cocos2d open around whatever follows.
#define NS_CC_EXT_END                                                                              \
    }                                                                                              \
    }
// Makes the names of the inner namespace visible, not those of cocos2d itself. Code outside both
// that also names engine classes without a prefix needs USING_NS_CC as well.
#define USING_NS_CC_EXT using namespace cocos2d::extension

// The cast to void counts as a use, which silences the unused-parameter warning while the
// signature stays as an override needs it. The argument is still an expression that gets
// evaluated, so pass a bare name.
#define CC_UNUSED_PARAM(unusedparam) (void)(unusedparam)

#if defined(__GNUC__) || defined(__clang__)
// Makes the compiler warn wherever the marked declaration is used; the code behind it works as
// before.
#define CC_DEPRECATED_ATTRIBUTE __attribute__((deprecated))
// Lets the compiler check arguments against the format string as it does for printf. Positions
// count from 1, and the hidden this of a non-static method takes position 1: a free function
// f(const char* fmt, ...) needs (1, 2), while the same signature as a method needs (2, 3).
#define CC_FORMAT_PRINTF(formatPos, argPos) __attribute__((__format__(printf, formatPos, argPos)))
#else
#define CC_DEPRECATED_ATTRIBUTE
// Expands to nothing here, so declarations that carry it stay valid but get no format check from
// it.
#define CC_FORMAT_PRINTF(formatPos, argPos)
#endif

// create() for classes with a plain init(): the object comes back autoreleased, or NULL.
#define CREATE_FUNC(__TYPE__)                                                                      \
    static __TYPE__* create()                                                                      \
    {                                                                                              \
        __TYPE__* pRet = new __TYPE__();                                                           \
        if (pRet && pRet->init())                                                                  \
        {                                                                                          \
            pRet->autorelease();                                                                   \
            return pRet;                                                                           \
        }                                                                                          \
        else                                                                                       \
        {                                                                                          \
            delete pRet;                                                                           \
            pRet = NULL;                                                                           \
            return NULL;                                                                           \
        }                                                                                          \
    }

// Generates the same static create() as CREATE_FUNC, so a class uses one of the two; both together
// would define create() twice. The class needs a constructor callable without arguments and an
// init() that tests true on success. After success the creator's reference belongs to the
// autorelease pool, so a caller that keeps the object must retain it. After a failed init() the
// object is deleted directly, which is possible because no pool lists it yet.
#define NODE_FUNC(__TYPE__) CREATE_FUNC(__TYPE__)

/** Property macros: a protected member with a virtual getter (and setter) the class defines. */
#define CC_PROPERTY_READONLY(varType, varName, funName)                                            \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual varType get##funName(void);

// The getter returns a reference, which spares a copy of a larger value. The reference shows later
// changes of the member and is valid only while the object lives, so a caller that needs a
// snapshot copies it.
#define CC_PROPERTY_READONLY_PASS_BY_REF(varType, varName, funName)                                \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual const varType& get##funName(void);

// CC_PROPERTY(float, m_fX, X) declares the member m_fX plus getX() and setX(float), whose bodies
// the class must supply. The getter is not const, so its definition must not be const either, and
// it cannot be called through a pointer to const. The expansion ends with its own semicolon.
// Members declared after it are public until another access label comes.
#define CC_PROPERTY(varType, varName, funName)                                                     \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual varType get##funName(void);                                                            \
                                                                                                   \
public:                                                                                            \
    virtual void set##funName(varType var);

// Both accessors pass the value by const reference, and the definitions must repeat exactly that:
// a setter defined to take varType by value would not match this declaration. The setter's
// argument may be a temporary, so the body has to copy it and not keep its address.
#define CC_PROPERTY_PASS_BY_REF(varType, varName, funName)                                         \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual const varType& get##funName(void);                                                     \
                                                                                                   \
public:                                                                                            \
    virtual void set##funName(const varType& var);

/** Synthesized properties: member plus inline accessors. */
#define CC_SYNTHESIZE_READONLY(varType, varName, funName)                                          \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual varType get##funName(void) const                                                       \
    {                                                                                              \
        return varName;                                                                            \
    }

// Unlike the CC_PROPERTY getters, this one is const. A subclass that overrides it must write const
// too; without it the subclass would declare a separate function that hides this one, and calls
// through the base would still come here.
#define CC_SYNTHESIZE_READONLY_PASS_BY_REF(varType, varName, funName)                              \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual const varType& get##funName(void) const                                                \
    {                                                                                              \
        return varName;                                                                            \
    }

// The setter is a plain assignment. When varType is a pointer no reference is taken, so something
// else must keep the object alive for as long as the member points to it; CC_SYNTHESIZE_RETAIN is
// the variant that owns its object.
#define CC_SYNTHESIZE(varType, varName, funName)                                                   \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual varType get##funName(void) const                                                       \
    {                                                                                              \
        return varName;                                                                            \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    virtual void set##funName(varType var)                                                         \
    {                                                                                              \
        varName = var;                                                                             \
    }

// The value is copied into the member by the type's own assignment operator, so the caller's
// object is free to change or go away afterwards. Passing the result of the getter back in is a
// self-assignment, which that operator must tolerate.
#define CC_SYNTHESIZE_PASS_BY_REF(varType, varName, funName)                                       \
protected:                                                                                         \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual const varType& get##funName(void) const                                                \
    {                                                                                              \
        return varName;                                                                            \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    virtual void set##funName(const varType& var)                                                  \
    {                                                                                              \
        varName = var;                                                                             \
    }

// The member owns one reference to its object. The new value is retained before the old one is
// released, because the old object may hold the last reference to the new one, for example an
// array and its element. With A and B both at count 1, replacing A by B brings B to 2 and A to 0,
// which deletes A. NULL is accepted on either side. The constructor must set the member to NULL,
// since the first set reads it, and the destructor must release it. The member is private, so
// subclasses go through the accessors.
#define CC_SYNTHESIZE_RETAIN(varType, varName, funName)                                            \
private:                                                                                           \
    varType varName;                                                                               \
                                                                                                   \
public:                                                                                            \
    virtual varType get##funName(void) const                                                       \
    {                                                                                              \
        return varName;                                                                            \
    }                                                                                              \
                                                                                                   \
public:                                                                                            \
    virtual void set##funName(varType var)                                                         \
    {                                                                                              \
        if (varName != var)                                                                        \
        {                                                                                          \
            CC_SAFE_RETAIN(var);                                                                   \
            CC_SAFE_RELEASE(varName);                                                              \
            varName = var;                                                                         \
        }                                                                                          \
    }

// The do-while wrapper turns the block into one statement, so the macro with its semicolon fits
// between an if and its else. Clearing the pointer makes a second use on it do nothing; other
// copies of the pointer are not cleared. The argument is expanded several times and assigned to,
// so it must be a plain variable or member.
#define CC_SAFE_DELETE(p)                                                                          \
    do                                                                                             \
    {                                                                                              \
        if (p)                                                                                     \
        {                                                                                          \
            delete (p);                                                                            \
            (p) = 0;                                                                               \
        }                                                                                          \
    } while (0)
// For memory from new[] only: a block must be freed by the form that matches its allocation, so
// this and CC_SAFE_DELETE are not interchangeable.
#define CC_SAFE_DELETE_ARRAY(p)                                                                    \
    do                                                                                             \
    {                                                                                              \
        if (p)                                                                                     \
        {                                                                                          \
            delete[](p);                                                                           \
            (p) = 0;                                                                               \
        }                                                                                          \
    } while (0)
// For memory from malloc and its relatives; no destructor runs. The using file must include
// stdlib.h itself, as this header does not.
#define CC_SAFE_FREE(p)                                                                            \
    do                                                                                             \
    {                                                                                              \
        if (p)                                                                                     \
        {                                                                                          \
            free(p);                                                                               \
            (p) = 0;                                                                               \
        }                                                                                          \
    } while (0)
// Gives up one reference but leaves the pointer as it was, and the object may be gone afterwards.
// It therefore suits destructors and places that overwrite the pointer at once, as the setter of
// CC_SYNTHESIZE_RETAIN does.
#define CC_SAFE_RELEASE(p)                                                                         \
    do                                                                                             \
    {                                                                                              \
        if (p)                                                                                     \
        {                                                                                          \
            (p)->release();                                                                        \
        }                                                                                          \
    } while (0)
// For a pointer that stays reachable after the release: cleared, it reads as empty, and a repeated
// call does not drop a second reference. The object itself may live on when others still hold it.
#define CC_SAFE_RELEASE_NULL(p)                                                                    \
    do                                                                                             \
    {                                                                                              \
        if (p)                                                                                     \
        {                                                                                          \
            (p)->release();                                                                        \
            (p) = 0;                                                                               \
        }                                                                                          \
    } while (0)
// Takes one more reference, which has to be balanced by one later release. A NULL pointer is
// skipped, so optional arguments can be passed without a test.
#define CC_SAFE_RETAIN(p)                                                                          \
    do                                                                                             \
    {                                                                                              \
        if (p)                                                                                     \
        {                                                                                          \
            (p)->retain();                                                                         \
        }                                                                                          \
    } while (0)
// Has no do-while wrapper like the helpers above, because the break would then leave that wrapper
// and not the caller's loop. It leaves the innermost loop or switch around it.
#define CC_BREAK_IF(cond)                                                                          \
    if (cond)                                                                                      \
    break

// The message is formatted first and then passed as an argument to a fixed format, so a percent
// sign in the finished text is not read as a format again. In a function init, the call with
// "n=%d" and 3 logs "init : n=3". The ## drops the comma when there are no extra arguments. CCLog
// and CCString must be declared and visible where the macro is used.
#define __CCLOGWITHFUNCTION(s, ...)                                                                \
    CCLog("%s : %s", __FUNCTION__, CCString::createWithFormat(s, ##__VA_ARGS__)->getCString())

#endif
