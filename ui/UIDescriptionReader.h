#ifndef UI_UIDESCRIPTIONREADER_H
#define UI_UIDESCRIPTIONREADER_H

#include <string>

#include <json/json.h>

namespace QZRM {

// A value of a UI description (an element, a member of it, an item of a list) read as the JSON
// library reads it, except that where the library would refuse the read (a member of the wrong
// type, a text where an object must be, a number past its integer's range) the read is a fault
// with the library's own reason, and the numbers are held to what a screen can show
// (UINumbers). The readers of one description share one fault, its first: after it every read
// answers its default (0, "", false, null), so the one who builds the description stops at
// the first fault and refuses the whole file with its reason.
class UIDescriptionReader
{
public:
    // The value, its faults going into fault, which stays empty while every read succeeds.
    UIDescriptionReader(const Json::Value& value, std::string* fault);
    // The element of the root widget of a description document: item 0 of its "GameUIs" list
    // (null when there is none); a fault when the document is no object or the list no list.
    static UIDescriptionReader rootElementOf(const Json::Value& document, std::string* fault);

    bool ok() const { return m_pFault->empty(); }
    // The first fault; empty while every read succeeded.
    const std::string& fault() const { return *m_pFault; }
    const Json::Value& value() const { return *m_pValue; }
    // Where this reader's faults go (for the readers of nested descriptions).
    std::string* faultSink() const { return m_pFault; }

    // The member (null when missing); a fault unless this is an object or null.
    UIDescriptionReader member(const char* key) const;
    // The item (null past the end); a fault unless this is a list or null.
    UIDescriptionReader item(unsigned int index) const;
    // The items of a list or the members of an object; 0 for anything else.
    unsigned int size() const { return m_pValue->size(); }
    bool isNull() const { return m_pValue->isNull(); }
    bool isArray() const { return m_pValue->isArray(); }
    // The member is there and not null.
    bool has(const char* key) const { return !member(key).isNull(); }

    // The value itself, converted as the library converts it (null reads as 0, "" or false).
    std::string asText() const;
    int asInteger() const;
    unsigned int asUnsigned() const;
    bool asFlag() const;
    float asFloat() const;

    // A member, converted: member(key).asText() and so on.
    std::string text(const char* key) const { return member(key).asText(); }
    int integer(const char* key) const { return member(key).asInteger(); }
    unsigned int whole(const char* key) const { return member(key).asUnsigned(); }
    bool flag(const char* key) const { return member(key).asFlag(); }

    // A member as a float (0 when missing); a fault when it is not finite as a float (1e49).
    float number(const char* key) const;
    // A member as a side, an offset or a scale, held to its range (UINumbers).
    float side(const char* key) const;
    float offset(const char* key) const;
    float scale(const char* key) const;
    // A member as a whole offset (truncated toward zero, as an integer read truncates).
    int wholeOffset(const char* key) const;
    // A member as a font size: missing or 0 gives the fallback; at most the largest font size.
    unsigned int fontSize(const char* key, unsigned int fallback) const;
    // A member as a whole side (a negative one is a fault, as an unsigned read is), at most
    // the largest side.
    unsigned int wholeSide(const char* key) const;
    // A member as a count, at most the largest count.
    unsigned int count(const char* key) const;

private:
    // The value converts to the kind; else the fault (unless one came first) and false.
    bool converts(Json::ValueType kind) const;
    // Keeps the reason unless a fault came first.
    void refuse(const std::string& reason) const;
    // A null value that reports into the same fault.
    UIDescriptionReader null() const;

    const Json::Value* m_pValue;
    std::string* m_pFault;
};

} // namespace QZRM

#endif
