#ifndef TOOLS_LZMAALONEWRITER_H
#define TOOLS_LZMAALONEWRITER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Writes LZMA-alone streams, the layout the client's packed resources use: 5 property bytes,
// the unpacked size as 8 little-endian bytes (all bits set when not stated) and the stream.
class LzmaAloneWriter
{
public:
    struct Options
    {
        int level = 5;               // 0 to 9
        bool stateSize = true;       // false: size bits all set, stream ends with its end mark
        bool endMark = false;        // an end mark even when the size is stated
        uint32_t dictionarySize = 0; // 0: the level's own
    };

    // Refuses what the client's decoder would refuse (see QZRM::LzmaDecode::withinLimits).
    static bool encode(const unsigned char* data, size_t size, const Options& options,
                       std::vector<unsigned char>& stream, std::string& error);
};

} // namespace tools

#endif
