#include "ccUTF8.h"

NS_CC_BEGIN

static const unsigned int kReplacementCharacter = 0xFFFD;

// The continuation bytes a lead byte announces; -1 for a byte that cannot lead.
static int continuationBytes(unsigned int lead)
{
    if (lead < 0x80) {
        return 0;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 1;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 2;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 3;
    }
    return -1;
}

std::vector<unsigned int> cc_utf8_to_code_points(const char* text)
{
    std::vector<unsigned int> out;
    const unsigned char* p = (const unsigned char*)(text ? text : "");
    while (*p) {
        unsigned int c = *p;
        int extra = continuationBytes(c);
        if (extra < 0) {
            out.push_back(kReplacementCharacter);
            p++;
            continue;
        }
        c &= extra == 0 ? 0x7F : (0x3F >> extra);
        p++;
        bool valid = true;
        for (int i = 0; i < extra; i++) {
            // A byte that does not continue the character (the NUL too) starts the next one.
            if ((*p & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (*p++ & 0x3F);
        }
        out.push_back(valid ? c : kReplacementCharacter);
    }
    return out;
}

NS_CC_END
