/*
 * Turns stored script files into Lua chunks and builds such files from chunks. Opening goes by the
 * scheme byte: plain files pass through, container bodies are unscrambled in place over their own
 * header, and a compressed one is then inflated into a new array. Building compresses first and
 * scrambles second, through the same offset and key helpers, so both directions must change
 * together. No state is kept between calls.
 */
#include "engine_changes/resource/ScriptContainer.h"

#include "engine_changes/resource/ResourceFormat.h"

#include "base/Inflater.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace cocos2d {

namespace RF = ResourceFormat;

// The header size is checked only once the scheme byte has named a container, so a short plain
// file still passes. The array keeps its length when the header goes: the chunk starts at data[0]
// and size alone tells where it ends.
ScriptContainer::Result ScriptContainer::decode(std::unique_ptr<unsigned char[]>& data,
                                                size_t& size)
{
    auto fail = [&](Result result) {
        data.reset();
        size = 0;
        return result;
    };
    if (size <= RF::kDtSchemeOffset)
    {
        return Result::Ok; // too short to name a scheme: a (tiny) plain chunk
    }
    const unsigned char flag = data[RF::kDtFlagOffset];
    const unsigned char scheme = data[RF::kDtSchemeOffset];
    if (scheme > RF::kDtSchemeKeyed)
    {
        return size > kMaxChunkSize ? fail(Result::TooLarge) : Result::Ok;
    }
    if (size < RF::kDtHeaderSize)
    {
        return fail(Result::TooShort);
    }
    if (scheme == RF::kDtSchemeKeyed)
    {
        // The tail bytes are found from the full file size, so size shrinks only afterwards. The
        // flag byte has no say in this scheme.
        unscrambleKeyed(data.get(), size);
        size -= RF::kDtHeaderSize;
        return size > kMaxChunkSize ? fail(Result::TooLarge) : Result::Ok;
    }
    if (flag != RF::kDtFlagPlain && flag != RF::kDtFlagZlib)
    {
        return fail(Result::UnknownFlag);
    }
    unscrambleSubtraction(data.get(), size);
    size -= RF::kDtHeaderSize;
    if (flag == RF::kDtFlagZlib)
    {
        return inflate(data, size);
    }
    return size > kMaxChunkSize ? fail(Result::TooLarge) : Result::Ok;
}

// Goes by the offset in the file, header included. The first payload byte, at offset 4, has 4 % 3
// = 1 and takes the first constant, offset 5 takes the second, and offset 6 is the first to use
// the position formula.
unsigned char ScriptContainer::subtractionValue(size_t fileOffset)
{
    switch (fileOffset % 3)
    {
    case 1:
        return RF::kDtSubtractFirst;
    case 2:
        return RF::kDtSubtractSecond;
    default:
    {
        const uint64_t value = uint64_t(RF::kDtPositionFactor) * fileOffset - RF::kDtPositionOffset;
        return static_cast<unsigned char>(value % RF::kDtPositionModulus);
    }
    }
}

// Goes by the payload index, unlike the subtraction: payload byte 5 takes table entry 1, wherever
// it lies in the file.
unsigned char ScriptContainer::keyByte(size_t payloadIndex)
{
    return static_cast<unsigned char>(RF::kDtKeyTable[payloadIndex % 4] & 0xFFu);
}

void ScriptContainer::unscrambleSubtraction(unsigned char* data, size_t size)
{
    // Every write lands one header length behind the read, so each read sees a stored byte.
    for (size_t i = RF::kDtHeaderSize; i < size; ++i)
    {
        data[i - RF::kDtHeaderSize] = static_cast<unsigned char>(data[i] - subtractionValue(i));
    }
}

void ScriptContainer::unscrambleKeyed(unsigned char* data, size_t size)
{
    // The payload's first four bytes travel at the end of the file; for files under eight
    // bytes the two ranges overlap, which memmove reads as they were stored.
    std::memmove(data, data + size - RF::kDtHeaderSize, RF::kDtHeaderSize);
    // In a 10-byte file, bytes 6 to 9 have now moved to 0 to 3, while 4 and 5 already lie at their
    // payload index.
    const size_t payload = size - RF::kDtHeaderSize;
    for (size_t k = 0; k < payload; ++k)
    {
        data[k] = static_cast<unsigned char>(data[k] + keyByte(k));
    }
}

ScriptContainer::Result ScriptContainer::inflate(std::unique_ptr<unsigned char[]>& data,
                                                 size_t& size)
{
    std::vector<unsigned char> out;
    // Capping size before the multiplication keeps the guess from overflowing a 32-bit size_t. A
    // payload of 1000 bytes gives 4256.
    const size_t guess = std::min(size, kMaxChunkSize / 4) * 4 + 256;
    const base::Inflater::Result inflated =
        base::Inflater::inflate(data.get(), size, kMaxChunkSize, out, guess);
    // Released before the result is copied, which also leaves null data and size 0 for the failure
    // returns below.
    data.reset();
    size = 0;
    if (inflated == base::Inflater::Result::TooLarge)
    {
        return Result::TooLarge;
    }
    // An empty chunk is never stored compressed, so an empty payload means damage.
    if (inflated != base::Inflater::Result::Ok || out.empty())
    {
        return Result::InflateFailed;
    }
    data.reset(new unsigned char[out.size()]);
    std::memcpy(data.get(), out.data(), out.size());
    size = out.size();
    return Result::Ok;
}

bool ScriptContainer::encode(const unsigned char* chunk, size_t size, unsigned char scheme,
                             bool compress, std::vector<unsigned char>& file, std::string& error)
{
    file.clear();
    if (scheme > RF::kDtSchemeKeyed)
    {
        error = "unknown scheme " + std::to_string(scheme) + " (0, 1 or 2)";
        return false;
    }
    if (size > kMaxChunkSize)
    {
        error = "chunk larger than " + std::to_string(kMaxChunkSize) + " bytes";
        return false;
    }
    std::vector<unsigned char> payload(chunk, chunk + size);
    // An empty inflated payload reads back as a failure, so an empty chunk is stored plain.
    const bool pack = compress && size > 0;
    if (scheme == RF::kDtSchemeKeyed)
    {
        if (compress)
        {
            error = "scheme 2 stores no compressed payloads";
            return false;
        }
        // A payload of 2 bytes would make a 6-byte file whose last four bytes start at offset 2,
        // inside the header, and would overwrite it.
        if (size > 0 && size < RF::kDtHeaderSize)
        {
            error = "scheme 2 cannot hold a chunk of 1 to 3 bytes";
            return false;
        }
    }
    else if (pack)
    {
        uLongf packedSize = compressBound(static_cast<uLong>(size));
        std::vector<unsigned char> packed(packedSize);
        if (compress2(packed.data(), &packedSize, chunk, static_cast<uLong>(size),
                      Z_BEST_COMPRESSION) != Z_OK)
        {
            error = "zlib could not compress the chunk";
            return false;
        }
        // compress2 has replaced the worst-case bound in packedSize with the real length.
        packed.resize(packedSize);
        payload.swap(packed);
    }

    const size_t n = payload.size() + RF::kDtHeaderSize;
    file.assign(n, 0);
    file[RF::kDtFlagOffset] = pack ? RF::kDtFlagZlib : RF::kDtFlagPlain;
    file[RF::kDtSchemeOffset] = scheme;
    if (scheme == RF::kDtSchemeKeyed)
    {
        std::vector<unsigned char> stored(payload.size());
        for (size_t k = 0; k < payload.size(); ++k)
        {
            stored[k] = static_cast<unsigned char>(payload[k] - keyByte(k));
        }
        for (size_t k = RF::kDtHeaderSize; k < stored.size(); ++k)
        {
            file[k] = stored[k];
        }
        for (size_t k = 0; k < RF::kDtHeaderSize && k < stored.size(); ++k)
        {
            file[n - RF::kDtHeaderSize + k] = stored[k];
        }
    }
    else
    {
        for (size_t i = RF::kDtHeaderSize; i < n; ++i)
        {
            file[i] =
                static_cast<unsigned char>(payload[i - RF::kDtHeaderSize] + subtractionValue(i));
        }
    }
    return true;
}

std::string ScriptContainer::moduleFileName(const std::string& moduleName)
{
    std::string name = moduleName;
    // The extension is cut before the dots are replaced, since afterwards it would read "/dt".
    // Both "ui.main" and "ui.main.dt" give "ui/main.dt".
    const size_t extension = name.rfind(".dt");
    if (extension != std::string::npos)
    {
        name.erase(extension);
    }
    for (char& c : name)
    {
        if (c == '.')
        {
            c = '/';
        }
    }
    return name + ".dt";
}

const char* ScriptContainer::describe(Result result)
{
    switch (result)
    {
    case Result::Ok:
        return "ok";
    case Result::TooShort:
        return "is too short for a script container";
    case Result::UnknownFlag:
        return "has an unknown compression flag";
    case Result::InflateFailed:
        return "can not inflate";
    case Result::TooLarge:
        return "is too large for a script";
    }
    return "is not a script";
}

} // namespace cocos2d
