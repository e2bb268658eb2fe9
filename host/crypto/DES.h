#ifndef HOST_CRYPTO_DES_H
#define HOST_CRYPTO_DES_H

#include <optional>
#include <string>

namespace host {

// Single DES in ECB mode with PKCS#7 padding, the cipher of the SDK's saved passwords and
// card data. The key is a text of which the first 8 bytes of its UTF-8 form are the DES key
// (a shorter text is padded with zero bytes; parity bits are ignored). DES is what the
// stored data and the service demand, not a choice for new data.
class DES
{
public:
    static std::optional<std::string> encryptECB(const std::string& plain, const std::string& key);
    // None when the length is not a whole number of blocks or the padding is wrong.
    static std::optional<std::string> decryptECB(const std::string& cipher, const std::string& key);
};

} // namespace host

#endif
