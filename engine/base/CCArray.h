#ifndef __CCARRAY_H__
#define __CCARRAY_H__

#include "ccCArray.h"

/** Iterates an array front to back; the object variable must be a CCObject*. The array
 *  must not change while iterating. */
#define CCARRAY_FOREACH(__array__, __object__)                                                     \
    if ((__array__) && (__array__)->data->num > 0)                                                 \
        for (cocos2d::CCObject** __arr__ = (__array__)->data->arr,                                 \
                                 ** __end__ = (__array__)->data->arr + (__array__)->data->num - 1; \
             __arr__ <= __end__ && (((__object__) = *__arr__) != NULL); __arr__++)

#define CCARRAY_FOREACH_REVERSE(__array__, __object__)                                             \
    if ((__array__) && (__array__)->data->num > 0)                                                 \
        for (cocos2d::CCObject** __arr__ = (__array__)->data->arr + (__array__)->data->num - 1,    \
                                 ** __end__ = (__array__)->data->arr;                              \
             __arr__ >= __end__ && (((__object__) = *__arr__) != NULL); __arr__--)

#define arrayMakeObjectsPerformSelector(pArray, func, elementType)                                 \
    do                                                                                             \
    {                                                                                              \
        if (pArray && pArray->count() > 0)                                                         \
        {                                                                                          \
            cocos2d::CCObject* child;                                                              \
            CCARRAY_FOREACH(pArray, child)                                                         \
            {                                                                                      \
                elementType pNode = (elementType)child;                                            \
                if (pNode)                                                                         \
                {                                                                                  \
                    pNode->func();                                                                 \
                }                                                                                  \
            }                                                                                      \
        }                                                                                          \
    } while (false)

#define arrayMakeObjectsPerformSelectorWithObject(pArray, func, pObject, elementType)              \
    do                                                                                             \
    {                                                                                              \
        if (pArray && pArray->count() > 0)                                                         \
        {                                                                                          \
            cocos2d::CCObject* child = NULL;                                                       \
            CCARRAY_FOREACH(pArray, child)                                                         \
            {                                                                                      \
                elementType pNode = (elementType)child;                                            \
                if (pNode)                                                                         \
                {                                                                                  \
                    pNode->func(pObject);                                                          \
                }                                                                                  \
            }                                                                                      \
        }                                                                                          \
    } while (false)

NS_CC_BEGIN

/** An ordered array that retains its objects. */
class CC_DLL CCArray : public CCObject
{
public:
    ~CCArray();

    static CCArray* create();
    /** NULL-terminated list of objects. */
    static CCArray* create(CCObject* pObject, ...);
    static CCArray* createWithObject(CCObject* pObject);
    static CCArray* createWithCapacity(unsigned int capacity);
    static CCArray* createWithArray(CCArray* otherArray);
    /** An array read from a plist file; NULL when it cannot be read. */
    static CCArray* createWithContentsOfFile(const char* pFileName);
    /** As createWithContentsOfFile, but not autoreleased. */
    static CCArray* createWithContentsOfFileThreadSafe(const char* pFileName);

    bool init();
    bool initWithObject(CCObject* pObject);
    bool initWithObjects(CCObject* pObject, ...);
    bool initWithCapacity(unsigned int capacity);
    bool initWithArray(CCArray* otherArray);

    unsigned int count() const;
    unsigned int capacity() const;
    /** CC_INVALID_INDEX when absent. */
    unsigned int indexOfObject(CCObject* object) const;
    /** NULL for an index out of range. */
    CCObject* objectAtIndex(unsigned int index);
    CCObject* lastObject();
    CCObject* randomObject();
    bool containsObject(CCObject* object) const;
    bool isEqualToArray(CCArray* pOtherArray);

    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* otherArray);
    /** An index past the end appends. */
    void insertObject(CCObject* object, unsigned int index);

    void removeLastObject(bool bReleaseObj = true);
    void removeObject(CCObject* object, bool bReleaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool bReleaseObj = true);
    void removeObjectsInArray(CCArray* otherArray);
    void removeAllObjects();
    void fastRemoveObject(CCObject* object);
    void fastRemoveObjectAtIndex(unsigned int index);

    void exchangeObject(CCObject* object1, CCObject* object2);
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
    void replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject = true);
    void reverseObjects();
    void reduceMemoryFootprint();

    virtual CCObject* copyWithZone(CCZone* pZone);

public:
    ccArray* data;
    CCArray();
    CCArray(unsigned int capacity);

private:
    // Arrays of up to this many objects keep their store in the array itself.
    static const unsigned int kInlineCapacity = 9;
    // The store of a small array and its slots, laid out as ccArrayNew lays out a store of its
    // own: most arrays (a node's children, a nine-patch's patches) then take one allocation.
    struct InlineStore
    {
        ccArray header;
        CCObject* slots[kInlineCapacity];
    };

    void releaseStore();

    InlineStore m_inlineStore;
};

/** What the containers' copies hold: a copy of a value object (string, geometry,
 *  container), the object itself (retained) otherwise. The caller owns one reference. */
CCObject* ccCopyOrRetain(CCObject* pObj);

NS_CC_END

#endif
