#ifndef __CC_SET_H__
#define __CC_SET_H__

#include <set>
#include "CCObject.h"

NS_CC_BEGIN

typedef std::set<CCObject*>::iterator CCSetIterator;

/** An unordered set that retains its objects (touch sets, mostly). */
class CC_DLL CCSet : public CCObject
{
public:
    CCSet(void);
    CCSet(const CCSet& rSetObject);
    ~CCSet(void);

    static CCSet* create();

    /** A new set with the same objects, each retained again (not autoreleased). */
    CCSet* copy();
    CCSet* mutableCopy();
    int count();
    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    void removeAllObjects();
    bool containsObject(CCObject* pObject);
    CCSetIterator begin();
    CCSetIterator end();
    /** Some object of the set; NULL when empty. */
    CCObject* anyObject();

private:
    std::set<CCObject*>* m_pSet;
};

NS_CC_END

#endif
