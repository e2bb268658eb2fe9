#ifndef HOST_FOUNDATION_NSERROR_H
#define HOST_FOUNDATION_NSERROR_H

#include <memory>
#include <string>

namespace host {

// A failure with a domain, a code and a text for people. The HTTP layer uses the platform's
// URL error codes where one exists.
class NSError
{
public:
    static constexpr const char* kURLErrorDomain = "NSURLErrorDomain";
    enum URLErrorCode {
        kURLErrorCancelled = -999,
        kURLErrorBadURL = -1000,
        kURLErrorTimedOut = -1001,
        kURLErrorUnsupportedURL = -1002,
        kURLErrorCannotFindHost = -1003,
        kURLErrorCannotConnectToHost = -1004,
        kURLErrorNetworkConnectionLost = -1005,
        kURLErrorBadServerResponse = -1011,
        kURLErrorDataLengthExceedsMaximum = -1103,
        kURLErrorCannotCreateFile = -3000,
        kURLErrorCannotWriteToFile = -3003,
        // Not the platform's: a request object was started a second time.
        kURLErrorRequestAlreadyUsed = -1201,
        kURLErrorUnknown = -1,
    };

    static std::shared_ptr<NSError> create(const std::string& domain, int code,
                                           const std::string& description)
    {
        return std::make_shared<NSError>(domain, code, description);
    }

    NSError(std::string domain, int code, std::string description)
        : m_domain(std::move(domain))
        , m_code(code)
        , m_description(std::move(description))
    {}

    const std::string& domain() const { return m_domain; }
    int code() const { return m_code; }
    const std::string& localizedDescription() const { return m_description; }

private:
    std::string m_domain;
    int m_code;
    std::string m_description;
};

using NSErrorPtr = std::shared_ptr<const NSError>;

} // namespace host

#endif
