#ifndef __CCSTRING_H__
#define __CCSTRING_H__

#include <string>
#include <stdarg.h>
#include "CCObject.h"

NS_CC_BEGIN

class CC_DLL CCString : public CCObject
{
public:
    CCString();
    CCString(const char* str);
    CCString(const std::string& str);
    CCString(const CCString& str);

    virtual ~CCString();

    CCString& operator=(const CCString& other);

    /** Formats like printf; output beyond the engine's format buffer is cut. */
    bool initWithFormat(const char* format, ...) CC_FORMAT_PRINTF(2, 3);

    /** The numeric readings answer 0 for an empty string. */
    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    /** false for "", "0" and "false"; true otherwise. */
    bool boolValue() const;

    const char* getCString() const;
    unsigned int length() const;
    int compare(const char*) const;

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual bool isEqual(const CCObject* pObject);

    static CCString* create(const std::string& str);
    static CCString* createWithFormat(const char* format, ...) CC_FORMAT_PRINTF(1, 2);
    static CCString* createWithData(const unsigned char* pData, unsigned long nLen);
    /** NULL when the file cannot be read. */
    static CCString* createWithContentsOfFile(const char* pszFileName);

private:
    bool initWithFormatAndValist(const char* format, va_list ap);

public:
    std::string m_sString;
};

struct CCStringCompare
{
    bool operator()(CCString* a, CCString* b) const
    {
        return strcmp(a->getCString(), b->getCString()) < 0;
    }
};

#define CCStringMake(str) CCString::create(str)
#define ccs CCStringMake

NS_CC_END

#endif
