/*
 * Wraps a std::string as a reference-counted CCObject, with printf-style formatting, numeric
 * readings and file loading. Both formatting entry points pass their arguments to
 * initWithFormatAndValist, which does the work in a temporary buffer. The static creators return
 * autoreleased strings, so a caller that keeps one must retain it.
 */
#include "CCString.h"

#include <stdlib.h>
#include <string.h>

#include "ccMacros.h"

#if __has_include("CCFileUtils.h")
#include "CCFileUtils.h"
// Set only if the header can be found, so the class also builds without file access;
// createWithContentsOfFile then answers NULL.
#define CC_STRING_HAS_FILE_UTILS 1
#endif

NS_CC_BEGIN

// The format buffer of initWithFormat and createWithFormat.
#define kMaxStringLen (1024 * 100)

CCString::CCString()
    : m_sString("")
{}

// The null check is needed because building a std::string from a null pointer is undefined.
CCString::CCString(const char* str)
    : m_sString(str ? str : "")
{}

CCString::CCString(const std::string& str)
    : m_sString(str)
{}

CCString::CCString(const CCString& str)
    : CCObject()
    , m_sString(str.getCString())
{}

CCString::~CCString()
{
    m_sString.clear();
}

CCString& CCString::operator=(const CCString& other)
{
    m_sString = other.m_sString;
    return *this;
}

bool CCString::initWithFormatAndValist(const char* format, va_list ap)
{
    if (!format)
    {
        return false;
    }
    // Taken from the heap because 100 KB could be too much for a thread's stack.
    char* pBuf = (char*)malloc(kMaxStringLen);
    if (pBuf == NULL)
    {
        return false;
    }
    // Writes at most kMaxStringLen - 1 characters and the closing NUL, so longer output is cut but
    // always terminated.
    vsnprintf(pBuf, kMaxStringLen, format, ap);
    m_sString = pBuf;
    free(pBuf);
    return true;
}

bool CCString::initWithFormat(const char* format, ...)
{
    m_sString.clear();
    va_list ap;
    va_start(ap, format);
    bool bRet = initWithFormatAndValist(format, ap);
    va_end(ap);
    return bRet;
}

int CCString::intValue() const
{
    if (length() == 0)
    {
        return 0;
    }
    return atoi(m_sString.c_str());
}

unsigned int CCString::uintValue() const
{
    if (length() == 0)
    {
        return 0;
    }
    return (unsigned int)atoi(m_sString.c_str());
}

float CCString::floatValue() const
{
    if (length() == 0)
    {
        return 0.0f;
    }
    return (float)atof(m_sString.c_str());
}

double CCString::doubleValue() const
{
    if (length() == 0)
    {
        return 0.0;
    }
    return atof(m_sString.c_str());
}

bool CCString::boolValue() const
{
    if (length() == 0)
    {
        return false;
    }
    // An exact, case-sensitive match: "0" is false, but "00", "0.0" and "False" are true.
    if (0 == strcmp(m_sString.c_str(), "0") || 0 == strcmp(m_sString.c_str(), "false"))
    {
        return false;
    }
    return true;
}

const char* CCString::getCString() const
{
    return m_sString.c_str();
}

unsigned int CCString::length() const
{
    return (unsigned int)m_sString.length();
}

int CCString::compare(const char* pStr) const
{
    // A null argument compares as the empty string, so the result is then 0 only if this string is
    // empty too.
    return strcmp(getCString(), pStr ? pStr : "");
}

CCObject* CCString::copyWithZone(CCZone* pZone)
{
    CCAssert(pZone == NULL, "CCString should not be inherited.");
    return new CCString(m_sString);
}

bool CCString::isEqual(const CCObject* pObject)
{
    // An object of another class, or a null pointer, makes the cast yield NULL and so counts as
    // unequal.
    const CCString* pStr = dynamic_cast<const CCString*>(pObject);
    return pStr != NULL && 0 == m_sString.compare(pStr->m_sString);
}

CCString* CCString::create(const std::string& str)
{
    CCString* pRet = new CCString(str);
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithData(const unsigned char* pData, unsigned long nLen)
{
    CCString* pRet = new CCString();
    if (pData != NULL && nLen > 0)
    {
        // up to the first NUL, as C text would read it
        pRet->m_sString.assign((const char*)pData, strnlen((const char*)pData, nLen));
    }
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithFormat(const char* format, ...)
{
    CCString* pRet = CCString::create("");
    va_list ap;
    va_start(ap, format);
    // The result is not looked at: on failure the caller gets an empty string, not NULL.
    pRet->initWithFormatAndValist(format, ap);
    va_end(ap);
    return pRet;
}

CCString* CCString::createWithContentsOfFile(const char* pszFileName)
{
#ifdef CC_STRING_HAS_FILE_UTILS
    if (!pszFileName)
    {
        return NULL;
    }
    unsigned long size = 0;
    unsigned char* pData = CCFileUtils::sharedFileUtils()->getFileData(pszFileName, "rb", &size);
    if (pData == NULL)
    {
        return NULL;
    }
    CCString* pRet = CCString::createWithData(pData, size);
    // createWithData has copied the bytes, so the buffer can go now.
    delete[] pData;
    return pRet;
#else
    CC_UNUSED_PARAM(pszFileName);
    return NULL;
#endif
}

NS_CC_END
