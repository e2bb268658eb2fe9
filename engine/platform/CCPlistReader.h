#ifndef __CC_PLIST_READER_H__
#define __CC_PLIST_READER_H__

#include <string>
#include "CCPlatformMacros.h"
#include "CCArray.h"
#include "CCDictionary.h"
#include "CCString.h"

NS_CC_BEGIN

/** Reads XML property lists into engine containers, the way the engine has always read them:
 *  dict -> CCDictionary, array -> CCArray, and every scalar as CCString (integers and reals as
 *  written, true/false as "1"/"0", dates and data as their text), keys in the order of the file.
 *  Parsed by base::PropertyList (no network access, no entity expansion, nesting capped).
 *  Results hold one reference for the caller. */
class CC_DLL CCPlistReader
{
public:
    /** The root dict of the file (a relative path is resolved by CCFileUtils); NULL when the
     *  file cannot be read, is not a plist or its root is not a dict. */
    static CCDictionary* readDictionary(const char* pszFileName);
    /** The root array of the file; NULL otherwise. */
    static CCArray* readArray(const char* pszFileName);

    /** The same from bytes in memory. */
    static CCDictionary* readDictionaryFromData(const char* pData, unsigned long nSize);
    static CCArray* readArrayFromData(const char* pData, unsigned long nSize);
};

NS_CC_END

#endif
