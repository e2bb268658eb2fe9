/*
 * Compresses a memory block with the LZMA SDK's encoder and puts a 13-byte header in front of the
 * result. The SDK is a C library that works through callbacks, so small structs present the input
 * block and the output vector as its streams, and a handle struct frees the encoder on every
 * return path. encode() settles the properties first, checks them against the client decoder's
 * limits, stores the header and then lets the encoder append to the same vector.
 */
#include "tools/LzmaAloneWriter.h"

#include "services/LzmaDecode.h"

#include <LzmaEnc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tools {

namespace {

void* sdkAlloc(void*, size_t size)
{
    return size ? std::malloc(size) : nullptr;
}
void sdkFree(void*, void* address)
{
    std::free(address);
}
// The encoder must be created and destroyed with the same allocator, because memory from sdkAlloc
// has to go back through sdkFree.
ISzAlloc g_allocator = {sdkAlloc, sdkFree};

// The SDK's stream interfaces are C structs whose first member is the function table.
struct MemoryInStream
{
    // Must stay the first member: the SDK passes back a pointer to this table, and read() casts it
    // to the whole struct.
    ISeqInStream vtable;
    const unsigned char* data;
    size_t size;
    size_t position;

    static SRes read(void* self, void* buffer, size_t* size)
    {
        auto* stream = static_cast<MemoryInStream*>(self);
        // size holds the room in the buffer on entry and the bytes delivered on return. With 10
        // bytes left and 4096 asked for, this call delivers 10 and the next one 0, which the SDK
        // takes as the end of the input.
        const size_t count = std::min(*size, stream->size - stream->position);
        if (count)
        {
            std::memcpy(buffer, stream->data + stream->position, count);
        }
        stream->position += count;
        *size = count;
        return SZ_OK;
    }
};

struct VectorOutStream
{
    ISeqOutStream vtable;
    std::vector<unsigned char>* out;

    static size_t write(void* self, const void* buffer, size_t size)
    {
        auto* stream = static_cast<VectorOutStream*>(self);
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        stream->out->insert(stream->out->end(), bytes, bytes + size);
        // The SDK treats a count below size as a write error, so the full size is returned once
        // the bytes are appended.
        return size;
    }
};

struct EncoderHandle
{
    CLzmaEncHandle handle = LzmaEnc_Create(&g_allocator);
    ~EncoderHandle()
    {
        if (handle)
        {
            LzmaEnc_Destroy(handle, &g_allocator, &g_allocator);
        }
    }
};

} // namespace

// The vector is emptied before any check and again if encoding fails, so a false return leaves it
// empty and the reason in error.
bool LzmaAloneWriter::encode(const unsigned char* data, size_t size, const Options& options,
                             std::vector<unsigned char>& stream, std::string& error)
{
    stream.clear();
    if (options.level < 0 || options.level > 9)
    {
        error = "the LZMA level is 0 to 9";
        return false;
    }
    EncoderHandle encoder;
    if (!encoder.handle)
    {
        error = "out of memory";
        return false;
    }
    CLzmaEncProps properties;
    // Sets every property to "choose by level", so it has to run before the fields below are
    // filled in.
    LzmaEncProps_Init(&properties);
    properties.level = options.level;
    if (options.dictionarySize)
    {
        properties.dictSize = options.dictionarySize;
    }
    // Without a stated size the decoder can find the end by the mark alone, so leaving out the
    // size forces the mark on.
    properties.writeEndMark = (!options.stateSize || options.endMark) ? 1 : 0;
    if (LzmaEnc_SetProps(encoder.handle, &properties) != SZ_OK)
    {
        error = "the LZMA encoder refused its settings";
        return false;
    }

    unsigned char header[LZMA_PROPS_SIZE + 8];
    SizeT propertiesSize = LZMA_PROPS_SIZE;
    if (LzmaEnc_WriteProperties(encoder.handle, header, &propertiesSize) != SZ_OK)
    {
        error = "the LZMA encoder wrote no properties";
        return false;
    }
    const uint64_t stated = options.stateSize ? uint64_t(size) : ~uint64_t(0);
    // The dictionary size is read back from the header, little-endian after the first property
    // byte, because the encoder may have picked it from the level. Bytes 00 00 01 00 give 65536.
    const uint32_t dictionary = uint32_t(header[1]) | uint32_t(header[2]) << 8 |
                                uint32_t(header[3]) << 16 | uint32_t(header[4]) << 24;
    // A stream the client's decoder would refuse is no resource.
    if (!QZRM::LzmaDecode::withinLimits(dictionary, options.stateSize ? &stated : nullptr) ||
        uint64_t(size) > QZRM::LzmaDecode::kMaxUnpackedSize)
    {
        error = "the client unpacks at most " + std::to_string(QZRM::LzmaDecode::kMaxUnpackedSize) +
                " bytes with a dictionary of at most " +
                std::to_string(QZRM::LzmaDecode::kMaxDictionarySize) + " bytes";
        return false;
    }
    for (int i = 0; i < 8; ++i)
    {
        // Lowest byte first: a size of 300 (0x12C) is stored as 2C 01 and six zero bytes, an
        // unstated one as eight FF bytes.
        header[LZMA_PROPS_SIZE + i] = static_cast<unsigned char>(stated >> (8 * i));
    }
    // The header must be in the vector before encoding starts, because write() appends behind
    // whatever is there.
    stream.assign(header, header + sizeof header);

    MemoryInStream input = {{MemoryInStream::read}, data, size, 0};
    VectorOutStream output = {{VectorOutStream::write}, &stream};
    if (LzmaEnc_Encode(encoder.handle, &output.vtable, &input.vtable, nullptr, &g_allocator,
                       &g_allocator) != SZ_OK)
    {
        stream.clear();
        error = "LZMA encoding failed";
        return false;
    }
    return true;
}

} // namespace tools
