/*
 * Builds engine containers from a parsed property list. The file readers fetch bytes through
 * CCFileUtils and join the in-memory readers at readRoot, which parses, steps past the plist
 * wrapper and checks the kind of the root. From there readValue, readDict and readArray call one
 * another down the tree, each returning an object with one reference for its caller.
 */
#include "CCPlistReader.h"
#include "CCCommon.h"
#include "CCFileUtils.h"
#include "base/PropertyList.h"

NS_CC_BEGIN

namespace {

typedef base::PropertyList::Element PlistNode;

CCObject* readValue(const PlistNode& node);

// Entries that are not a key followed by a value are skipped, as the engine always has.
CCDictionary* readDict(const PlistNode& node)
{
    CCDictionary* pDict = new CCDictionary();
    // Writing the test as i + 1 avoids unsigned wrap-around when there are no children. For key a,
    // key b, string 1, the first key is skipped alone and b gets "1".
    for (size_t i = 0; i + 1 < node.children.size(); ++i)
    {
        const PlistNode& key = node.children[i];
        const PlistNode& value = node.children[i + 1];
        if (key.name != "key" || value.name == "key")
        {
            continue;
        }
        CCObject* pValue = readValue(value);
        if (pValue)
        {
            pDict->setObject(pValue, key.text);
            // The dictionary holds its own reference, so the one from readValue is given up here.
            pValue->release();
        }
        // Together with the loop's step this moves past the pair, even when the value was of an
        // unknown kind and its key was dropped.
        ++i;
    }
    return pDict;
}

CCArray* readArray(const PlistNode& node)
{
    CCArray* pArray = new CCArray();
    pArray->init();
    for (const PlistNode& item : node.children)
    {
        CCObject* pValue = readValue(item);
        // Unknown elements leave no gap, so later items move down one index.
        if (pValue)
        {
            pArray->addObject(pValue);
            pValue->release();
        }
    }
    return pArray;
}

CCObject* readValue(const PlistNode& node)
{
    if (node.name == "dict")
    {
        return readDict(node);
    }
    if (node.name == "array")
    {
        return readArray(node);
    }
    if (node.name == "true")
    {
        return new CCString("1");
    }
    if (node.name == "false")
    {
        return new CCString("0");
    }
    if (node.name == "string" || node.name == "integer" || node.name == "real" ||
        node.name == "date" || node.name == "data")
    {
        return new CCString(node.text);
    }
    return NULL;
}

// The root value of a plist document when it is of the wanted kind, or NULL.
CCObject* readRoot(const char* pData, unsigned long nSize, const char* pszWanted)
{
    PlistNode root;
    if (!base::PropertyList::parse(pData, nSize, root))
    {
        return NULL;
    }
    const PlistNode* value = &root;
    if (root.name == "plist")
    {
        // a bare dict or array without the plist wrapper is read too, as some tools write them
        if (root.children.empty())
        {
            return NULL;
        }
        value = &root.children[0];
    }
    // This name check is what makes the casts in the public readers valid: "dict" can only yield a
    // CCDictionary and "array" only a CCArray.
    return value->name == pszWanted ? readValue(*value) : NULL;
}

CCObject* readRootOfFile(const char* pszFileName, const char* pszWanted)
{
    unsigned long size = 0;
    unsigned char* pData = CCFileUtils::sharedFileUtils()->getFileData(pszFileName, "rb", &size);
    if (!pData)
    {
        return NULL;
    }
    CCObject* pResult = readRoot((const char*)pData, size, pszWanted);
    delete[] pData;
    return pResult;
}

} // namespace

CCDictionary* CCPlistReader::readDictionaryFromData(const char* pData, unsigned long nSize)
{
    return (CCDictionary*)readRoot(pData, nSize, "dict");
}

CCArray* CCPlistReader::readArrayFromData(const char* pData, unsigned long nSize)
{
    return (CCArray*)readRoot(pData, nSize, "array");
}

CCDictionary* CCPlistReader::readDictionary(const char* pszFileName)
{
    return (CCDictionary*)readRootOfFile(pszFileName, "dict");
}

CCArray* CCPlistReader::readArray(const char* pszFileName)
{
    return (CCArray*)readRootOfFile(pszFileName, "array");
}

NS_CC_END
