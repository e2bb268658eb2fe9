#ifndef SERVICES_LZMADECODE_H
#define SERVICES_LZMADECODE_H

#include <cstddef>
#include <cstdint>
#include <memory>

namespace QZRM {

// Sources and sinks of the streaming decoder. Results are the LZMA SDK's codes (SZ_OK 0,
// SZ_ERROR_MEM 2, SZ_ERROR_READ 8, SZ_ERROR_WRITE 9, SZ_ERROR_FAIL 11). The SDK's header stays out
// of this one: it declares a C function named LzmaDecode.
class ILzmaInStream
{
public:
    virtual ~ILzmaInStream() = default;
    // Copies up to sizeWanted bytes; 0 bytes delivered means the end of the data.
    virtual int Read(void* destination, size_t sizeWanted, size_t* sizeDelivered) = 0;
};

class ILzmaOutStream
{
public:
    virtual ~ILzmaOutStream() = default;
    virtual int Write(const void* source, size_t size, size_t* sizeTaken) = 0;
};

// Reads from a new[] buffer that it owns.
class LzmaByteInStream : public ILzmaInStream
{
public:
    LzmaByteInStream() = default;
    ~LzmaByteInStream() override;
    LzmaByteInStream(const LzmaByteInStream&) = delete;
    LzmaByteInStream& operator=(const LzmaByteInStream&) = delete;

    // Takes ownership of data (freed with delete[]), replacing any earlier buffer.
    void SetBuffer(unsigned char* data, size_t size);
    int Read(void* destination, size_t sizeWanted, size_t* sizeDelivered) override;

private:
    unsigned char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_position = 0;
};

// Collects the output in a buffer that grows by doubling, up to a limit past which writes
// fail with SZ_ERROR_MEM: a damaged stream must not exhaust memory.
class LzmaByteOutStream : public ILzmaOutStream
{
public:
    explicit LzmaByteOutStream(size_t limit);
    ~LzmaByteOutStream() override;
    LzmaByteOutStream(const LzmaByteOutStream&) = delete;
    LzmaByteOutStream& operator=(const LzmaByteOutStream&) = delete;

    int Write(const void* source, size_t size, size_t* sizeTaken) override;
    // Hands the bytes (new[]) to the caller; the stream no longer frees them.
    unsigned char* DetachBuffer(size_t* length);

private:
    size_t m_limit;
    size_t m_capacity = 32;
    size_t m_length = 0;
    unsigned char* m_data;
    bool m_ownsData = true;
};

// Drives the SDK decoder over an LZMA-alone body: input in chunks of kInputBufferSize, output
// in steps of at most kOutputStepSize, through the dictionary as a ring.
class LzmaDecode
{
public:
    static constexpr size_t kInputBufferSize = 1 << 20;
    static constexpr size_t kOutputStepSize = 4 << 20;
    // What one resource may unpack to: the file layer hands sizes around as int.
    static constexpr uint64_t kMaxUnpackedSize = 256u << 20;
    // Largest dictionary allocated; a stream of stated size never gets more than its size.
    static constexpr uint32_t kMaxDictionarySize = 64u << 20;

    // Whether a stream with this dictionary and stated unpacked size (null: not stated) stays
    // within the limits above; the tool that writes packed resources asks the same question.
    static bool withinLimits(uint32_t dictionarySize, const uint64_t* unpackedSize);

    LzmaDecode();
    ~LzmaDecode();
    LzmaDecode(const LzmaDecode&) = delete;
    LzmaDecode& operator=(const LzmaDecode&) = delete;

    // The 5 property bytes of the header. With the stated unpacked size, the dictionary is
    // cut down to it (a stream cannot reach back further than its own output). Non-zero when
    // the properties are out of range, the dictionary too large, or memory short.
    int SetDecoderProperties(const unsigned char* properties,
                             const uint64_t* unpackedSize = nullptr);

    // Decodes the stream to its stated size (or, without one, to its end mark).
    int Code(ILzmaInStream* input, ILzmaOutStream* output, const uint64_t* unpackedSize);

    void setFinishStream(bool finish) { m_finishStream = finish; }

private:
    struct Step
    {
        bool sdkError = false;
        bool finishedWithMark = false;
        bool reachedSize = false;
        bool noProgress = false;
    };
    // Decodes until the step limit, the stated size, an error or a standstill; non-zero only
    // for a read error.
    int decodeStep(ILzmaInStream* input, size_t stepLimit, Step& step);
    // Writes what the step produced and wraps the dictionary ring at its end.
    int flushDictionary(ILzmaOutStream* output);
    size_t nextStepLimit() const;
    static uint32_t effectiveDictionarySize(uint32_t dictionarySize, const uint64_t* unpackedSize);
    bool ensureInputBuffer();

    struct SdkState; // the SDK decoder with its dictionary ring
    std::unique_ptr<SdkState> m_sdk;
    unsigned char* m_inBuffer = nullptr;
    size_t m_inAllocated = 0;
    size_t m_inFill = 0;
    size_t m_inPosition = 0;
    bool m_propertiesSet = false;
    bool m_finishStream = false;
    bool m_unpackedSizeKnown = false;
    uint64_t m_unpackedSize = 0;
    uint64_t m_processedIn = 0;
    uint64_t m_processedOut = 0;
    size_t m_writtenPosition = 0;
};

// The file layer's decoder for packed resources: an LZMA-alone buffer (5 property bytes, the
// 8-byte little-endian unpacked size, all bits set when not stated, then the stream) to a new[]
// buffer with the unpacked bytes, or null with *outputSize 0. Takes ownership of input and frees
// it on every path. Keeps no shared state, so any thread may call it.
unsigned char* decodeLzmaBuffer(unsigned char* input, int inputSize, int* outputSize);

} // namespace QZRM

#endif
