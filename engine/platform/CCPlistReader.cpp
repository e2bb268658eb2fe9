#include "CCPlistReader.h"
#include <string.h>
#include "CCCommon.h"
#include "CCFileUtils.h"

#if __has_include(<libxml/parser.h>)
#define CC_PLIST_WITH_LIBXML2 1
#include <libxml/parser.h>
#include <libxml/tree.h>
#else
#define CC_PLIST_WITH_LIBXML2 0
#endif

NS_CC_BEGIN

#if CC_PLIST_WITH_LIBXML2

namespace {

bool isElement(xmlNodePtr node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && (name == NULL || strcmp((const char*)node->name, name) == 0);
}

xmlNodePtr firstElement(xmlNodePtr node)
{
    while (node && node->type != XML_ELEMENT_NODE)
    {
        node = node->next;
    }
    return node;
}

xmlNodePtr nextElement(xmlNodePtr node)
{
    return node ? firstElement(node->next) : NULL;
}

std::string textOf(xmlNodePtr element)
{
    std::string text;
    for (xmlNodePtr child = element->children; child; child = child->next)
    {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
        {
            text += (const char*)child->content;
        }
    }
    return text;
}

CCObject* readValue(xmlNodePtr element, int depth);

// Nesting is bounded so a hostile file cannot run the reader out of stack.
const int kMaxDepth = 256;

CCDictionary* readDict(xmlNodePtr element, int depth)
{
    CCDictionary* pDict = new CCDictionary();
    for (xmlNodePtr key = firstElement(element->children); key; key = nextElement(key))
    {
        if (!isElement(key, "key"))
        {
            continue;
        }
        xmlNodePtr valueNode = nextElement(key);
        if (!valueNode || isElement(valueNode, "key"))
        {
            continue;
        }
        CCObject* pValue = readValue(valueNode, depth + 1);
        if (pValue)
        {
            pDict->setObject(pValue, textOf(key));
            pValue->release();
        }
        key = valueNode;
    }
    return pDict;
}

CCArray* readArrayElement(xmlNodePtr element, int depth)
{
    CCArray* pArray = new CCArray();
    pArray->init();
    for (xmlNodePtr item = firstElement(element->children); item; item = nextElement(item))
    {
        CCObject* pValue = readValue(item, depth + 1);
        if (pValue)
        {
            pArray->addObject(pValue);
            pValue->release();
        }
    }
    return pArray;
}

CCObject* readValue(xmlNodePtr element, int depth)
{
    if (depth > kMaxDepth)
    {
        return NULL;
    }
    if (isElement(element, "dict"))
    {
        return readDict(element, depth);
    }
    if (isElement(element, "array"))
    {
        return readArrayElement(element, depth);
    }
    if (isElement(element, "true"))
    {
        return new CCString("1");
    }
    if (isElement(element, "false"))
    {
        return new CCString("0");
    }
    if (isElement(element, "string") || isElement(element, "integer") || isElement(element, "real")
        || isElement(element, "date") || isElement(element, "data"))
    {
        return new CCString(textOf(element));
    }
    return NULL;
}

// The root value of a plist document, or NULL.
CCObject* readRoot(const char* pData, unsigned long nSize, const char* pszWanted)
{
    if (!pData || nSize == 0 || nSize > 0x7fffffffUL)
    {
        return NULL;
    }
    xmlDocPtr doc = xmlReadMemory(pData, (int)nSize, "plist", NULL,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
    {
        return NULL;
    }
    CCObject* pResult = NULL;
    xmlNodePtr root = xmlDocGetRootElement(doc);
    if (isElement(root, "plist"))
    {
        xmlNodePtr value = firstElement(root->children);
        if (isElement(value, pszWanted))
        {
            pResult = readValue(value, 0);
        }
    }
    else if (isElement(root, pszWanted))
    {
        // a bare dict or array without the plist wrapper, as some tools write them
        pResult = readValue(root, 0);
    }
    xmlFreeDoc(doc);
    return pResult;
}

} // namespace

bool CCPlistReader::isAvailable()
{
    return true;
}

#else

static CCObject* readRoot(const char* pData, unsigned long nSize, const char* pszWanted)
{
    CCLog("CCPlistReader: this engine was built without libxml2; property lists cannot be read");
    return NULL;
}

bool CCPlistReader::isAvailable()
{
    return false;
}

#endif

static CCObject* readRootOfFile(const char* pszFileName, const char* pszWanted)
{
    unsigned long size = 0;
    CCFileUtils* pUtils = CCFileUtils::sharedFileUtils();
    unsigned char* pData = pUtils->getFileData(pszFileName, "rb", &size);
    if (!pData)
    {
        return NULL;
    }
    CCObject* pResult = readRoot((const char*)pData, size, pszWanted);
    delete[] pData;
    return pResult;
}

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
