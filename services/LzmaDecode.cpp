/*
 * Unpacks an LZMA-alone buffer held in memory. decodeLzmaBuffer gives the input to a byte stream,
 * reads the header from it, sets up the decoder from the property bytes and lets Code run to the
 * end. Code repeats one cycle: decodeStep refills the input buffer and decodes into the SDK's
 * dictionary, then flushDictionary passes the new bytes to the output stream and wraps the ring.
 * SetDecoderProperties must succeed before Code, since it allocates both the dictionary and the
 * input buffer. Failures travel up as SDK result codes and end as a log line and a null result.
 */
#include "services/LzmaDecode.h"

#include "base/Log.h"

#include <LzmaDec.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace QZRM {

namespace {

// 5 property bytes and the 8-byte size, 13 in all.
constexpr size_t kHeaderSize = LZMA_PROPS_SIZE + 8;
constexpr uint64_t kSizeNotStated = ~uint64_t(0);

void* sdkAlloc(void*, size_t size)
{
    // malloc(0) may return either null or a pointer; this makes it null on every platform.
    return size ? std::malloc(size) : nullptr;
}
void sdkFree(void*, void* address)
{
    std::free(address);
}
ISzAlloc g_sdkAllocator = {sdkAlloc, sdkFree};

// Reads until the wanted size is there or the source ends.
int readAll(ILzmaInStream* input, unsigned char* destination, size_t wanted, size_t* delivered)
{
    *delivered = 0;
    while (*delivered < wanted)
    {
        const size_t ask = std::min<size_t>(wanted - *delivered, size_t(1) << 31);
        size_t got = 0;
        const int result = input->Read(destination + *delivered, ask, &got);
        if (result != SZ_OK)
        {
            return result;
        }
        if (got == 0)
        {
            break;
        }
        *delivered += got;
    }
    return SZ_OK;
}

int readExactly(ILzmaInStream* input, unsigned char* destination, size_t size)
{
    size_t delivered = 0;
    const int result = readAll(input, destination, size, &delivered);
    if (result != SZ_OK)
    {
        return result;
    }
    // readAll reports an early end as SZ_OK with a smaller count; here a short read is a failure.
    return delivered == size ? SZ_OK : SZ_ERROR_FAIL;
}

int writeAll(ILzmaOutStream* output, const unsigned char* source, size_t size)
{
    while (size > 0)
    {
        size_t taken = 0;
        const int result = output->Write(source, size, &taken);
        if (result != SZ_OK)
        {
            return result;
        }
        // A sink that takes nothing and reports no error would keep this loop running forever.
        if (taken == 0)
        {
            return SZ_ERROR_FAIL;
        }
        source += taken;
        size -= taken;
    }
    return SZ_OK;
}

uint64_t readLittleEndian64(const unsigned char* bytes)
{
    uint64_t value = 0;
    // Starts at the most significant byte, the last one: bytes 00 01 followed by six zeros give
    // 256.
    for (int i = 7; i >= 0; --i)
    {
        value = (value << 8) | bytes[i];
    }
    return value;
}

} // namespace

// ---- LzmaByteInStream ----

LzmaByteInStream::~LzmaByteInStream()
{
    delete[] m_data;
}

void LzmaByteInStream::SetBuffer(unsigned char* data, size_t size)
{
    // Setting the buffer already held only rewinds it; freeing it first would leave m_data
    // dangling.
    if (data != m_data)
    {
        delete[] m_data;
    }
    m_data = data;
    m_size = data ? size : 0;
    m_position = 0;
}

int LzmaByteInStream::Read(void* destination, size_t sizeWanted, size_t* sizeDelivered)
{
    *sizeDelivered = 0;
    if (!destination)
    {
        return SZ_ERROR_READ;
    }
    // m_position never passes m_size, so the difference cannot wrap. At the end count is 0 with
    // SZ_OK, which readers take as the end of the data.
    const size_t count = std::min(sizeWanted, m_size - m_position);
    if (count > 0)
    {
        std::memcpy(destination, m_data + m_position, count);
        m_position += count;
    }
    *sizeDelivered = count;
    return SZ_OK;
}

// ---- LzmaByteOutStream ----

LzmaByteOutStream::LzmaByteOutStream(size_t limit)
    : m_limit(limit)
    , m_data(new unsigned char[32])
{}

LzmaByteOutStream::~LzmaByteOutStream()
{
    if (m_ownsData)
    {
        delete[] m_data;
    }
}

int LzmaByteOutStream::Write(const void* source, size_t size, size_t* sizeTaken)
{
    *sizeTaken = 0;
    if (!source)
    {
        return SZ_ERROR_WRITE;
    }
    // Compared by subtraction because m_length + size could overflow; m_length never exceeds
    // m_limit.
    if (size > m_limit - m_length)
    {
        return SZ_ERROR_MEM;
    }
    if (m_length + size > m_capacity)
    {
        // Doubles, takes more if this write needs it, and stops at the limit. With 32 allocated,
        // 30 used and 10 to add, the result is 64, or 50 under a limit of 50.
        const size_t capacity =
            std::min(std::max(m_capacity * 2, m_length + size), std::max(m_limit, m_length + size));
        // Without nothrow a shortage would throw past the result codes; this way the old buffer
        // and its bytes also stay intact.
        unsigned char* grown = new (std::nothrow) unsigned char[capacity];
        if (!grown)
        {
            return SZ_ERROR_MEM;
        }
        std::memcpy(grown, m_data, m_length);
        delete[] m_data;
        m_data = grown;
        m_capacity = capacity;
    }
    std::memcpy(m_data + m_length, source, size);
    m_length += size;
    *sizeTaken = size;
    return SZ_OK;
}

unsigned char* LzmaByteOutStream::DetachBuffer(size_t* length)
{
    // The stream still points at the buffer, so this has to be the last use of it: a later Write
    // would change the caller's bytes, or free them when it grows.
    m_ownsData = false;
    *length = m_length;
    return m_data;
}

// ---- LzmaDecode ----

struct LzmaDecode::SdkState
{
    CLzmaDec decoder;
};

LzmaDecode::LzmaDecode()
    : m_sdk(std::make_unique<SdkState>())
{
    // Clears the SDK's pointers, so the destructor can call LzmaDec_Free even if nothing was ever
    // allocated.
    LzmaDec_Construct(&m_sdk->decoder);
}

LzmaDecode::~LzmaDecode()
{
    LzmaDec_Free(&m_sdk->decoder, &g_sdkAllocator);
    g_sdkAllocator.Free(&g_sdkAllocator, m_inBuffer);
}

uint32_t LzmaDecode::effectiveDictionarySize(uint32_t dictionarySize, const uint64_t* unpackedSize)
{
    // A stream cannot reach back further than its own output; the SDK raises a cut dictionary
    // to its 4 KB minimum.
    return unpackedSize && *unpackedSize < dictionarySize ? static_cast<uint32_t>(*unpackedSize)
                                                          : dictionarySize;
}

bool LzmaDecode::withinLimits(uint32_t dictionarySize, const uint64_t* unpackedSize)
{
    // The dictionary is judged after the cut: one of 128 MB passes when the stated size is 1 MB,
    // but fails when no size is stated.
    return effectiveDictionarySize(dictionarySize, unpackedSize) <= kMaxDictionarySize &&
           (!unpackedSize || *unpackedSize <= kMaxUnpackedSize);
}

int LzmaDecode::SetDecoderProperties(const unsigned char* properties, const uint64_t* unpackedSize)
{
    // The caller's bytes are const, so the cut dictionary size goes into a copy. Byte 0, which
    // packs the coding parameters, stays as it is.
    unsigned char bounded[LZMA_PROPS_SIZE];
    std::memcpy(bounded, properties, LZMA_PROPS_SIZE);
    const uint32_t stated = uint32_t(bounded[1]) | uint32_t(bounded[2]) << 8 |
                            uint32_t(bounded[3]) << 16 | uint32_t(bounded[4]) << 24;
    const uint32_t dictionary = effectiveDictionarySize(stated, unpackedSize);
    // Puts the size back in little-endian order: a cut to 1000 (0x3E8) gives E8 03 00 00.
    for (int i = 0; i < 4; ++i)
    {
        bounded[1 + i] = static_cast<unsigned char>(dictionary >> (8 * i));
    }
    // The limit is tested first, so an oversized dictionary is never requested. An allocation
    // failure inside the SDK is also returned as SZ_ERROR_DATA; SZ_ERROR_MEM stands for the input
    // buffer alone.
    if (dictionary > kMaxDictionarySize ||
        LzmaDec_Allocate(&m_sdk->decoder, bounded, LZMA_PROPS_SIZE, &g_sdkAllocator) != SZ_OK)
    {
        return SZ_ERROR_DATA;
    }
    m_propertiesSet = true;
    return ensureInputBuffer() ? SZ_OK : SZ_ERROR_MEM;
}

bool LzmaDecode::ensureInputBuffer()
{
    if (m_inBuffer && m_inAllocated == kInputBufferSize)
    {
        return true;
    }
    g_sdkAllocator.Free(&g_sdkAllocator, m_inBuffer);
    m_inBuffer =
        static_cast<unsigned char*>(g_sdkAllocator.Alloc(&g_sdkAllocator, kInputBufferSize));
    m_inAllocated = m_inBuffer ? kInputBufferSize : 0;
    return m_inBuffer != nullptr;
}

size_t LzmaDecode::nextStepLimit() const
{
    // Returns a position in the dictionary, not a length. A 10 MB ring is filled up to 4, 8 and
    // then 10 MB. The result always lies beyond dicPos, because flushDictionary has already
    // wrapped a full ring to 0.
    const CLzmaDec& state = m_sdk->decoder;
    const size_t toEnd = state.dicBufSize - state.dicPos;
    return toEnd < kOutputStepSize ? state.dicBufSize : state.dicPos + kOutputStepSize;
}

int LzmaDecode::Code(ILzmaInStream* input, ILzmaOutStream* output, const uint64_t* unpackedSize)
{
    if (!m_inBuffer || !m_propertiesSet)
    {
        return SZ_ERROR_FAIL;
    }
    m_inFill = 0;
    m_inPosition = 0;
    m_unpackedSizeKnown = unpackedSize != nullptr;
    m_unpackedSize = unpackedSize ? *unpackedSize : 0;
    if (m_unpackedSizeKnown && m_unpackedSize > kMaxUnpackedSize)
    {
        return SZ_ERROR_MEM;
    }
    m_processedOut = 0;
    m_writtenPosition = 0;
    // Also sets dicPos to 0, which m_writtenPosition has to match.
    LzmaDec_Init(&m_sdk->decoder);

    for (;;)
    {
        Step step;
        const int read = decodeStep(input, nextStepLimit(), step);
        if (read != SZ_OK)
        {
            return read;
        }
        // Flushed before the step is judged, so bytes decoded ahead of an SDK error still reach
        // the output. The SDK error then takes precedence over a write error.
        const int written = flushDictionary(output);
        if (step.sdkError)
        {
            return SZ_ERROR_FAIL;
        }
        if (written != SZ_OK)
        {
            return written;
        }
        if (step.reachedSize)
        {
            return SZ_OK;
        }
        // There is always room in the ring, so a standstill means that the input has run out or
        // the end mark was passed.
        if (step.noProgress)
        {
            // An end mark before the stated size is a stream cut short, not a success.
            return step.finishedWithMark && !m_unpackedSizeKnown ? SZ_OK : SZ_ERROR_FAIL;
        }
    }
}

int LzmaDecode::decodeStep(ILzmaInStream* input, size_t stepLimit, Step& step)
{
    CLzmaDec& state = m_sdk->decoder;
    for (;;)
    {
        // Refills only once every byte is used. At the end of the source the fill stays 0 and the
        // SDK is still called, which is how the standstill gets noticed.
        if (m_inPosition == m_inFill)
        {
            m_inPosition = 0;
            m_inFill = 0;
            const int result = input->Read(m_inBuffer, m_inAllocated, &m_inFill);
            if (result != SZ_OK)
            {
                return result;
            }
        }
        size_t room = stepLimit - state.dicPos;
        ELzmaFinishMode finishMode = LZMA_FINISH_ANY;
        // Keeps the SDK from decoding past the stated size. With 5 MB stated and 4 MB done, room
        // shrinks to 1 MB; LZMA_FINISH_END then makes the SDK check that the stream can end there,
        // where LZMA_FINISH_ANY would just stop.
        if (m_unpackedSizeKnown && m_unpackedSize - m_processedOut <= room)
        {
            room = static_cast<size_t>(m_unpackedSize - m_processedOut);
            if (m_finishStream)
            {
                finishMode = LZMA_FINISH_END;
            }
        }
        // In and out: the bytes available before the call, the bytes used after it.
        SizeT consumed = m_inFill - m_inPosition;
        const size_t dictionaryBefore = state.dicPos;
        ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
        const SRes decoded =
            LzmaDec_DecodeToDic(&state, dictionaryBefore + room, m_inBuffer + m_inPosition,
                                &consumed, finishMode, &status);
        const size_t produced = state.dicPos - dictionaryBefore;
        m_inPosition += consumed;
        m_processedIn += consumed;
        m_processedOut += produced;

        step.sdkError = decoded != SZ_OK;
        step.finishedWithMark = status == LZMA_STATUS_FINISHED_WITH_MARK;
        step.reachedSize = m_unpackedSizeKnown && m_processedOut >= m_unpackedSize;
        step.noProgress = consumed == 0 && produced == 0;
        if (step.sdkError || state.dicPos == stepLimit || step.noProgress || step.reachedSize)
        {
            return SZ_OK;
        }
    }
}

int LzmaDecode::flushDictionary(ILzmaOutStream* output)
{
    CLzmaDec& state = m_sdk->decoder;
    // Only the bytes since the last flush are written; older ones stay in the dictionary as
    // history for later matches.
    const int written =
        writeAll(output, state.dic + m_writtenPosition, state.dicPos - m_writtenPosition);
    m_writtenPosition = state.dicPos;
    if (state.dicPos == state.dicBufSize)
    {
        state.dicPos = 0; // the dictionary is a ring
        m_writtenPosition = 0;
    }
    return written;
}

// ---- the installed decoder ----

unsigned char* decodeLzmaBuffer(unsigned char* input, int inputSize, int* outputSize)
{
    *outputSize = 0;
    if (!input)
    {
        base::Log::write("lzma decode src is null");
        return nullptr;
    }
    auto inStream = std::make_unique<LzmaByteInStream>();
    // From here on the stream owns input, so every return below frees it. A negative size counts
    // as empty and fails at the header.
    inStream->SetBuffer(input, inputSize > 0 ? static_cast<size_t>(inputSize) : 0);
    auto outStream =
        std::make_unique<LzmaByteOutStream>(static_cast<size_t>(LzmaDecode::kMaxUnpackedSize));
    auto decoder = std::make_unique<LzmaDecode>();
    decoder->setFinishStream(true);

    unsigned char header[kHeaderSize];
    if (readExactly(inStream.get(), header, kHeaderSize) != SZ_OK)
    {
        base::Log::write("lzma decode read error");
        return nullptr;
    }
    const uint64_t statedSize = readLittleEndian64(header + LZMA_PROPS_SIZE);
    const uint64_t* unpackedSize = statedSize == kSizeNotStated ? nullptr : &statedSize;
    if (decoder->SetDecoderProperties(header, unpackedSize) != SZ_OK)
    {
        base::Log::write("lzma decode SetDecoderProperties error");
        return nullptr;
    }
    if (decoder->Code(inStream.get(), outStream.get(), unpackedSize) != SZ_OK)
    {
        base::Log::write("lzma Decoder error");
        return nullptr;
    }
    // The output limit of 256 MB keeps length within int. A stated size of 0 can succeed with a
    // non-null buffer and *outputSize 0.
    size_t length = 0;
    unsigned char* result = outStream->DetachBuffer(&length);
    *outputSize = static_cast<int>(length);
    return result;
}

} // namespace QZRM
