/*
 * Computes MD5 over input that arrives in pieces of any size. update gathers bytes in a 64-byte
 * buffer and passes each full block to transform, which folds it into four state words; final
 * sends the padding and the length down the same path and then writes the state out. The bit count
 * also tells how full the buffer is, so the two must change together.
 */
#include "app/services/MD5Context.h"

#include <cstring>

#include "host/crypto/MD5.h"

namespace QZRM {

namespace {

// Per-round shift amounts and the sine-derived constants of RFC 1321, section 3.4.
const int kShifts[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

const uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// The count must lie between 1 and 31, because shifting a 32-bit value by 32 is undefined; the
// shift table stays within 4 to 23.
uint32_t rotateLeft(uint32_t value, int count)
{
    return (value << count) | (value >> (32 - count));
}

// MD5 reads and writes its words little-endian, whatever the machine's order.
uint32_t readLittleEndian(const uint8_t* bytes)
{
    return (uint32_t)bytes[0] | ((uint32_t)bytes[1] << 8) | ((uint32_t)bytes[2] << 16) | ((uint32_t)bytes[3] << 24);
}

void writeLittleEndian(uint32_t value, uint8_t* bytes)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[i] = (uint8_t)(value >> (8 * i));
    }
}

} // namespace

MD5Context::MD5Context()
{
    reset();
}

void MD5Context::reset()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    // A count of zero also marks the buffer as empty, since update derives its fill level from it.
    m_bitCount = 0;
    std::memset(m_buffer, 0, sizeof(m_buffer));
}

void MD5Context::transform(const uint8_t block[64])
{
    uint32_t words[16];
    for (int i = 0; i < 16; ++i)
    {
        words[i] = readLittleEndian(block + 4 * i);
    }
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int step = 0; step < 64; ++step)
    {
        uint32_t mixed;
        int word;
        // Each group of 16 steps has its own mixing function and its own order of reading the
        // words. Step 17 falls in case 1 and reads word (5 * 17 + 1) % 16 = 6.
        switch (step / 16)
        {
        case 0: mixed = (b & c) | (~b & d); word = step; break;
        case 1: mixed = (d & b) | (~d & c); word = (5 * step + 1) % 16; break;
        case 2: mixed = b ^ c ^ d; word = (3 * step + 5) % 16; break;
        default: mixed = c ^ (b | ~d); word = (7 * step) % 16; break;
        }
        // The sums rely on unsigned arithmetic wrapping modulo 2^32, as the algorithm requires.
        uint32_t next = b + rotateLeft(a + mixed + kSines[step] + words[word], kShifts[step]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Adding to the old state instead of replacing it chains this block to all those before it.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void MD5Context::update(const void* bytes, size_t length)
{
    const uint8_t* input = static_cast<const uint8_t*>(bytes);
    // Has to be read before the count grows. After 70 bytes the count is 560 bits, and 70 % 64
    // gives 6 bytes waiting.
    size_t buffered = (size_t)((m_bitCount / 8) % 64);
    m_bitCount += (uint64_t)length * 8;
    while (length > 0)
    {
        // Takes what fills the block or what is left, whichever is less. With 6 bytes waiting and
        // 100 new ones it takes 58, transforms, then leaves 42 in the buffer.
        size_t take = 64 - buffered < length ? 64 - buffered : length;
        std::memcpy(m_buffer + buffered, input, take);
        buffered += take;
        input += take;
        length -= take;
        if (buffered == 64)
        {
            transform(m_buffer);
            buffered = 0;
        }
    }
}

void MD5Context::final(uint8_t digest[kDigestLength])
{
    // a 1 bit, zeros up to 56 bytes modulo 64, then the message length in bits (little-endian)
    uint8_t length[8];
    // The length is saved before padding, because the update calls below raise the bit count.
    for (int i = 0; i < 8; ++i)
    {
        length[i] = (uint8_t)(m_bitCount >> (8 * i));
    }
    static const uint8_t kPadding[64] = {0x80};
    size_t buffered = (size_t)((m_bitCount / 8) % 64);
    // Leaves room for the 8 length bytes at a block's end: 3 buffered bytes get 53 of padding,
    // while 60 get 60 and run into a further block. The largest case, 56 buffered, needs 64,
    // exactly the size of kPadding.
    size_t padding = buffered < 56 ? 56 - buffered : 120 - buffered;
    update(kPadding, padding);
    // These 8 bytes complete a block, so update runs the last transform before the state is read.
    update(length, sizeof(length));
    for (int i = 0; i < 4; ++i)
    {
        writeLittleEndian(m_state[i], digest + 4 * i);
    }
}

std::string MD5Context::hexFinal()
{
    uint8_t digest[kDigestLength];
    // Pads the context's own state, so a second call without reset would give a different digest.
    final(digest);
    return host::MD5::toHex(digest, kDigestLength);
}

std::string MD5Context::hexDigest(const std::string& bytes)
{
    MD5Context context;
    context.update(bytes);
    return context.hexFinal();
}

} // namespace QZRM
