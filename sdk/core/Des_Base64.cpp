/*
 * Turns text into Base64 cipher text and back by chaining two steps each way: encipher then
 * encode, decode then decipher. The inner steps report failure as an empty optional; the two text
 * methods flatten that to the empty string, so their callers cannot tell a failure from empty
 * input.
 */
#include "sdk/core/Des_Base64.h"

#include "host/crypto/Base64.h"
#include "host/crypto/DES.h"
#include "host/foundation/NSStringEncoding.h"

std::string Des_Base64::base64StringFromText(const std::string& text, const std::string& key)
{
    if (text.empty())
    {
        return "";
    }
    std::optional<std::string> cipher = DESEncrypt(text, key);
    return cipher ? base64EncodedStringFrom(*cipher) : "";
}

std::string Des_Base64::textFromBase64String(const std::string& text, const std::string& key)
{
    if (text.empty())
    {
        return "";
    }
    std::optional<std::string> cipher = dataWithBase64EncodedString(text);
    if (!cipher)
    {
        return "";
    }
    std::optional<std::string> plain = DESDecrypt(*cipher, key);
    // Deciphering under a wrong key can by chance end in valid padding, so success alone does not
    // prove the result is text.
    if (!plain || !host::NSStringEncoding::isValidUTF8(*plain))
    {
        return "";
    }
    return *plain;
}

std::optional<std::string> Des_Base64::DESEncrypt(const std::string& bytes, const std::string& key)
{
    if (key.empty())
    {
        return std::nullopt;
    }
    return host::DES::encryptECB(bytes, key);
}

std::optional<std::string> Des_Base64::DESDecrypt(const std::string& bytes, const std::string& key)
{
    if (key.empty())
    {
        return std::nullopt;
    }
    return host::DES::decryptECB(bytes, key);
}

std::string Des_Base64::base64EncodedStringFrom(const std::string& bytes)
{
    return host::Base64::encode(bytes);
}

std::optional<std::string> Des_Base64::dataWithBase64EncodedString(const std::string& text)
{
    return host::Base64::decode(text);
}
