/*
 * Implements a growable array of retained object pointers as plain functions on a ccArray. The
 * first slots lie in memory directly after the struct; when they run out, resizeSlots moves the
 * pointers to a separate heap block, and later growth reallocates that block. Comparing arr->arr
 * with firstSlots tells the two states apart, which decides what may be passed to realloc or free.
 * Adding retains an object and removing normally releases it. The plain append functions expect
 * enough room, while the WithResize variants and insertion make it first.
 */
#include "ccCArray.h"

#include <stdlib.h>
#include <string.h>

NS_CC_BEGIN

static CCObject** firstSlots(ccArray* arr)
{
    // Adding one to the struct pointer gives the address just past it, where the first slots
    // begin.
    return (CCObject**)(arr + 1);
}

// The slots as a block of their own, for realloc: the first slots cannot grow in place.
static void resizeSlots(ccArray* arr, unsigned int capacity)
{
    if (arr->arr != firstSlots(arr))
    {
        arr->arr = (CCObject**)realloc(arr->arr, capacity * sizeof(CCObject*));
        return;
    }
    CCObject** slots = (CCObject**)malloc(capacity * sizeof(CCObject*));
    if (slots)
    {
        // Only the num slots in use are copied; the rest of the new block stays uninitialised.
        memcpy(slots, arr->arr, arr->num * sizeof(CCObject*));
    }
    arr->arr = slots;
}

ccArray* ccArrayNew(unsigned int capacity)
{
    if (capacity == 0)
    {
        // Capacity grows by doubling, and doubling zero would never get anywhere, so at least one
        // slot is made.
        capacity = 1;
    }
    // The first slots live in the same block as the array, one allocation for both: most
    // arrays (a node's children) never outgrow them.
    ccArray* arr = (ccArray*)malloc(sizeof(ccArray) + capacity * sizeof(CCObject*));
    ccArrayInitInPlace(arr, capacity);
    return arr;
}

void ccArrayInitInPlace(ccArray* arr, unsigned int capacity)
{
    arr->num = 0;
    arr->arr = firstSlots(arr);
    arr->max = capacity;
    memset(arr->arr, 0, capacity * sizeof(CCObject*));
}

void ccArrayClearInPlace(ccArray* arr)
{
    ccArrayRemoveAllObjects(arr);
    // The first slots belong to the array's own block and must not be freed separately.
    if (arr->arr != firstSlots(arr))
    {
        free(arr->arr);
    }
    arr->arr = firstSlots(arr);
    arr->max = 0;
}

void ccArrayFree(ccArray*& arr)
{
    if (arr == NULL)
    {
        return;
    }
    ccArrayClearInPlace(arr);
    free(arr);
    // The pointer came in by reference, so the caller's own variable is cleared and a second call
    // does nothing.
    arr = NULL;
}

void ccArrayDoubleCapacity(ccArray* arr)
{
    arr->max *= 2;
    resizeSlots(arr, arr->max);
    CCAssert(arr->arr != 0, "ccArrayDoubleCapacity failed. Not enough memory");
}

void ccArrayEnsureExtraCapacity(ccArray* arr, unsigned int extra)
{
    // With max 4, num 4 and extra 5, nine slots are needed, so the capacity goes 4, 8, 16.
    while (arr->max < arr->num + extra)
    {
        ccArrayDoubleCapacity(arr);
    }
}

void ccArrayShrink(ccArray* arr)
{
    // Never drops below one slot, so that later doubling still works.
    unsigned int newSize = arr->num > 0 ? arr->num : 1;
    if (arr->max > newSize)
    {
        arr->max = newSize;
        // slots in the array's own block stay where they are: they free nothing apart
        if (arr->arr != firstSlots(arr))
        {
            arr->arr = (CCObject**)realloc(arr->arr, newSize * sizeof(CCObject*));
        }
    }
}

unsigned int ccArrayGetIndexOfObject(ccArray* arr, CCObject* object)
{
    for (unsigned int i = 0; i < arr->num; i++)
    {
        if (arr->arr[i] == object)
        {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

bool ccArrayContainsObject(ccArray* arr, CCObject* object)
{
    return ccArrayGetIndexOfObject(arr, object) != CC_INVALID_INDEX;
}

// Does not check capacity: the caller must have made sure that num is below max.
void ccArrayAppendObject(ccArray* arr, CCObject* object)
{
    CCAssert(object != NULL, "Invalid parameter!");
    object->retain();
    arr->arr[arr->num] = object;
    arr->num++;
}

void ccArrayAppendObjectWithResize(ccArray* arr, CCObject* object)
{
    ccArrayEnsureExtraCapacity(arr, 1);
    ccArrayAppendObject(arr, object);
}

void ccArrayAppendArray(ccArray* arr, ccArray* plusArr)
{
    for (unsigned int i = 0; i < plusArr->num; i++)
    {
        ccArrayAppendObject(arr, plusArr->arr[i]);
    }
}

void ccArrayAppendArrayWithResize(ccArray* arr, ccArray* plusArr)
{
    // Reserves all the room at once, so the plain append can then run without checks.
    ccArrayEnsureExtraCapacity(arr, plusArr->num);
    ccArrayAppendArray(arr, plusArr);
}

void ccArrayInsertObjectAtIndex(ccArray* arr, CCObject* object, unsigned int index)
{
    CCAssert(object != NULL, "Invalid parameter!");
    if (index > arr->num)
    {
        // An index past the end becomes an append, which leaves no gap of unset slots.
        index = arr->num;
    }
    ccArrayEnsureExtraCapacity(arr, 1);
    unsigned int remaining = arr->num - index;
    if (remaining > 0)
    {
        // Opens a gap by moving the tail up one slot; memmove is needed as the ranges overlap.
        // With num 3 and index 1, slots 1 and 2 move to 2 and 3.
        memmove((void*)&arr->arr[index + 1], (void*)&arr->arr[index],
                sizeof(CCObject*) * remaining);
    }
    object->retain();
    arr->arr[index] = object;
    arr->num++;
}

void ccArraySwapObjectsAtIndexes(ccArray* arr, unsigned int index1, unsigned int index2)
{
    CCAssert(index1 < arr->num && index2 < arr->num, "(1) & (2) must be less than num");
    if (index1 >= arr->num || index2 >= arr->num)
    {
        return;
    }
    CCObject* object1 = arr->arr[index1];
    arr->arr[index1] = arr->arr[index2];
    arr->arr[index2] = object1;
}

void ccArrayRemoveAllObjects(ccArray* arr)
{
    // Releasing may run destructors that look at this array: shrink it first.
    while (arr->num > 0)
    {
        CCObject* last = arr->arr[--arr->num];
        last->release();
    }
}

void ccArrayRemoveObjectAtIndex(ccArray* arr, unsigned int index, bool bReleaseObj)
{
    CCAssert(arr && arr->num > 0 && index < arr->num, "Invalid index. Out of bounds");
    if (!arr || index >= arr->num)
    {
        return;
    }
    CCObject* object = arr->arr[index];
    arr->num--;
    unsigned int remaining = arr->num - index;
    if (remaining > 0)
    {
        memmove((void*)&arr->arr[index], (void*)&arr->arr[index + 1],
                remaining * sizeof(CCObject*));
    }
    // Released only after the gap is closed, so a destructor that looks at the array finds it
    // consistent. Passing false hands the array's reference over to the caller.
    if (bReleaseObj)
    {
        object->release();
    }
}

void ccArrayFastRemoveObjectAtIndex(ccArray* arr, unsigned int index)
{
    CCAssert(index < arr->num, "Invalid index. Out of bounds");
    if (index >= arr->num)
    {
        return;
    }
    CCObject* object = arr->arr[index];
    unsigned int last = --arr->num;
    // If index was the last slot, this copies the slot onto itself and nothing else moves.
    arr->arr[index] = arr->arr[last];
    object->release();
}

void ccArrayFastRemoveObject(ccArray* arr, CCObject* object)
{
    unsigned int index = ccArrayGetIndexOfObject(arr, object);
    if (index != CC_INVALID_INDEX)
    {
        ccArrayFastRemoveObjectAtIndex(arr, index);
    }
}

void ccArrayRemoveObject(ccArray* arr, CCObject* object, bool bReleaseObj)
{
    unsigned int index = ccArrayGetIndexOfObject(arr, object);
    if (index != CC_INVALID_INDEX)
    {
        ccArrayRemoveObjectAtIndex(arr, index, bReleaseObj);
    }
}

// Removes the first match for each entry of minusArr, so an object stored twice in arr loses one
// place per entry. ccArrayFullRemoveArray drops all its places.
void ccArrayRemoveArray(ccArray* arr, ccArray* minusArr)
{
    for (unsigned int i = 0; i < minusArr->num; i++)
    {
        ccArrayRemoveObject(arr, minusArr->arr[i]);
    }
}

void ccArrayFullRemoveArray(ccArray* arr, ccArray* minusArr)
{
    // Counts the objects dropped so far, which is how far each survivor moves down. Removing the
    // middle two of four raises it to 2, the last object moves from slot 3 to 1, and num ends at
    // 2. One pass keeps the order.
    unsigned int back = 0;
    for (unsigned int i = 0; i < arr->num; i++)
    {
        if (ccArrayContainsObject(minusArr, arr->arr[i]))
        {
            arr->arr[i]->release();
            back++;
        }
        else
        {
            arr->arr[i - back] = arr->arr[i];
        }
    }
    arr->num -= back;
}

NS_CC_END
