/*
 * Reads a parsed JSON description with type checks made before the library's own accesses, so that
 * a wrong type becomes a recorded fault instead of an exception. Readers made from one another
 * share one fault string, which keeps the first reason. Once ok() fails, member and item answer
 * null readers and the conversions answer empty or zero values, so a caller can read on and look
 * at the fault at the end. The named readers for sizes, offsets and counts add limits from
 * UINumbers on top.
 */
#include "ui/UIDescriptionReader.h"

#include <algorithm>
#include <cmath>

#include "ui/UINumbers.h"

namespace QZRM {

namespace {

// The library's words for the reads it refuses, so that a refused file is logged as it was when
// the library threw them.
const char* const kNotAnObject =
    "in Json::Value::find(begin, end): requires objectValue or nullValue";
const char* const kNotAList = "in Json::Value::operator[](ArrayIndex)const: requires arrayValue";
// The library words the same faults of a document it reads for writing otherwise.
const char* const kDocumentNotAnObject =
    "in Json::Value::resolveReference(key, end): requires objectValue";
const char* const kDocumentListNotAList =
    "in Json::Value::operator[](ArrayIndex): requires arrayValue";

// Called only after a conversion was refused, so a numeric type here means the number is out of
// range: -1 read as unsigned gives "LargestInt out of UInt range". Lists, objects and texts get
// the general wording.
const char* conversionFault(const Json::Value& value, Json::ValueType kind)
{
    const Json::ValueType type = value.type();
    switch (kind)
    {
    case Json::intValue:
        return type == Json::intValue    ? "LargestInt out of Int range"
               : type == Json::uintValue ? "LargestUInt out of Int range"
               : type == Json::realValue ? "double out of Int range"
                                         : "Value is not convertible to Int.";
    case Json::uintValue:
        return type == Json::intValue    ? "LargestInt out of UInt range"
               : type == Json::uintValue ? "LargestUInt out of UInt range"
               : type == Json::realValue ? "double out of UInt range"
                                         : "Value is not convertible to UInt.";
    case Json::realValue:
        return "Value is not convertible to float.";
    case Json::booleanValue:
        return "Value is not convertible to bool.";
    default:
        return "Type is not convertible to string";
    }
}

} // namespace

// Keeps pointers only: the JSON value and the fault string must both outlive the reader and the
// readers made from it.
UIDescriptionReader::UIDescriptionReader(const Json::Value& value, std::string* fault)
    : m_pValue(&value)
    , m_pFault(fault)
{}

UIDescriptionReader UIDescriptionReader::rootElementOf(const Json::Value& document,
                                                       std::string* fault)
{
    const UIDescriptionReader null(Json::Value::nullSingleton(), fault);
    // Null is let through: a null document, a missing "GameUIs" or an empty list ends in a null
    // reader without a fault.
    if (!document.isNull() && !document.isObject())
    {
        null.refuse(kDocumentNotAnObject);
        return null;
    }
    // The document is const, so looking up a missing key answers the shared null value and does
    // not insert the key.
    const Json::Value& list = document["GameUIs"];
    if (!list.isNull() && !list.isArray())
    {
        null.refuse(kDocumentListNotAList);
        return null;
    }
    return UIDescriptionReader(list[0], fault);
}

void UIDescriptionReader::refuse(const std::string& reason) const
{
    // Later refusals leave the first reason in place. The method can be const because it writes
    // through the pointer, not to the reader.
    if (m_pFault->empty())
    {
        *m_pFault = reason;
    }
}

UIDescriptionReader UIDescriptionReader::null() const
{
    return UIDescriptionReader(Json::Value::nullSingleton(), m_pFault);
}

// A missing key gives a null reader, and a member of null is null again, so optional parts can be
// read in a chain without tests between. Only a value that is neither null nor an object is a
// fault.
UIDescriptionReader UIDescriptionReader::member(const char* key) const
{
    if (!ok() || m_pValue->isNull())
    {
        return null();
    }
    if (!m_pValue->isObject())
    {
        refuse(kNotAnObject);
        return null();
    }
    return UIDescriptionReader((*m_pValue)[key], m_pFault);
}

// An index past the end gives a null reader without a fault, as a missing key does in member.
UIDescriptionReader UIDescriptionReader::item(unsigned int index) const
{
    if (!ok() || m_pValue->isNull())
    {
        return null();
    }
    if (!m_pValue->isArray())
    {
        refuse(kNotAList);
        return null();
    }
    return UIDescriptionReader((*m_pValue)[(Json::ArrayIndex)index], m_pFault);
}

bool UIDescriptionReader::converts(Json::ValueType kind) const
{
    if (!ok())
    {
        return false;
    }
    // The library lets null convert to every kind used here, so an absent value reads as 0, false
    // or an empty text. The text "3" does not convert to a number and is refused.
    if (!m_pValue->isConvertibleTo(kind))
    {
        refuse(conversionFault(*m_pValue, kind));
        return false;
    }
    return true;
}

std::string UIDescriptionReader::asText() const
{
    return converts(Json::stringValue) ? m_pValue->asString() : std::string();
}

int UIDescriptionReader::asInteger() const
{
    return converts(Json::intValue) ? m_pValue->asInt() : 0;
}

unsigned int UIDescriptionReader::asUnsigned() const
{
    return converts(Json::uintValue) ? m_pValue->asUInt() : 0;
}

bool UIDescriptionReader::asFlag() const
{
    return converts(Json::booleanValue) ? m_pValue->asBool() : false;
}

float UIDescriptionReader::asFloat() const
{
    return converts(Json::realValue) ? m_pValue->asFloat() : 0;
}

float UIDescriptionReader::number(const char* key) const
{
    const float value = member(key).asFloat();
    // A number such as 1e39 is valid in the file but too large for a float, whose limit is about
    // 3.4e38. It is refused here, before side, offset and scale apply their bounds.
    if (!std::isfinite(value))
    {
        refuse(std::string(key) + " is not a finite number");
        return 0;
    }
    return value;
}

float UIDescriptionReader::side(const char* key) const
{
    return UINumbers::boundSide(number(key));
}

float UIDescriptionReader::offset(const char* key) const
{
    return UINumbers::boundOffset(number(key));
}

float UIDescriptionReader::scale(const char* key) const
{
    return UINumbers::boundScale(number(key));
}

int UIDescriptionReader::wholeOffset(const char* key) const
{
    // The cast comes after the bound and drops the fraction toward zero: 3.9 becomes 3 and -3.9
    // becomes -3.
    return (int)offset(key);
}

unsigned int UIDescriptionReader::fontSize(const char* key, unsigned int fallback) const
{
    const unsigned int size = whole(key);
    // The bound is applied after the choice, so the fallback is limited too.
    return UINumbers::boundFontSize(size == 0 ? fallback : size);
}

unsigned int UIDescriptionReader::wholeSide(const char* key) const
{
    // A larger value is cut to the limit without a fault. The cast gives std::min two arguments of
    // the same type.
    return std::min(whole(key), (unsigned int)UINumbers::kLargestSide);
}

// Cut to the limit without a fault, as in wholeSide.
unsigned int UIDescriptionReader::count(const char* key) const
{
    return std::min(whole(key), UINumbers::kLargestCount);
}

} // namespace QZRM
