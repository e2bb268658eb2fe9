/*
 * Encrypts and decrypts strings with single DES through Nettle, one independent block at a time.
 * Both directions build their key schedule in setKey(); encryptECB() adds the padding that
 * decryptECB() checks and strips.
 */
#include "host/crypto/DES.h"

#include <nettle/des.h>

#include <cstdint>
#include <cstring>

namespace host {

namespace {
void setKey(des_ctx& context, const std::string& key)
{
    std::uint8_t bytes[DES_KEY_SIZE] = {0};
    std::memcpy(bytes, key.data(), key.size() < DES_KEY_SIZE ? key.size() : DES_KEY_SIZE);
    // A weak key is reported by the return value but still set; the data demands it as it is.
    des_set_key(&context, bytes);
}
}

std::optional<std::string> DES::encryptECB(const std::string& plain, const std::string& key)
{
    des_ctx context;
    setKey(context, key);
    // The padding is 1 to 8 bytes, each holding the count: 5 bytes of text get three bytes of 3,
    // and 8 bytes get a whole extra block of 8s.
    std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string padded = plain + std::string(padding, static_cast<char>(padding));
    std::string cipher(padded.size(), '\0');
    des_encrypt(&context, padded.size(), reinterpret_cast<std::uint8_t*>(&cipher[0]),
                reinterpret_cast<const std::uint8_t*>(padded.data()));
    return cipher;
}

std::optional<std::string> DES::decryptECB(const std::string& cipher, const std::string& key)
{
    // Padding makes even an empty text one block long, so an empty cipher is not valid; the check
    // also lets plain.back() be read below.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
    {
        return std::nullopt;
    }
    des_ctx context;
    setKey(context, key);
    std::string plain(cipher.size(), '\0');
    des_decrypt(&context, cipher.size(), reinterpret_cast<std::uint8_t*>(&plain[0]),
                reinterpret_cast<const std::uint8_t*>(cipher.data()));
    std::size_t padding = static_cast<std::uint8_t>(plain.back());
    // With at least one full block present, a count of 1 to 8 keeps the start index below from
    // wrapping under zero.
    if (padding == 0 || padding > DES_BLOCK_SIZE)
    {
        return std::nullopt;
    }
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i)
    {
        if (static_cast<std::uint8_t>(plain[i]) != padding)
        {
            return std::nullopt;
        }
    }
    plain.resize(plain.size() - padding);
    return plain;
}

} // namespace host
