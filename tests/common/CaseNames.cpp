/*
 * Builds the name in one pass, where a dropped character only marks the next kept one for a
 * capital: "2nd x-axis" gives "2ndXAxis".
 */
#include "common/CaseNames.h"

#include <cctype>

namespace gctest {

std::string caseName(const std::string& words)
{
    std::string name;
    bool wordStarts = true;
    for (const char c : words)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte))
        {
            wordStarts = true;
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(byte)) : c;
        wordStarts = false;
    }
    return name;
}

} // namespace gctest
