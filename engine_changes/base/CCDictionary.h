#ifndef __CCDICTIONARY_H__
#define __CCDICTIONARY_H__

#include <string>
#include <unordered_map>
#include "CCObject.h"
#include "CCArray.h"
#include "CCString.h"

NS_CC_BEGIN

class CCDictionary;

/** One entry of a CCDictionary: a string or an integer key and the retained object.
 *  Entries form a list in insertion order, which is the order of iteration and of allKeys. */
class CC_DLL CCDictElement
{
public:
    CCDictElement(const char* pszKey, CCObject* pObject);
    CCDictElement(intptr_t iKey, CCObject* pObject);
    ~CCDictElement();

    inline const char* getStrKey() const
    {
        CCAssert(m_bStrKey, "Should not call this function for integer dictionary");
        return m_sKey.c_str();
    }

    inline intptr_t getIntKey() const
    {
        CCAssert(!m_bStrKey, "Should not call this function for string dictionary");
        return m_iKey;
    }

    inline CCObject* getObject() const { return m_pObject; }

    /** Whether the entry survives removeAllObjects(false) (string keys only). */
    inline bool isKept() const { return m_bKeep; }

    /** The next entry in insertion order, NULL after the last. */
    inline CCDictElement* getNext() const { return m_pNext; }

private:
    // Keys are kept in full, whatever their length.
    std::string m_sKey;
    bool m_bStrKey;
    intptr_t m_iKey;
    CCObject* m_pObject;
    bool m_bKeep;
    CCDictElement* m_pPrev;
    CCDictElement* m_pNext;

    friend class CCDictionary;
};

/** Iterates a dictionary in insertion order; the current element may be removed in the body. */
#define CCDICT_FOREACH(__dict__, __el__)                                                           \
    cocos2d::CCDictElement* pTmp##__dict__##__el__ = NULL;                                         \
    if (__dict__)                                                                                  \
        for (__el__ = (__dict__)->m_pElements,                                                     \
            pTmp##__dict__##__el__ = (__el__ ? __el__->getNext() : NULL);                          \
             __el__ != NULL; __el__ = pTmp##__dict__##__el__,                                      \
            pTmp##__dict__##__el__ = (__el__ ? __el__->getNext() : NULL))

/** A dictionary that retains its objects, keyed either by strings or by integers (the first
 *  key decides; a key of the other kind is refused). */
class CC_DLL CCDictionary : public CCObject
{
public:
    CCDictionary();
    ~CCDictionary();

    unsigned int count();
    /** The keys in insertion order (CCString or CCInteger); NULL when empty. */
    CCArray* allKeys();
    /** The keys that hold the object; NULL when there are none. */
    CCArray* allKeysForObject(CCObject* object);

    CCObject* objectForKey(const std::string& key);
    CCObject* objectForKey(intptr_t key);

    /** The value as a CCString; an empty CCString when absent or not a string. */
    const CCString* valueForKey(const std::string& key);
    const CCString* valueForKey(intptr_t key);

    /** Retains the object; a key already present gets the new object and releases the old.
     *  keep 1 marks a new entry to survive removeAllObjects(false) (any other value leaves it
     *  unmarked); setting the object a key already holds changes nothing, its mark included. */
    void setObject(CCObject* pObject, const std::string& key, int keep = 0);
    void setObject(CCObject* pObject, intptr_t key);

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(intptr_t key);
    void removeObjectsForKeys(CCArray* pKeyArray);
    void removeObjectForElememt(CCDictElement* pElement);
    /** Removes every entry; while bRemoveKept is false the kept (marked) entries stay. */
    void removeAllObjects(bool bRemoveKept = false);

    virtual CCObject* copyWithZone(CCZone* pZone);

    CCObject* randomObject();

    static CCDictionary* create();
    static CCDictionary* createWithDictionary(CCDictionary* srcDict);
    /** A dictionary read from a plist file; NULL when it cannot be read. */
    static CCDictionary* createWithContentsOfFile(const char* pFileName);
    /** As createWithContentsOfFile, but not autoreleased. */
    static CCDictionary* createWithContentsOfFileThreadSafe(const char* pFileName);

private:
    void setObjectUnSafe(CCObject* pObject, const std::string& key, bool keep);
    // integer keys take no keep mark
    void setObjectUnSafe(CCObject* pObject, const intptr_t key, bool keep);
    void appendElement(CCDictElement* pElement);
    void unlinkElement(CCDictElement* pElement);

    std::unordered_map<std::string, CCDictElement*> m_strIndex;
    std::unordered_map<intptr_t, CCDictElement*> m_intIndex;
    CCDictElement* m_pLastElement;

public:
    // the first entry in insertion order
    CCDictElement* m_pElements;

    enum CCDictType {
        kCCDictUnknown = 0,
        kCCDictStr,
        kCCDictInt
    };
    CCDictType m_eDictType;
    CCDictType m_eOldDictType;

private:
    // The string and the integer key paths differ only in their index and key kind.
    template <typename TIndex, typename TKey>
    void setObjectInIndex(TIndex& index, CCObject* pObject, const TKey& key, CCDictType keyType,
                          const char* wrongKeyType, bool keep);
    template <typename TIndex, typename TKey>
    CCObject* objectInIndex(const TIndex& index, const TKey& key, CCDictType otherKeyType);
};

NS_CC_END

#endif
