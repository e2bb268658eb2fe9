/*
 * Lets a float be stored where a CCObject is needed; create() returns it autoreleased, so retain
 * it to keep it.
 */
#ifndef __CCFLOAT_H__
#define __CCFLOAT_H__

#include "CCObject.h"

NS_CC_BEGIN

class CC_DLL CCFloat : public CCObject
{
public:
    CCFloat(float v)
        : m_fValue(v)
    {}
    float getValue() const { return m_fValue; }

    static CCFloat* create(float v)
    {
        CCFloat* pRet = new CCFloat(v);
        pRet->autorelease();
        return pRet;
    }

private:
    float m_fValue;
};

NS_CC_END

#endif
