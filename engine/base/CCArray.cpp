/*
 * An ordered array of retained objects, built on the ccArray C functions. The data pointer refers
 * either to the store inside the object, for small capacities, or to one from ccArrayNew, and
 * releaseStore tells them apart by address. Both constructors set up a store, so the other methods
 * read data without a null check. Running initWithCapacity on an array in use, directly or through
 * another init method, drops its contents first. The create functions hand out autoreleased
 * arrays, except the thread-safe file loader, whose caller owns the result.
 */
#include "CCArray.h"

#include "CCDictionary.h"
#include "CCGeometry.h"
#include "CCPointArray.h"
#include "CCString.h"

#include <stdarg.h>
#include <stddef.h>
#include <stdlib.h>

#if __has_include("CCFileUtils.h")
#include "CCFileUtils.h"
// The file utilities are optional: in a build without their header, loading an array from a file
// answers NULL.
#define CC_ARRAY_HAS_FILE_UTILS 1
#endif

NS_CC_BEGIN

CCArray::CCArray()
    : data(NULL)
{
    init();
}

CCArray::CCArray(unsigned int capacity)
    : data(NULL)
{
    initWithCapacity(capacity);
}

CCArray::~CCArray()
{
    releaseStore();
}

void CCArray::releaseStore()
{
    // The inline store is part of this object, so it may be cleared but not freed. During
    // construction data is still NULL and takes the other path, so ccArrayFree has to accept NULL.
    if (data == &m_inlineStore.header)
    {
        ccArrayClearInPlace(data);
        data = NULL;
        return;
    }
    ccArrayFree(data);
}

CCArray* CCArray::create()
{
    CCArray* pArray = new CCArray();
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::createWithObject(CCObject* pObject)
{
    CCArray* pArray = new CCArray();
    if (!pArray->initWithObject(pObject))
    {
        // Not autoreleased yet, so it can be deleted directly. A NULL object ends here, whereas
        // create(NULL) answers an empty array.
        delete pArray;
        return NULL;
    }
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::create(CCObject* pObject, ...)
{
    CCArray* pArray = create();
    if (pObject)
    {
        pArray->addObject(pObject);
        va_list args;
        va_start(args, pObject);
        // Reading goes on until a NULL argument, so a list without one runs past the arguments. A
        // NULL in the middle cuts the list short.
        CCObject* i = va_arg(args, CCObject*);
        while (i)
        {
            pArray->addObject(i);
            i = va_arg(args, CCObject*);
        }
        va_end(args);
    }
    return pArray;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity)
{
    CCArray* pArray = new CCArray(capacity);
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::createWithArray(CCArray* otherArray)
{
    // The same objects, not copies: most objects (nodes, actions in flight) cannot be
    // copied, and callers want the objects themselves.
    CCArray* pRet = new CCArray();
    // A NULL source gives an empty array, not NULL.
    if (otherArray)
    {
        pRet->initWithArray(otherArray);
    }
    pRet->autorelease();
    return pRet;
}

CCArray* CCArray::createWithContentsOfFile(const char* pFileName)
{
    CCArray* pRet = createWithContentsOfFileThreadSafe(pFileName);
    if (pRet)
    {
        pRet->autorelease();
    }
    return pRet;
}

CCArray* CCArray::createWithContentsOfFileThreadSafe(const char* pFileName)
{
#ifdef CC_ARRAY_HAS_FILE_UTILS
    return pFileName ? ccFileUtils_arrayWithContentsOfFileThreadSafe(pFileName) : NULL;
#else
    CC_UNUSED_PARAM(pFileName);
    return NULL;
#endif
}

bool CCArray::init()
{
    return initWithCapacity(1);
}

bool CCArray::initWithObject(CCObject* pObject)
{
    // The store is set up before the object is checked, so a call that fails for a NULL object
    // still leaves a usable, empty array.
    if (!initWithCapacity(1) || !pObject)
    {
        return false;
    }
    addObject(pObject);
    return true;
}

bool CCArray::initWithObjects(CCObject* pObject, ...)
{
    if (!initWithCapacity(1) || !pObject)
    {
        return false;
    }
    addObject(pObject);
    va_list args;
    va_start(args, pObject);
    CCObject* i = va_arg(args, CCObject*);
    while (i)
    {
        addObject(i);
        i = va_arg(args, CCObject*);
    }
    va_end(args);
    return true;
}

bool CCArray::initWithCapacity(unsigned int capacity)
{
    // ccArrayInitInPlace is given only the header's address, so padding between header and slots
    // would put the slots where it does not expect them.
    static_assert(offsetof(InlineStore, slots) == sizeof(ccArray),
                  "the inline slots follow the store as ccArrayNew's do");
    releaseStore();
    if (capacity == 0)
    {
        capacity = 1;
    }
    // Capacities 1 to 9 use the inline slots; from 10 on the store is allocated separately.
    if (capacity > kInlineCapacity)
    {
        data = ccArrayNew(capacity);
        return true;
    }
    data = &m_inlineStore.header;
    ccArrayInitInPlace(data, capacity);
    return true;
}

bool CCArray::initWithArray(CCArray* otherArray)
{
    // The NULL test must come first, as the second condition reads the other array. Sizing the
    // store by its count makes room for the objects in one step; a count of 0 is raised to 1.
    if (!otherArray || !initWithCapacity(otherArray->data->num))
    {
        return false;
    }
    addObjectsFromArray(otherArray);
    return true;
}

unsigned int CCArray::count() const
{
    return data->num;
}

unsigned int CCArray::capacity() const
{
    return data->max;
}

unsigned int CCArray::indexOfObject(CCObject* object) const
{
    return ccArrayGetIndexOfObject(data, object);
}

CCObject* CCArray::objectAtIndex(unsigned int index)
{
    CCAssert(index < data->num, "index out of range in objectAtIndex()");
    // Kept beside the assertion so that a bad index still answers NULL where the assertion does
    // not stop the program.
    if (index >= data->num)
    {
        return NULL;
    }
    return data->arr[index];
}

CCObject* CCArray::lastObject()
{
    if (data->num > 0)
    {
        return data->arr[data->num - 1];
    }
    return NULL;
}

CCObject* CCArray::randomObject()
{
    if (data->num == 0)
    {
        return NULL;
    }
    unsigned int index = (unsigned int)(CCRANDOM_0_1() * data->num);
    // A random value of exactly 1 would give an index one past the end: with 5 objects, 5 becomes
    // 4.
    if (index >= data->num)
    {
        index = data->num - 1;
    }
    return data->arr[index];
}

bool CCArray::containsObject(CCObject* object) const
{
    return ccArrayContainsObject(data, object);
}

// Equal means the same count and, position by position, objects whose own isEqual agrees; the same
// objects in another order are not equal.
bool CCArray::isEqualToArray(CCArray* pOtherArray)
{
    if (!pOtherArray || count() != pOtherArray->count())
    {
        return false;
    }
    for (unsigned int i = 0; i < count(); i++)
    {
        if (!objectAtIndex(i)->isEqual(pOtherArray->objectAtIndex(i)))
        {
            return false;
        }
    }
    return true;
}

// NULL is ignored so that the array holds no empty entries: CCARRAY_FOREACH stops at the first
// NULL it meets and would skip the rest.
void CCArray::addObject(CCObject* object)
{
    if (!object)
    {
        return;
    }
    ccArrayAppendObjectWithResize(data, object);
}

void CCArray::addObjectsFromArray(CCArray* otherArray)
{
    if (!otherArray)
    {
        return;
    }
    if (otherArray == this)
    {
        // make room first: growing the store while reading it would read freed memory
        unsigned int n = data->num;
        ccArrayEnsureExtraCapacity(data, n);
        // The count is taken beforehand because data->num grows with each append, and a loop
        // testing it would not end. [A, B] becomes [A, B, A, B].
        for (unsigned int i = 0; i < n; i++)
        {
            ccArrayAppendObject(data, data->arr[i]);
        }
        return;
    }
    ccArrayAppendArrayWithResize(data, otherArray->data);
}

void CCArray::insertObject(CCObject* object, unsigned int index)
{
    if (!object)
    {
        return;
    }
    ccArrayInsertObjectAtIndex(data, object, index);
}

void CCArray::removeLastObject(bool bReleaseObj)
{
    // With an empty array, num - 1 would wrap round to the largest unsigned value.
    if (data->num == 0)
    {
        return;
    }
    ccArrayRemoveObjectAtIndex(data, data->num - 1, bReleaseObj);
}

void CCArray::removeObject(CCObject* object, bool bReleaseObj)
{
    ccArrayRemoveObject(data, object, bReleaseObj);
}

void CCArray::removeObjectAtIndex(unsigned int index, bool bReleaseObj)
{
    ccArrayRemoveObjectAtIndex(data, index, bReleaseObj);
}

void CCArray::removeObjectsInArray(CCArray* otherArray)
{
    if (!otherArray)
    {
        return;
    }
    ccArrayRemoveArray(data, otherArray->data);
}

void CCArray::removeAllObjects()
{
    ccArrayRemoveAllObjects(data);
}

void CCArray::fastRemoveObjectAtIndex(unsigned int index)
{
    ccArrayFastRemoveObjectAtIndex(data, index);
}

void CCArray::fastRemoveObject(CCObject* object)
{
    ccArrayFastRemoveObject(data, object);
}

void CCArray::exchangeObject(CCObject* object1, CCObject* object2)
{
    unsigned int index1 = ccArrayGetIndexOfObject(data, object1);
    unsigned int index2 = ccArrayGetIndexOfObject(data, object2);
    // Both objects must be in the array; if either is missing, nothing moves.
    if (index1 == CC_INVALID_INDEX || index2 == CC_INVALID_INDEX)
    {
        return;
    }
    ccArraySwapObjectsAtIndexes(data, index1, index2);
}

void CCArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2)
{
    ccArraySwapObjectsAtIndexes(data, index1, index2);
}

void CCArray::replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject)
{
    if (!pObject || uIndex >= data->num)
    {
        CCAssert(pObject && uIndex < data->num, "replaceObjectAtIndex: invalid object or index");
        return;
    }
    // retain before releasing: the new object may be the one replaced
    pObject->retain();
    CCObject* old = data->arr[uIndex];
    data->arr[uIndex] = pObject;
    // When false, the reference the array held on the old object is left for the caller to
    // release.
    if (bReleaseObject)
    {
        old->release();
    }
}

void CCArray::reverseObjects()
{
    if (data->num > 1)
    {
        // With 5 objects this swaps 0 with 4 and 1 with 3, and the middle one stays. The test
        // above keeps num - 1 from wrapping for an empty array.
        unsigned int count = data->num / 2;
        unsigned int maxIndex = data->num - 1;
        for (unsigned int i = 0; i < count; i++)
        {
            ccArraySwapObjectsAtIndexes(data, i, maxIndex);
            maxIndex--;
        }
    }
}

void CCArray::reduceMemoryFootprint()
{
    ccArrayShrink(data);
}

// Value objects (strings, numbers, geometry, containers) are copied; an object that
// cannot copy itself is shared instead of being dropped.
CCObject* ccCopyOrRetain(CCObject* pObj)
{
    // pObj must not be NULL, since the fallback below calls retain on it. On either path the
    // caller ends up with one reference to release.
    if (dynamic_cast<CCString*>(pObj) || dynamic_cast<CCPoint*>(pObj) ||
        dynamic_cast<CCSize*>(pObj) || dynamic_cast<CCRect*>(pObj) ||
        dynamic_cast<CCArray*>(pObj) || dynamic_cast<CCDictionary*>(pObj) ||
        dynamic_cast<CCPointArray*>(pObj))
    {
        CCObject* pCopy = pObj->copy();
        if (pCopy)
        {
            return pCopy;
        }
    }
    pObj->retain();
    return pObj;
}

// Containers and other value objects inside are copied too, while nodes and the like are shared
// with this array. The result is not autoreleased; the caller owns it.
CCObject* CCArray::copyWithZone(CCZone* pZone)
{
    CC_UNUSED_PARAM(pZone);
    CCArray* pArray = new CCArray();
    pArray->initWithCapacity(data->num > 0 ? data->num : 1);

    for (unsigned int i = 0; i < data->num; i++)
    {
        CCObject* pTmpObj = ccCopyOrRetain(data->arr[i]);
        pArray->addObject(pTmpObj);
        // addObject has retained the object for the new array, so the reference from
        // ccCopyOrRetain is given up here; keeping it would leak the object.
        pTmpObj->release();
    }
    return pArray;
}

NS_CC_END
