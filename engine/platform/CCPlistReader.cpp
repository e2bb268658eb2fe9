#include "CCPlistReader.h"
#include <string.h>
#include <vector>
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

namespace {

// The parsed document as the reader needs it: elements with their text.
struct PlistNode
{
    std::string name;
    std::string text;
    std::vector<PlistNode> children;
};

// Nesting is bounded so a hostile file cannot run the reader out of stack.
const int kMaxDepth = 256;

#if CC_PLIST_WITH_LIBXML2

void copyTree(xmlNodePtr element, PlistNode* node, int depth)
{
    node->name = (const char*)element->name;
    for (xmlNodePtr child = element->children; child; child = child->next)
    {
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && child->content)
        {
            node->text += (const char*)child->content;
        }
        else if (child->type == XML_ELEMENT_NODE && depth < kMaxDepth)
        {
            node->children.push_back(PlistNode());
            copyTree(child, &node->children.back(), depth + 1);
        }
    }
}

bool parseDocument(const char* pData, unsigned long nSize, PlistNode* root)
{
    if (nSize > 0x7fffffffUL)
    {
        return false;
    }
    // no network (the DOCTYPE names a URL) and no entity expansion
    xmlDocPtr doc = xmlReadMemory(pData, (int)nSize, "plist", NULL,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
    {
        return false;
    }
    xmlNodePtr element = xmlDocGetRootElement(doc);
    if (element)
    {
        copyTree(element, root, 0);
    }
    xmlFreeDoc(doc);
    return element != NULL;
}

#else

// Until the engine links libxml2, a small reader of the XML that property lists use:
// elements, character data, CDATA, the five named entities and numeric references.
// Anything malformed fails the whole document.
class MiniXmlParser
{
public:
    MiniXmlParser(const char* data, unsigned long size) : m_p(data), m_end(data + size) {}

    bool parse(PlistNode* root)
    {
        if (!skipProlog() || !parseElement(root, 0))
        {
            return false;
        }
        skipMisc();
        return m_p == m_end;
    }

private:
    bool startsWith(const char* text) const
    {
        size_t n = strlen(text);
        return (size_t)(m_end - m_p) >= n && memcmp(m_p, text, n) == 0;
    }

    bool skipPast(const char* terminator)
    {
        size_t n = strlen(terminator);
        for (const char* q = m_p; q + n <= m_end; ++q)
        {
            if (memcmp(q, terminator, n) == 0)
            {
                m_p = q + n;
                return true;
            }
        }
        return false;
    }

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\r' || *m_p == '\n'))
        {
            ++m_p;
        }
    }

    // comments and processing instructions between elements
    bool skipMisc()
    {
        for (;;)
        {
            skipSpace();
            if (startsWith("<!--"))
            {
                if (!skipPast("-->")) return false;
            }
            else if (startsWith("<?"))
            {
                if (!skipPast("?>")) return false;
            }
            else
            {
                return true;
            }
        }
    }

    bool skipProlog()
    {
        if (startsWith("\xEF\xBB\xBF"))
        {
            m_p += 3;
        }
        if (!skipMisc())
        {
            return false;
        }
        if (startsWith("<!DOCTYPE"))
        {
            // plist DOCTYPEs have no internal subset
            if (!skipPast(">")) return false;
        }
        return skipMisc();
    }

    static bool isNameChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
            || c == '.' || c == ':';
    }

    static void appendUtf8(std::string* out, unsigned long cp)
    {
        if (cp < 0x80) { *out += (char)cp; }
        else if (cp < 0x800) { *out += (char)(0xC0 | (cp >> 6)); *out += (char)(0x80 | (cp & 0x3F)); }
        else if (cp < 0x10000) { *out += (char)(0xE0 | (cp >> 12)); *out += (char)(0x80 | ((cp >> 6) & 0x3F)); *out += (char)(0x80 | (cp & 0x3F)); }
        else { *out += (char)(0xF0 | (cp >> 18)); *out += (char)(0x80 | ((cp >> 12) & 0x3F)); *out += (char)(0x80 | ((cp >> 6) & 0x3F)); *out += (char)(0x80 | (cp & 0x3F)); }
    }

    bool parseReference(std::string* out)
    {
        const char* semicolon = (const char*)memchr(m_p, ';', (size_t)(m_end - m_p));
        if (!semicolon || semicolon - m_p > 12)
        {
            return false;
        }
        std::string name(m_p + 1, semicolon);
        m_p = semicolon + 1;
        if (name == "lt") { *out += '<'; return true; }
        if (name == "gt") { *out += '>'; return true; }
        if (name == "amp") { *out += '&'; return true; }
        if (name == "quot") { *out += '"'; return true; }
        if (name == "apos") { *out += '\''; return true; }
        if (name.size() < 2 || name[0] != '#')
        {
            return false;
        }
        bool hex = name[1] == 'x';
        std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        {
            return false;
        }
        unsigned long cp = strtoul(digits.c_str(), NULL, hex ? 16 : 10);
        if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        {
            return false;
        }
        appendUtf8(out, cp);
        return true;
    }

    bool parseElement(PlistNode* node, int depth)
    {
        if (depth > kMaxDepth || m_p >= m_end || *m_p != '<')
        {
            return false;
        }
        ++m_p;
        const char* nameStart = m_p;
        while (m_p < m_end && isNameChar(*m_p)) ++m_p;
        if (m_p == nameStart)
        {
            return false;
        }
        node->name.assign(nameStart, m_p);
        // attributes (plist's version="1.0") carry nothing the reader needs
        char quote = 0;
        while (m_p < m_end && (quote || (*m_p != '>' && *m_p != '/')))
        {
            if (quote && *m_p == quote) quote = 0;
            else if (!quote && (*m_p == '"' || *m_p == '\'')) quote = *m_p;
            ++m_p;
        }
        if (m_p >= m_end)
        {
            return false;
        }
        if (*m_p == '/')
        {
            ++m_p;
            if (m_p >= m_end || *m_p != '>') return false;
            ++m_p;
            return true;
        }
        ++m_p;
        return parseContent(node, depth);
    }

    bool parseContent(PlistNode* node, int depth)
    {
        while (m_p < m_end)
        {
            if (startsWith("</"))
            {
                m_p += 2;
                size_t n = node->name.size();
                if ((size_t)(m_end - m_p) < n + 1 || memcmp(m_p, node->name.data(), n) != 0)
                {
                    return false;
                }
                m_p += n;
                skipSpace();
                if (m_p >= m_end || *m_p != '>') return false;
                ++m_p;
                return true;
            }
            if (startsWith("<![CDATA["))
            {
                m_p += 9;
                const char* start = m_p;
                if (!skipPast("]]>")) return false;
                node->text.append(start, m_p - 3);
            }
            else if (startsWith("<!--"))
            {
                if (!skipPast("-->")) return false;
            }
            else if (startsWith("<?"))
            {
                if (!skipPast("?>")) return false;
            }
            else if (*m_p == '<')
            {
                node->children.push_back(PlistNode());
                if (!parseElement(&node->children.back(), depth + 1)) return false;
            }
            else if (*m_p == '&')
            {
                if (!parseReference(&node->text)) return false;
            }
            else
            {
                node->text += *m_p++;
            }
        }
        return false;
    }

    const char* m_p;
    const char* m_end;
};

bool parseDocument(const char* pData, unsigned long nSize, PlistNode* root)
{
    MiniXmlParser parser(pData, nSize);
    return parser.parse(root);
}

#endif

CCObject* readValue(const PlistNode& node, int depth);

CCDictionary* readDict(const PlistNode& node, int depth)
{
    CCDictionary* pDict = new CCDictionary();
    for (size_t i = 0; i + 1 < node.children.size(); ++i)
    {
        const PlistNode& key = node.children[i];
        const PlistNode& value = node.children[i + 1];
        if (key.name != "key" || value.name == "key")
        {
            continue;
        }
        CCObject* pValue = readValue(value, depth + 1);
        if (pValue)
        {
            pDict->setObject(pValue, key.text);
            pValue->release();
        }
        ++i;
    }
    return pDict;
}

CCArray* readArray(const PlistNode& node, int depth)
{
    CCArray* pArray = new CCArray();
    pArray->init();
    for (const PlistNode& item : node.children)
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

CCObject* readValue(const PlistNode& node, int depth)
{
    if (depth > kMaxDepth)
    {
        return NULL;
    }
    if (node.name == "dict")
    {
        return readDict(node, depth);
    }
    if (node.name == "array")
    {
        return readArray(node, depth);
    }
    if (node.name == "true")
    {
        return new CCString("1");
    }
    if (node.name == "false")
    {
        return new CCString("0");
    }
    if (node.name == "string" || node.name == "integer" || node.name == "real" || node.name == "date"
        || node.name == "data")
    {
        return new CCString(node.text);
    }
    return NULL;
}

// The root value of a plist document when it is of the wanted kind, or NULL.
CCObject* readRoot(const char* pData, unsigned long nSize, const char* pszWanted)
{
    PlistNode root;
    if (!pData || nSize == 0 || !parseDocument(pData, nSize, &root))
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
    return value->name == pszWanted ? readValue(*value, 0) : NULL;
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

bool CCPlistReader::isLibxml2()
{
    return CC_PLIST_WITH_LIBXML2 != 0;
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
