/*
 * Checks the digest, cipher and text encoding helpers against published or independently made
 * vectors, then against damaged input. Binary results are compared as hex or Base64 text, so a
 * failure message stays readable. Results that may be absent are asserted before they are
 * dereferenced, because a failed ASSERT leaves the test at once. The tests share no state, and the
 * one that needs a file makes its own scratch folder.
 */
#include "host/crypto/Base64.h"
#include "host/crypto/DES.h"
#include "host/crypto/MD5.h"
#include "host/support/HostTestSupport.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"

#include <gtest/gtest.h>

namespace {

TEST(MD5Test, TestSuiteOfRFC1321)
{
    // The lengths matter as well as the letters: 62 bytes plus the end mark and the 8-byte length
    // make 71, so the padding spills into a second 64-byte block, and the 80-byte text fills more
    // than one block by itself.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& vector : vectors)
    {
        EXPECT_EQ(vector.second, host::MD5::hexDigest(vector.first)) << '"' << vector.first << '"';
    }
}

TEST(MD5Test, FileDigestMatchesTheDigestOfItsBytes)
{
    gctest::ScratchFolder folder;
    // 200000 bytes are exactly 3125 blocks of 64, so the padding forms a block of its own after
    // the last data.
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        // Because 7 is odd, the pattern runs through all 256 byte values before it repeats (byte
        // 37 is 259, stored as 3). Zero bytes and line ends are among them, so a reader that
        // treats the file as text would give another digest.
        bytes[i] = static_cast<char>(i * 7);
    }
    ASSERT_TRUE(gctest::writeFile(folder.file("config.plist"), bytes));
    std::string hex;
    ASSERT_TRUE(host::MD5::hexDigestOfFile(folder.file("config.plist"), hex));
    EXPECT_EQ(host::MD5::hexDigest(bytes), hex);
    // A file that cannot be read is reported as a failure, not as the digest of empty input.
    EXPECT_FALSE(host::MD5::hexDigestOfFile(folder.file("missing"), hex));
}

// Turns two hex digits at a time into one byte: 16 digits give the 8 bytes of a DES block. An odd
// last digit is dropped by the loop condition, and a pair that does not start as a number makes
// std::stoi throw.
std::string fromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

TEST(DESTest, ClassicBlockVector)
{
    // The textbook DES example: key 133457799BBCDFF1, block 0123456789ABCDEF -> 85E813540F0AB405.
    // With PKCS#7 a full block of padding follows, so only the first block is the raw vector.
    auto cipher = host::DES::encryptECB(fromHex("0123456789ABCDEF"), fromHex("133457799BBCDFF1"));
    ASSERT_TRUE(cipher);
    ASSERT_EQ(16u, cipher->size());
    EXPECT_EQ("85e813540f0ab405",
              host::MD5::toHex(reinterpret_cast<const std::uint8_t*>(cipher->data()), 8));
}

struct CipherCase
{
    const char* plain;
    // May be longer than the eight bytes that count.
    const char* key;
    const char* base64;
};

// Made with: printf '%s' PLAIN | openssl enc -des-ecb -K <hex of the key's first 8 bytes> | base64
const CipherCase kCipherCases[] = {
    {"", "abcdef12345", "RWIMiC7MY+Q="},
    {"123456", "abcdef12345", "arXhSo+wx2Q="},
    {"12345678", "abcdef12345", "+NaozHIbentFYgyILsxj5A=="},
    {"pass word with 中文", "abcdef12345", "pPHIwwM2M6p0OAFsgXdUdAjXS3ChqDsI"},
    {"1000|10|1234567890123|9876543210", "12345678",
     "22oQJ5saPsyW0AKIeNWMiQ/V+Y6vTroxseXGGfgDDQ3+uVm31GQvyw=="},
};

TEST(DESTest, PKCS7VectorsMadeWithOpenSSL)
{
    // The cipher text is longer than the text by 1 to 8 bytes of padding: the empty text gives 8
    // bytes (12 Base64 characters), and the 8-byte text gives 16 (24 characters).
    for (const CipherCase& c : kCipherCases)
    {
        SCOPED_TRACE(c.plain);
        auto cipher = host::DES::encryptECB(c.plain, c.key);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(c.base64, host::Base64::encode(*cipher));
        // Decryption starts from the table's text rather than from the cipher made above, so an
        // error shared by both directions cannot cancel itself out.
        auto decoded = host::Base64::decode(c.base64);
        ASSERT_TRUE(decoded);
        auto plain = host::DES::decryptECB(*decoded, c.key);
        ASSERT_TRUE(plain);
        EXPECT_EQ(c.plain, *plain);
    }
}

TEST(DESTest, OnlyTheFirstEightKeyBytesCount)
{
    EXPECT_EQ(host::DES::encryptECB("secret", "abcdef12345"),
              host::DES::encryptECB("secret", "abcdef12999"));
    // "2" and "3" differ only in the parity bit, which DES ignores; "2" and "4" do not.
    EXPECT_EQ(host::DES::encryptECB("secret", "abcdef12"),
              host::DES::encryptECB("secret", "abcdef13"));
    EXPECT_NE(host::DES::encryptECB("secret", "abcdef12"),
              host::DES::encryptECB("secret", "abcdef14"));
}

TEST(DESTest, DamagedCipherTextIsRefused)
{
    auto cipher = host::DES::encryptECB("123456", "abcdef12345");
    ASSERT_TRUE(cipher);
    // Seven bytes are not a whole block.
    EXPECT_FALSE(host::DES::decryptECB(cipher->substr(0, 7), "abcdef12345"));
    // Padding gives even an empty text one block, so empty cipher text cannot be the result of an
    // encryption.
    EXPECT_FALSE(host::DES::decryptECB("", "abcdef12345"));
    // Under another key the padding comes out wrong (for this text and key).
    EXPECT_FALSE(host::DES::decryptECB(*cipher, "zzzzzzzz"));
}

TEST(Base64Test, VectorsOfRFC4648)
{
    // These run through the three remainders of a length divided by 3: one byte left over gives
    // two padding signs, two give one, none gives none.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& vector : vectors)
    {
        EXPECT_EQ(vector.second, host::Base64::encode(vector.first));
        auto decoded = host::Base64::decode(vector.second);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(vector.first, *decoded);
    }
}

TEST(Base64Test, LenientAboutWhiteSpaceAndPaddingStrictAboutTheRest)
{
    struct Case
    {
        const char* text;
        bool decodes;
        const char* bytes;
    };
    // Padding signs are skipped wherever they stand, so "Zm=9vYg" reads as "Zm9vYg". A single
    // character left over carries 6 bits, too few for a byte, and is refused.
    const Case cases[] = {
        {"Zm9v\nYmFy", true, "foobar"},
        {"Zm9v\r\n YmE=", true, "fooba"},
        {"Zm=9vYg", true, "foob"},
        {"Zm9vYg", true, "foob"},
        {"Zm9vY", false, ""},        // one character left over
        {"Zm9v*mFy", false, ""},     // outside the alphabet
        {"Zm9v\xC3\xA9", false, ""}, // not ASCII
        {"", true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        auto decoded = host::Base64::decode(c.text);
        // An ASSERT, because the dereference below needs a value whenever the row says that the
        // text decodes.
        ASSERT_EQ(c.decodes, decoded.has_value());
        if (c.decodes)
        {
            EXPECT_EQ(c.bytes, *decoded);
        }
    }
}

} // namespace
