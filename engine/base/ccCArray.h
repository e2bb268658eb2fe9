#ifndef CC_ARRAY_H
#define CC_ARRAY_H

#include "ccMacros.h"
#include "CCObject.h"

NS_CC_BEGIN

#define CC_INVALID_INDEX 0xffffffff

/** The plain store behind CCArray: a growable array of retained objects. */
typedef struct _ccArray
{
    unsigned int num, max;
    CCObject** arr;
} ccArray;

ccArray* ccArrayNew(unsigned int capacity);
/** An empty array of the capacity in memory the caller owns, whose first slots (capacity of
 *  them) follow the array there, as they follow one made by ccArrayNew. */
void ccArrayInitInPlace(ccArray* arr, unsigned int capacity);
/** Releases every object and frees the slots that grew apart; the array's own memory stays
 *  with its owner. */
void ccArrayClearInPlace(ccArray* arr);
/** Releases every object and frees the array. */
void ccArrayFree(ccArray*& arr);
void ccArrayDoubleCapacity(ccArray* arr);
void ccArrayEnsureExtraCapacity(ccArray* arr, unsigned int extra);
void ccArrayShrink(ccArray* arr);
/** CC_INVALID_INDEX when absent. */
unsigned int ccArrayGetIndexOfObject(ccArray* arr, CCObject* object);
bool ccArrayContainsObject(ccArray* arr, CCObject* object);
void ccArrayAppendObject(ccArray* arr, CCObject* object);
void ccArrayAppendObjectWithResize(ccArray* arr, CCObject* object);
void ccArrayAppendArray(ccArray* arr, ccArray* plusArr);
void ccArrayAppendArrayWithResize(ccArray* arr, ccArray* plusArr);
void ccArrayInsertObjectAtIndex(ccArray* arr, CCObject* object, unsigned int index);
void ccArraySwapObjectsAtIndexes(ccArray* arr, unsigned int index1, unsigned int index2);
void ccArrayRemoveAllObjects(ccArray* arr);
void ccArrayRemoveObjectAtIndex(ccArray* arr, unsigned int index, bool bReleaseObj = true);
/** Moves the last object into the gap: O(1), order not kept. */
void ccArrayFastRemoveObjectAtIndex(ccArray* arr, unsigned int index);
void ccArrayFastRemoveObject(ccArray* arr, CCObject* object);
void ccArrayRemoveObject(ccArray* arr, CCObject* object, bool bReleaseObj = true);
void ccArrayRemoveArray(ccArray* arr, ccArray* minusArr);
void ccArrayFullRemoveArray(ccArray* arr, ccArray* minusArr);

NS_CC_END

#endif
