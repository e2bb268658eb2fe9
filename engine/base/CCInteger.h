/*
 * Lets an int be stored where a CCObject is needed; create() returns it autoreleased, so retain it
 * to keep it.
 */
#ifndef __CCINTEGER_H__
#define __CCINTEGER_H__

#include "CCObject.h"

NS_CC_BEGIN

class CC_DLL CCInteger : public CCObject
{
public:
    CCInteger(int v)
        : m_nValue(v)
    {}
    int getValue() const { return m_nValue; }

    static CCInteger* create(int v)
    {
        CCInteger* pRet = new CCInteger(v);
        pRet->autorelease();
        return pRet;
    }

private:
    int m_nValue;
};

NS_CC_END

#endif
