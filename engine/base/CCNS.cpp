/*
 * Reads points, sizes and rectangles from text such as "{1,2}" and "{{1,2},{3,4}}". The helpers
 * check braces and commas and cut out the number texts, which the public functions convert with
 * atof(). Text of the wrong shape gives the zero value, which callers cannot tell from a real
 * zero. The numbers themselves are not checked: atof() reads a part that is no number as 0.
 */
#include "CCNS.h"

#include <stdlib.h>
#include <string>
#include <vector>

NS_CC_BEGIN

namespace {

typedef std::vector<std::string> strArray;

// Splits "a,b" at its one comma; anything else is malformed.
bool splitPair(const std::string& content, strArray& parts)
{
    size_t comma = content.find(',');
    if (comma == std::string::npos || content.find(',', comma + 1) != std::string::npos)
    {
        return false;
    }
    parts.push_back(content.substr(0, comma));
    parts.push_back(content.substr(comma + 1));
    return true;
}

// "{a,b}" to its two parts; braces must balance and nothing may stand outside them.
bool splitWithForm(const char* pStr, strArray& strs)
{
    if (!pStr)
    {
        return false;
    }
    std::string content = pStr;
    if (content.empty())
    {
        return false;
    }
    size_t nPosLeft = content.find('{');
    size_t nPosRight = content.find('}');
    if (nPosLeft == std::string::npos || nPosRight == std::string::npos || nPosLeft > nPosRight)
    {
        return false;
    }
    // only one pair of braces
    if (content.find('{', nPosLeft + 1) != std::string::npos ||
        content.find('}', nPosRight + 1) != std::string::npos)
    {
        return false;
    }
    // Keeps only what lies between the braces, so "{1,2}" and " {1,2}" both yield "1,2".
    std::string pointStr = content.substr(nPosLeft + 1, nPosRight - nPosLeft - 1);
    return splitPair(pointStr, strs);
}

}

CCRect CCRectFromString(const char* pszContent)
{
    // Stays zero unless every check below passes, as each CC_BREAK_IF leaves the do block early.
    CCRect result = CCRectZero;
    do
    {
        CC_BREAK_IF(!pszContent);
        std::string content = pszContent;

        // "{{x,y},{w,h}}"
        size_t nPosLeft = content.find('{');
        size_t nPosRight = content.find('}');
        // Moves from the first closing brace to the third, the outer one: in "{{1,2},{3,4}}" from
        // index 5 to 11 to 12.
        for (int i = 1; i < 3; ++i)
        {
            // Stop here, since npos + 1 wraps to 0 and the search would start over.
            if (nPosRight == std::string::npos)
            {
                break;
            }
            nPosRight = content.find('}', nPosRight + 1);
        }
        CC_BREAK_IF(nPosLeft == std::string::npos || nPosRight == std::string::npos);

        // Strips the outer braces, leaving "{1,2},{3,4}".
        content = content.substr(nPosLeft + 1, nPosRight - nPosLeft - 1);
        size_t nPointEnd = content.find('}');
        CC_BREAK_IF(nPointEnd == std::string::npos);
        // The comma after the first closing brace parts point from size; the one inside the point
        // comes earlier and is passed over.
        nPointEnd = content.find(',', nPointEnd);
        CC_BREAK_IF(nPointEnd == std::string::npos);

        std::string pointStr = content.substr(0, nPointEnd);
        // The length is one more than what remains; substr() stops at the end of the string.
        std::string sizeStr = content.substr(nPointEnd + 1, content.length() - nPointEnd);

        strArray pointInfo;
        CC_BREAK_IF(!splitWithForm(pointStr.c_str(), pointInfo));
        strArray sizeInfo;
        CC_BREAK_IF(!splitWithForm(sizeStr.c_str(), sizeInfo));

        result = CCRectMake((float)atof(pointInfo[0].c_str()), (float)atof(pointInfo[1].c_str()),
                            (float)atof(sizeInfo[0].c_str()), (float)atof(sizeInfo[1].c_str()));
    } while (0);
    return result;
}

CCPoint CCPointFromString(const char* pszContent)
{
    strArray strs;
    // NULL and empty text are refused by splitWithForm(), so no check is needed before it. On
    // success strs holds exactly two parts.
    if (!splitWithForm(pszContent, strs))
    {
        return CCPointZero;
    }
    return CCPointMake((float)atof(strs[0].c_str()), (float)atof(strs[1].c_str()));
}

CCSize CCSizeFromString(const char* pszContent)
{
    strArray strs;
    if (!splitWithForm(pszContent, strs))
    {
        return CCSizeZero;
    }
    return CCSizeMake((float)atof(strs[0].c_str()), (float)atof(strs[1].c_str()));
}

NS_CC_END
