#include "ui/UINumbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace QZRM {

namespace {

float clampTo(float value, float lowest, float highest)
{
    if (std::isnan(value))
    {
        return 0;
    }
    return std::min(std::max(value, lowest), highest);
}

// An unsigned member read as the JSON library reads it (a negative value or one past 32 bits
// is refused), then bounded.
unsigned int unsignedAtMost(const Json::Value& object, const char* key, unsigned int highest)
{
    return std::min(object[key].asUInt(), highest);
}

} // namespace

float UINumbers::number(const Json::Value& object, const char* key)
{
    const float value = object[key].asFloat();
    if (!std::isfinite(value))
    {
        Json::throwLogicError(std::string(key) + " is not a finite number");
    }
    return value;
}

float UINumbers::side(const Json::Value& object, const char* key)
{
    return boundSide(number(object, key));
}

float UINumbers::offset(const Json::Value& object, const char* key)
{
    return boundOffset(number(object, key));
}

float UINumbers::scale(const Json::Value& object, const char* key)
{
    return boundScale(number(object, key));
}

int UINumbers::wholeOffset(const Json::Value& object, const char* key)
{
    return (int)offset(object, key);
}

unsigned int UINumbers::fontSize(const Json::Value& object, const char* key, unsigned int fallback)
{
    const unsigned int size = object[key].asUInt();
    return boundFontSize(size == 0 ? fallback : size);
}

unsigned int UINumbers::wholeSide(const Json::Value& object, const char* key)
{
    return unsignedAtMost(object, key, (unsigned int)kLargestSide);
}

unsigned int UINumbers::count(const Json::Value& object, const char* key)
{
    return unsignedAtMost(object, key, kLargestCount);
}

float UINumbers::boundSide(float value)
{
    return clampTo(value, 0, kLargestSide);
}

float UINumbers::boundOffset(float value)
{
    return clampTo(value, -kLargestOffset, kLargestOffset);
}

float UINumbers::boundScale(float value)
{
    return clampTo(value, -kLargestScale, kLargestScale);
}

unsigned int UINumbers::boundFontSize(unsigned int size)
{
    return std::min(size, kLargestFontSize);
}

} // namespace QZRM
