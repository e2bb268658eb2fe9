/*
 * Stores objects under string or integer keys and keeps one reference to each. Every entry lives
 * in two places: an index for its kind of key, used for lookup, and a doubly linked list, used for
 * walking in order of insertion. The first object stored decides which kind of key the dictionary
 * takes. Storing runs from setObject() through setObjectInIndex() to setObjectUnSafe(), and all
 * removal ends in removeObjectForElememt(); these two ends must keep index, list and reference
 * count in step.
 */
#include "CCDictionary.h"

#include <stdlib.h>

#include "CCInteger.h"

#if __has_include("CCFileUtils.h")
#include "CCFileUtils.h"
// Set only when the header is found, so the dictionary also builds without it; loading from a file
// then yields NULL.
#define CC_DICTIONARY_HAS_FILE_UTILS 1
#endif

NS_CC_BEGIN

CCDictElement::CCDictElement(const char* pszKey, CCObject* pObject)
    : m_sKey(pszKey ? pszKey : "")
    , m_bStrKey(true)
    , m_iKey(0)
    , m_pObject(pObject)
    , m_pPrev(NULL)
    , m_pNext(NULL)
{}

// Stores the pointer without retaining it; setObjectUnSafe() has already taken the reference.
CCDictElement::CCDictElement(intptr_t iKey, CCObject* pObject)
    : m_bStrKey(false)
    , m_iKey(iKey)
    , m_pObject(pObject)
    , m_pPrev(NULL)
    , m_pNext(NULL)
{}

// Leaves the object alone: removeObjectForElememt() releases it after the element is gone.
CCDictElement::~CCDictElement() {}

// Both types stay unknown until the first setObject(). m_eOldDictType then holds the fixed kind,
// while m_eDictType briefly takes the kind of each new store and is put back on a mismatch.
CCDictionary::CCDictionary()
    : m_pLastElement(NULL)
    , m_pElements(NULL)
    , m_eDictType(kCCDictUnknown)
    , m_eOldDictType(kCCDictUnknown)
{}

CCDictionary::~CCDictionary()
{
    removeAllObjects();
}

// setObject() fills only one of the two indexes, so the sum is the size of that one.
unsigned int CCDictionary::count()
{
    return (unsigned int)(m_strIndex.size() + m_intIndex.size());
}

// Returns NULL, not an empty array, when there are no entries. The keys come in list order.
CCArray* CCDictionary::allKeys()
{
    if (count() == 0)
    {
        return NULL;
    }
    CCArray* pArray = CCArray::createWithCapacity(count());
    for (CCDictElement* pElement = m_pElements; pElement; pElement = pElement->m_pNext)
    {
        if (pElement->m_bStrKey)
        {
            pArray->addObject(CCString::create(pElement->m_sKey));
        }
        else
        {
            pArray->addObject(CCInteger::create((int)pElement->m_iKey));
        }
    }
    return pArray;
}

// Matches by pointer, so an equal but distinct object is not found. No match gives NULL, as an
// empty dictionary does.
CCArray* CCDictionary::allKeysForObject(CCObject* object)
{
    if (count() == 0)
    {
        return NULL;
    }
    CCArray* pArray = CCArray::create();
    for (CCDictElement* pElement = m_pElements; pElement; pElement = pElement->m_pNext)
    {
        if (object != pElement->m_pObject)
        {
            continue;
        }
        if (pElement->m_bStrKey)
        {
            pArray->addObject(CCString::create(pElement->m_sKey));
        }
        else
        {
            pArray->addObject(CCInteger::create((int)pElement->m_iKey));
        }
    }
    return pArray->count() ? pArray : NULL;
}

// Shared lookup for both kinds of key. The result is not retained, so it may die once its entry is
// removed. With integer keys in use, objectForKey("a") passes kCCDictInt as the other kind and
// gets NULL without a search.
template <typename TIndex, typename TKey>
CCObject* CCDictionary::objectInIndex(const TIndex& index, const TKey& key, CCDictType otherKeyType)
{
    // a dictionary of the other key kind has none of these keys
    if (m_eDictType == kCCDictUnknown || m_eDictType == otherKeyType)
    {
        return NULL;
    }
    auto it = index.find(key);
    return it == index.end() ? NULL : it->second->m_pObject;
}

CCObject* CCDictionary::objectForKey(const std::string& key)
{
    return objectInIndex(m_strIndex, key, kCCDictInt);
}

CCObject* CCDictionary::objectForKey(intptr_t key)
{
    return objectInIndex(m_intIndex, key, kCCDictStr);
}

// A missing or non-string value reads as the empty string.
static const CCString* stringOrEmpty(CCObject* pObject)
{
    // dynamic_cast turns both NULL and an object of another class into NULL, so one test covers
    // both cases.
    CCString* pStr = dynamic_cast<CCString*>(pObject);
    if (pStr == NULL)
    {
        pStr = CCString::create("");
    }
    return pStr;
}

const CCString* CCDictionary::valueForKey(const std::string& key)
{
    return stringOrEmpty(objectForKey(key));
}

const CCString* CCDictionary::valueForKey(intptr_t key)
{
    return stringOrEmpty(objectForKey(key));
}

template <typename TIndex, typename TKey>
void CCDictionary::setObjectInIndex(TIndex& index, CCObject* pObject, const TKey& key,
                                    CCDictType keyType, const char* wrongKeyType)
{
    // the first object stored fixes the key kind for good
    if (m_eOldDictType == kCCDictUnknown)
    {
        m_eOldDictType = keyType;
    }
    m_eDictType = keyType;
    if (m_eOldDictType != m_eDictType)
    {
        CCAssert(false, wrongKeyType);
        // Where the assertion does not stop the program, the fixed kind is restored and nothing is
        // stored; otherwise later lookups would go by the wrong kind.
        m_eDictType = m_eOldDictType;
        return;
    }

    auto it = index.find(key);
    if (it == index.end())
    {
        setObjectUnSafe(pObject, key);
    }
    else if (it->second->m_pObject != pObject)
    {
        // retain first: the old object may own the new one
        pObject->retain();
        removeObjectForElememt(it->second);
        // The replacement is a new element at the end of the list: with keys a, b, c, storing
        // another object under b gives the order a, c, b. Storing the same object again changes
        // nothing.
        setObjectUnSafe(pObject, key);
        pObject->release();
    }
}

void CCDictionary::setObject(CCObject* pObject, const std::string& key)
{
    // An empty key or a NULL object is ignored without an assertion.
    if (key.empty() || pObject == NULL)
    {
        return;
    }
    setObjectInIndex(m_strIndex, pObject, key, kCCDictStr,
                     "this dictionary does not use string as key.");
}

// Zero is an ordinary key here; only a NULL object is refused.
void CCDictionary::setObject(CCObject* pObject, intptr_t key)
{
    if (pObject == NULL)
    {
        return;
    }
    setObjectInIndex(m_intIndex, pObject, key, kCCDictInt,
                     "this dictionary does not use integer as key.");
}

void CCDictionary::removeObjectForKey(const std::string& key)
{
    if (m_eOldDictType == kCCDictUnknown || key.empty())
    {
        return;
    }
    auto it = m_strIndex.find(key);
    if (it != m_strIndex.end())
    {
        removeObjectForElememt(it->second);
    }
}

void CCDictionary::removeObjectForKey(intptr_t key)
{
    if (m_eOldDictType == kCCDictUnknown)
    {
        return;
    }
    auto it = m_intIndex.find(key);
    if (it != m_intIndex.end())
    {
        removeObjectForElememt(it->second);
    }
}

void CCDictionary::setObjectUnSafe(CCObject* pObject, const std::string& key)
{
    // This is the dictionary's own reference, given back in removeObjectForElememt().
    pObject->retain();
    CCDictElement* pElement = new CCDictElement(key.c_str(), pObject);
    m_strIndex[key] = pElement;
    appendElement(pElement);
}

void CCDictionary::setObjectUnSafe(CCObject* pObject, const intptr_t key)
{
    pObject->retain();
    CCDictElement* pElement = new CCDictElement(key, pObject);
    m_intIndex[key] = pElement;
    appendElement(pElement);
}

// An empty list has no last element, so the new one becomes head and tail at once.
void CCDictionary::appendElement(CCDictElement* pElement)
{
    pElement->m_pPrev = m_pLastElement;
    pElement->m_pNext = NULL;
    if (m_pLastElement)
    {
        m_pLastElement->m_pNext = pElement;
    }
    else
    {
        m_pElements = pElement;
    }
    m_pLastElement = pElement;
}

// A missing neighbour means the element is the head or the tail, so that end of the list moves
// instead. Removing the sole element sets both ends to NULL.
void CCDictionary::unlinkElement(CCDictElement* pElement)
{
    if (pElement->m_pPrev)
    {
        pElement->m_pPrev->m_pNext = pElement->m_pNext;
    }
    else
    {
        m_pElements = pElement->m_pNext;
    }
    if (pElement->m_pNext)
    {
        pElement->m_pNext->m_pPrev = pElement->m_pPrev;
    }
    else
    {
        m_pLastElement = pElement->m_pPrev;
    }
    pElement->m_pPrev = pElement->m_pNext = NULL;
}

// Accepts a mix of CCString and CCInteger keys; entries of other classes are skipped.
void CCDictionary::removeObjectsForKeys(CCArray* pKeyArray)
{
    CCObject* pObj = NULL;
    CCARRAY_FOREACH(pKeyArray, pObj)
    {
        if (CCString* pStr = dynamic_cast<CCString*>(pObj))
        {
            removeObjectForKey(pStr->getCString());
        }
        else if (CCInteger* pInt = dynamic_cast<CCInteger*>(pObj))
        {
            removeObjectForKey((intptr_t)pInt->getValue());
        }
    }
}

void CCDictionary::removeObjectForElememt(CCDictElement* pElement)
{
    if (pElement == NULL)
    {
        return;
    }
    // The index entry is erased first because the key is read from the element, which is deleted
    // further down.
    if (pElement->m_bStrKey)
    {
        m_strIndex.erase(pElement->m_sKey);
    }
    else
    {
        m_intIndex.erase(pElement->m_iKey);
    }
    unlinkElement(pElement);
    // The element is out of the dictionary before its object goes: a destructor that
    // looks into this dictionary sees a consistent table.
    CCObject* pObject = pElement->m_pObject;
    delete pElement;
    pObject->release();
}

// Takes the head afresh on each turn instead of following m_pNext, since releasing an object may
// run a destructor that changes this list.
void CCDictionary::removeAllObjects()
{
    while (m_pElements)
    {
        removeObjectForElememt(m_pElements);
    }
}

// The copy is filled in list order, so it keeps the order of the keys. The caller owns the result.
// A copy of an emptied dictionary has no fixed kind of key, whereas the emptied one keeps its own.
CCObject* CCDictionary::copyWithZone(CCZone* pZone)
{
    CCAssert(pZone == NULL, "CCDictionary should not be inherited.");
    CCDictionary* pNewDict = new CCDictionary();

    for (CCDictElement* pElement = m_pElements; pElement; pElement = pElement->m_pNext)
    {
        CCObject* pTmpObj = ccCopyOrRetain(pElement->m_pObject);
        if (pElement->m_bStrKey)
        {
            pNewDict->setObject(pTmpObj, pElement->m_sKey);
        }
        else
        {
            pNewDict->setObject(pTmpObj, pElement->m_iKey);
        }
        // setObject() has retained the object for the copy, so the reference held here is dropped.
        pTmpObj->release();
    }
    return pNewDict;
}

CCObject* CCDictionary::randomObject()
{
    unsigned int n = count();
    if (n == 0)
    {
        return NULL;
    }
    // Gives 0 to n - 1, then the list is walked that many steps: with n = 3 and rand() returning
    // 7, the index is 1 and the second object is returned.
    unsigned int index = (unsigned int)(rand() % n);
    CCDictElement* pElement = m_pElements;
    while (index-- > 0 && pElement)
    {
        pElement = pElement->m_pNext;
    }
    return pElement ? pElement->m_pObject : NULL;
}

CCDictionary* CCDictionary::create()
{
    CCDictionary* pRet = new CCDictionary();
    pRet->autorelease();
    return pRet;
}

// copy() hands over an owned reference, which the pool takes, so callers must retain the result to
// keep it.
CCDictionary* CCDictionary::createWithDictionary(CCDictionary* srcDict)
{
    if (!srcDict)
    {
        return NULL;
    }
    CCDictionary* pNewDict = (CCDictionary*)srcDict->copy();
    pNewDict->autorelease();
    return pNewDict;
}

// Does not autorelease here, which keeps this call off the shared pool stack; the caller must
// release the result. createWithContentsOfFile() is the same load with the result autoreleased.
CCDictionary* CCDictionary::createWithContentsOfFileThreadSafe(const char* pFileName)
{
#ifdef CC_DICTIONARY_HAS_FILE_UTILS
    if (!pFileName)
    {
        return NULL;
    }
    // As on the device, a file that cannot be read or parsed gives an empty dictionary, so
    // readers of optional settings see every value as absent.
    CCDictionary* pRet = ccFileUtils_dictionaryWithContentsOfFileThreadSafe(pFileName);
    return pRet ? pRet : new CCDictionary();
#else
    CC_UNUSED_PARAM(pFileName);
    return NULL;
#endif
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* pFileName)
{
    CCDictionary* pRet = createWithContentsOfFileThreadSafe(pFileName);
    if (pRet)
    {
        pRet->autorelease();
    }
    return pRet;
}

NS_CC_END
