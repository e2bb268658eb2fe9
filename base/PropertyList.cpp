/*
 * Turns XML property lists into a tree of plain elements and, on request, that tree into JSON.
 * parse() has libxml2 build its document, copies it into Element objects with copyTree and frees
 * it, so nothing returned points into libxml2's memory. read() calls parse() and gives the first
 * element inside the root to JsonReader, which picks a conversion by element name and recurses
 * through dicts and arrays. The first failure at any depth stops the walk, and the caller gets an
 * empty result with the reason.
 */
#include "base/PropertyList.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "base/SharedLibrary.h"

namespace base {

namespace {

// One list makes both the slots of the table and the entries that fill them, so a function added
// here gets both.
#define GC_XML_FUNCTIONS(X)                                                                        \
    X(ReadMemory, xmlReadMemory)                                                                   \
    X(DocGetRootElement, xmlDocGetRootElement)                                                     \
    X(FreeDoc, xmlFreeDoc)

// The libxml2 functions of the parser, loaded with the first property list. Kept apart from the
// program's own symbols, libxml2 and the ICU libraries it brings are not searched by every symbol
// lookup of the libraries loaded after it (the GL driver's, by the thousand, which load libxml2
// themselves and then find it loaded).
struct XmlLibrary
{
    GC_XML_FUNCTIONS(GC_LIBRARY_SLOT)

    static const XmlLibrary* shared()
    {
        static XmlLibrary table;
        // Both statics are set up once, on the first call. A failed load is remembered too: later
        // calls return null without trying again.
        static const bool loaded =
            SharedLibrary::open(libraries::kXml2, {GC_XML_FUNCTIONS(GC_LIBRARY_ENTRY)});
        return loaded ? &table : nullptr;
    }
};

const char* const kTooDeep = "property list nested too deeply";

// Copies a node and all below it, depth first. The root has depth 0, so with a cap of 256 an
// element at depth 256 is still copied and one at 257 fails the whole copy.
bool copyTree(const xmlNode* node, PropertyList::Element& element, int depth, std::string& error)
{
    if (depth > PropertyList::kMaxDepth)
    {
        error = kTooDeep;
        return false;
    }
    element.name = reinterpret_cast<const char*>(node->name);
    for (const xmlNode* child = node->children; child; child = child->next)
    {
        // Text may come in several nodes, so the pieces are joined: "ab", a comment, then "cd"
        // gives "abcd". Comments and other node types add nothing.
        if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) &&
            child->content)
        {
            element.text += reinterpret_cast<const char*>(child->content);
        }
        else if (child->type == XML_ELEMENT_NODE)
        {
            // The child is built in place. The reference to it stays good during the recursion,
            // which adds only to the child's own list and not to this one.
            element.children.emplace_back();
            if (!copyTree(child, element.children.back(), depth + 1, error))
            {
                return false;
            }
        }
    }
    return true;
}

// Cuts white space from both ends only: for "  42\n" start is 2 and the last kept index is 3, so
// two characters are taken. Text of nothing but white space gives an empty string, which the
// number conversions refuse.
std::string trimmed(const std::string& text)
{
    const char* space = " \t\r\n";
    const size_t start = text.find_first_not_of(space);
    if (start == std::string::npos)
    {
        return "";
    }
    return text.substr(start, text.find_last_not_of(space) - start + 1);
}

// Drops white space inside the text as well as around it, since Base64 data is usually broken into
// indented lines.
std::string withoutSpace(const std::string& text)
{
    std::string compact;
    for (char c : text)
    {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
        {
            compact += c;
        }
    }
    return compact;
}

// Converts an element tree to JSON by recursion. The first error is kept in m_error while false
// travels up through the callers; the output may then be half filled, and read() clears it.
class JsonReader
{
public:
    explicit JsonReader(int maxDepth)
        : m_maxDepth(maxDepth)
    {}

    bool convert(const PropertyList::Element& element, Json::Value& out, int depth)
    {
        // The value inside the root counts as depth 0 here but was depth 1 in copyTree, so a
        // maxDepth below 256 tightens the limit and a larger one does not widen it.
        if (depth > m_maxDepth)
        {
            return fail(kTooDeep);
        }
        const std::string& kind = element.name;
        if (kind == "dict")
        {
            return convertDict(element, out, depth);
        }
        if (kind == "array")
        {
            return convertArray(element, out, depth);
        }
        if (kind == "string" || kind == "date")
        {
            out = element.text;
            return true;
        }
        if (kind == "data")
        {
            out = withoutSpace(element.text);
            return true;
        }
        if (kind == "integer")
        {
            return convertInteger(element, out);
        }
        if (kind == "real")
        {
            return convertReal(element, out);
        }
        if (kind == "true" || kind == "false")
        {
            out = (kind == "true");
            return true;
        }
        return fail("unknown property list element <" + kind + ">");
    }

    const std::string& error() const { return m_error; }

private:
    // Returns false so that a caller can record the reason and leave in one statement.
    bool fail(const std::string& message)
    {
        m_error = message;
        return false;
    }

    bool convertDict(const PropertyList::Element& element, Json::Value& out, int depth)
    {
        out = Json::Value(Json::objectValue);
        const std::vector<PropertyList::Element>& entries = element.children;
        // Children come in pairs, the key at an even index and its value right after it. With
        // three children the loop reaches i = 2, finds i + 1 equal to the size and fails for want
        // of a value.
        for (size_t i = 0; i < entries.size(); i += 2)
        {
            if (entries[i].name != "key")
            {
                return fail("dict entry without <key>");
            }
            const std::string& key = entries[i].text;
            if (i + 1 == entries.size())
            {
                return fail("no value for key \"" + key + "\"");
            }
            // Converts straight into the member. A key that occurs twice keeps its last value,
            // because each conversion assigns over what was there.
            if (!convert(entries[i + 1], out[key], depth + 1))
            {
                return false;
            }
        }
        return true;
    }

    bool convertArray(const PropertyList::Element& element, Json::Value& out, int depth)
    {
        out = Json::Value(Json::arrayValue);
        for (const PropertyList::Element& child : element.children)
        {
            Json::Value item;
            if (!convert(child, item, depth + 1))
            {
                return false;
            }
            out.append(item);
        }
        return true;
    }

    bool convertInteger(const PropertyList::Element& element, Json::Value& out)
    {
        const std::string text = trimmed(element.text);
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        // The whole text must be a decimal number: "12a" stops at the "a" and "0x1F" at the "x",
        // so both fail. Empty text needs its own test, because there the end pointer already
        // stands on the terminator.
        if (text.empty() || *end != '\0')
        {
            return fail("bad <integer> \"" + text + "\"");
        }
        out = Json::Value(static_cast<Json::Int64>(value));
        return true;
    }

    bool convertReal(const PropertyList::Element& element, Json::Value& out)
    {
        const std::string text = trimmed(element.text);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The same whole-text test as for integers; "1e3" passes and gives 1000.
        if (text.empty() || *end != '\0')
        {
            return fail("bad <real> \"" + text + "\"");
        }
        out = value;
        return true;
    }

    int m_maxDepth;
    std::string m_error;
};

bool failWith(std::string* error, const std::string& message)
{
    if (error)
    {
        *error = message;
    }
    return false;
}

} // namespace

bool PropertyList::parse(const char* data, size_t size, Element& root, std::string* error)
{
    root = Element();
    // ReadMemory takes the length as an int, so a larger size is refused before the cast below.
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
    {
        return failWith(error, "not XML");
    }
    // The length is tested first so that memcmp does not read past a shorter buffer.
    if (size >= 6 && std::memcmp(data, "bplist", 6) == 0)
    {
        return failWith(error, "binary property lists are not supported");
    }
    const XmlLibrary* xml = XmlLibrary::shared();
    if (!xml)
    {
        return failWith(error, "no XML parser (libxml2 cannot be loaded)");
    }
    // No network (the DOCTYPE names a URL) and no entity substitution.
    xmlDocPtr document = xml->ReadMemory(data, static_cast<int>(size), "plist", nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    const xmlNode* top = document ? xml->DocGetRootElement(document) : nullptr;
    if (!top)
    {
        // Serves both ways of getting here, no document or one without a root element: xmlFreeDoc
        // accepts null.
        xml->FreeDoc(document);
        return failWith(error, "not XML");
    }
    std::string message;
    const bool copied = copyTree(top, root, 0, message);
    xml->FreeDoc(document);
    if (!copied)
    {
        // Drops the part of the tree copied before the depth limit was met.
        root = Element();
        return failWith(error, message);
    }
    return true;
}

bool PropertyList::read(const char* data, size_t size, Json::Value& out, std::string* error,
                        int maxDepth)
{
    out = Json::Value();
    Element root;
    if (!parse(data, size, root, error))
    {
        return false;
    }
    // Only elements are counted as children, so a root holding nothing but white space or comments
    // has no value. Of several child elements the first is read.
    if (root.name != "plist" || root.children.empty())
    {
        return failWith(error, "no <plist> value");
    }
    JsonReader reader(maxDepth);
    if (!reader.convert(root.children.front(), out, 0))
    {
        out = Json::Value();
        return failWith(error, reader.error());
    }
    return true;
}

} // namespace base
