#ifndef SDK_CORE_DES_BASE64_H
#define SDK_CORE_DES_BASE64_H

#include <optional>
#include <string>

// The SDK's cipher texts: DES (ECB, PKCS#7, no initialisation vector) under a key text of
// which the first 8 bytes of its UTF-8 form count, written as Base64 (RFC 4648, "=" padding,
// no line breaks). The saved passwords use the saved-password key, the prepaid-card data the
// application key. DES is what the stored data and the payment service demand.
//
// An empty key is refused (enciphering fails): it would stand for the all-zero key, under
// which anybody reads the text back.
class Des_Base64
{
public:
    // The empty text for an empty text, and when enciphering fails.
    static std::string base64StringFromText(const std::string& text, const std::string& key);
    // The empty text for an empty text, and for one that is not Base64, does not decipher
    // under the key or is not UTF-8 once deciphered.
    static std::string textFromBase64String(const std::string& text, const std::string& key);

    // None on failure.
    static std::optional<std::string> DESEncrypt(const std::string& bytes, const std::string& key);
    static std::optional<std::string> DESDecrypt(const std::string& bytes, const std::string& key);

    // The empty text for no bytes.
    static std::string base64EncodedStringFrom(const std::string& bytes);
    // White space and "=" anywhere are skipped; none for a text that is not ASCII, holds any
    // other character outside the alphabet or leaves a single character over; an empty text
    // gives no bytes.
    static std::optional<std::string> dataWithBase64EncodedString(const std::string& text);
};

#endif
