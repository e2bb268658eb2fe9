/*
 * Carries out HTTP requests with libcurl on the calling thread, following redirects itself so that
 * each target is checked before it is contacted. perform loops over exchange, which does one
 * request and reply with a fresh curl handle and reports a redirect's target back; redirectRefusal
 * then decides whether the loop goes on. During an exchange the curl callbacks fill one Transfer,
 * and the flags they leave there let errorOf tell apart failures that curl reports with the same
 * code. A download is written to a temporary file that takes the final name after the last
 * exchange has succeeded.
 */
#include "host/net/HTTPTransport.h"

#include "host/foundation/Settings.h"

#include "host/net/CurlLibrary.h"

#include "base/Log.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <strings.h>
#include <unistd.h>

namespace host {

namespace {

// Counted as hops after the first exchange, so perform makes at most six; a redirect in the sixth
// reply is returned as the reply itself.
const int kMaximumRedirects = 5;

// libcurl, started once; null when it cannot be loaded (every request then fails). The
// functions below run only inside a request that found it loaded.
const CurlLibrary* startedCurl()
{
    static std::once_flag s_once;
    const CurlLibrary* libcurl = CurlLibrary::shared();
    if (libcurl)
    {
        std::call_once(s_once, [libcurl] { libcurl->global_init(CURL_GLOBAL_DEFAULT); });
    }
    return libcurl;
}

NSErrorPtr urlError(int code, const std::string& text)
{
    return NSError::create(NSError::kURLErrorDomain, code, text);
}

// What one exchange shares with its curl callbacks. It lives on the stack of exchange, and the
// callbacks run inside easy_perform on the same thread, so it needs no lock; the cancel flag
// behind options is the part other threads may set.
struct Transfer
{
    const HTTPTransport::Options* options = nullptr;
    double timeout = 60;
    std::FILE* file = nullptr;
    std::string body;
    NSHTTPURLResponse response;
    long long received = 0;
    bool redirecting = false;
    // Set by a callback just before it makes curl stop, since curl's own code says no more than
    // that a callback aborted or a write failed.
    bool timedOut = false;
    bool writeFailed = false;
    // what a reply kept in memory may hold; past it the transfer stops
    long long maximumBody = HTTPTransport::kDefaultMaximumReplyBytes;
    bool bodyTooLarge = false;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastNow = 0;
};

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

size_t onHeader(char* data, size_t size, size_t count, void* context)
{
    Transfer* transfer = static_cast<Transfer*>(context);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
    {
        line.pop_back();
    }
    if (line.compare(0, 5, "HTTP/") == 0)
    {
        // A new status line (after "100 Continue", for one) starts a new header block.
        transfer->response.headers.clear();
        std::size_t space = line.find(' ');
        transfer->response.statusCode =
            space == std::string::npos ? 0 : std::atoi(line.c_str() + space + 1);
        transfer->redirecting = isRedirect(transfer->response.statusCode);
    }
    else
    {
        std::size_t colon = line.find(':');
        if (colon != std::string::npos)
        {
            std::size_t start = line.find_first_not_of(" \t", colon + 1);
            transfer->response.headers.emplace_back(
                line.substr(0, colon), start == std::string::npos ? "" : line.substr(start));
        }
    }
    transfer->lastActivity = std::chrono::steady_clock::now();
    return size * count;
}

// curl takes a return value smaller than the number of bytes offered as a failure and ends with
// CURLE_WRITE_ERROR; returning 0 is how this function stops a transfer.
size_t onBody(char* data, size_t size, size_t count, void* context)
{
    Transfer* transfer = static_cast<Transfer*>(context);
    size_t bytes = size * count;
    transfer->lastActivity = std::chrono::steady_clock::now();
    // A redirect's body is accepted so that the exchange ends normally, but it is neither stored
    // nor counted.
    if (transfer->redirecting)
    {
        return bytes;
    }
    if (transfer->file)
    {
        if (std::fwrite(data, 1, bytes, transfer->file) != bytes)
        {
            transfer->writeFailed = true;
            return 0;
        }
    }
    else
    {
        // Checked before appending, so the body never passes the bound. With a bound of 1000 and
        // 900 bytes held, 100 more fit exactly, while 101 stop the transfer and none of them are
        // kept.
        if (static_cast<long long>(transfer->body.size() + bytes) > transfer->maximumBody)
        {
            transfer->bodyTooLarge = true;
            return 0;
        }
        transfer->body.append(data, bytes);
    }
    transfer->received += static_cast<long long>(bytes);
    return bytes;
}

// curl calls this repeatedly during the transfer, also while no data moves, which is what makes
// cancelling and the time-out work on a silent connection. A non-zero return aborts with
// CURLE_ABORTED_BY_CALLBACK.
int onProgress(void* context, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t,
               curl_off_t uploadNow)
{
    Transfer* transfer = static_cast<Transfer*>(context);
    const HTTPTransport::Options& options = *transfer->options;
    if (options.cancelled && options.cancelled->load())
    {
        return 1;
    }
    auto now = std::chrono::steady_clock::now();
    // The time-out measures silence, not the whole duration: a change in the bytes sent or
    // received restarts it. With 60 seconds, a ten-minute download passes as long as no pause
    // exceeds a minute.
    if (downloadNow + uploadNow != transfer->lastNow)
    {
        transfer->lastNow = downloadNow + uploadNow;
        transfer->lastActivity = now;
    }
    if (std::chrono::duration<double>(now - transfer->lastActivity).count() > transfer->timeout)
    {
        transfer->timedOut = true;
        return 1;
    }
    if (options.progress && !transfer->redirecting)
    {
        options.progress(downloadNow, downloadTotal > 0 ? downloadTotal : -1);
    }
    return 0;
}

// Maps curl's result to the error domain of the host. An HTTP status such as 404 arrives here as
// CURLE_OK, because CURLOPT_FAILONERROR is not set, and so gives no error.
NSErrorPtr errorOf(CURLcode code, const Transfer& transfer, const HTTPTransport::Options& options)
{
    switch (code)
    {
    case CURLE_OK:
        return nullptr;
    case CURLE_ABORTED_BY_CALLBACK:
        if (transfer.timedOut)
        {
            return urlError(NSError::kURLErrorTimedOut, "The request timed out.");
        }
        return urlError(NSError::kURLErrorCancelled, "The request was cancelled.");
    case CURLE_OPERATION_TIMEDOUT:
        return urlError(NSError::kURLErrorTimedOut, "The request timed out.");
    case CURLE_COULDNT_RESOLVE_HOST:
        return urlError(NSError::kURLErrorCannotFindHost,
                        "A server with the specified hostname could not be found.");
    case CURLE_COULDNT_CONNECT:
        return urlError(NSError::kURLErrorCannotConnectToHost, "Could not connect to the server.");
    case CURLE_URL_MALFORMAT:
        return urlError(NSError::kURLErrorBadURL, "The URL is not valid.");
    case CURLE_UNSUPPORTED_PROTOCOL:
        return urlError(NSError::kURLErrorUnsupportedURL, "The URL is not supported.");
    case CURLE_WRITE_ERROR:
        if (transfer.bodyTooLarge)
        {
            return urlError(NSError::kURLErrorDataLengthExceedsMaximum,
                            "The reply is larger than the " + std::to_string(transfer.maximumBody) +
                                " bytes a request may receive.");
        }
        if (transfer.writeFailed)
        {
            return urlError(NSError::kURLErrorCannotWriteToFile,
                            "The downloaded file could not be written.");
        }
        break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return urlError(NSError::kURLErrorNetworkConnectionLost,
                        "The network connection was lost.");
    default:
        break;
    }
    (void)options;
    return urlError(NSError::kURLErrorUnknown, CurlLibrary::shared()->easy_strerror(code));
}

// The file a download is written to until it is complete. Whatever sits at its name is
// unlinked first (a stale file of an earlier run, or a link someone planted: unlink removes
// the link, never what it points to), and the file is then made afresh, exclusively and
// without following a link, so the bytes land only in a new file of the client's own.
std::FILE* createTemporary(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
    {
        return nullptr;
    }
    // The mode stays with the file through the rename, so a finished download is open to its owner
    // only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file)
    {
        ::close(fd);
        ::unlink(path.c_str());
    }
    return file;
}

void applyMethod(CURL* curl, const NSURLRequest& request, const std::string& method)
{
    const CurlLibrary* libcurl = CurlLibrary::shared();
    if (method == "GET")
    {
        libcurl->easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    else if (method == "HEAD")
    {
        libcurl->easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    else
    {
        // curl keeps the pointer to the body without copying it, so the request must outlive the
        // transfer. The explicit size lets the body hold zero bytes, which would otherwise end it
        // early.
        libcurl->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.httpBody.size()));
        libcurl->easy_setopt(curl, CURLOPT_POSTFIELDS, request.httpBody.data());
        if (method != "POST")
        {
            libcurl->easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
    }
}

// Runs a single request and reply. redirectTo must come in empty: it is written when the reply
// names a target to go to, and its emptiness afterwards decides whether the download is kept.
HTTPTransport::Result exchange(const NSURLRequest& request, const std::string& url,
                               const std::string& method, const HTTPTransport::Options& options,
                               std::string* redirectTo)
{
    const CurlLibrary* libcurl = CurlLibrary::shared();
    HTTPTransport::Result result;
    CURL* curl = libcurl->easy_init();
    if (!curl)
    {
        result.error = urlError(NSError::kURLErrorUnknown, "libcurl could not start a transfer");
        return result;
    }
    Transfer transfer;
    transfer.options = &options;
    transfer.timeout = request.timeoutInterval > 0 ? request.timeoutInterval : 60;
    transfer.maximumBody = HTTPTransport::maximumReplyBytes();
    std::string temporary;
    if (!options.downloadPath.empty())
    {
        temporary = options.downloadPath + ".download";
        transfer.file = createTemporary(temporary);
        if (!transfer.file)
        {
            libcurl->easy_cleanup(curl);
            result.error = urlError(NSError::kURLErrorCannotCreateFile,
                                    "The file " + options.downloadPath + " could not be created.");
            return result;
        }
    }

    // An entry with nothing after the colon takes that header out of the request. curl would
    // otherwise announce larger bodies with Expect: 100-continue and wait for an answer before
    // sending.
    curl_slist* headers = libcurl->slist_append(nullptr, "Expect:");
    for (const auto& header : request.headers)
    {
        headers = libcurl->slist_append(headers, (header.first + ": " + header.second).c_str());
    }
    libcurl->easy_setopt(curl, CURLOPT_URL, url.c_str());
    libcurl->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Left to perform, so curl cannot contact a target before redirectRefusal has judged it.
    libcurl->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    libcurl->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    libcurl->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    libcurl->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(transfer.timeout * 1000));
    libcurl->easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    libcurl->easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    libcurl->easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    libcurl->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    libcurl->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    libcurl->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    libcurl->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    libcurl->easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    applyMethod(curl, request, method);

    CURLcode code = libcurl->easy_perform(curl);
    result.error = errorOf(code, transfer, options);
    long status = 0;
    libcurl->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.statusCode = static_cast<int>(status);
    curl_off_t length = -1;
    libcurl->easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transfer.response.expectedContentLength = length;
    transfer.response.url = url;
    // curl makes the target absolute, even when the Location header is relative. The string
    // belongs to the handle and must be copied before easy_cleanup.
    char* location = nullptr;
    if (!result.error && isRedirect(transfer.response.statusCode) &&
        libcurl->easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location)
    {
        *redirectTo = location;
    }
    libcurl->slist_free_all(headers);
    libcurl->easy_cleanup(curl);

    if (transfer.file)
    {
        // Buffered bytes may be written out as late as fclose, so its failure counts as a failed
        // download. The file must be closed before the rename for the final name to show complete
        // contents.
        bool closed = std::fclose(transfer.file) == 0;
        if (!result.error && !closed)
        {
            result.error = urlError(NSError::kURLErrorCannotWriteToFile,
                                    "The downloaded file could not be written.");
        }
        if (result.error || !redirectTo->empty())
        {
            ::unlink(temporary.c_str());
        }
        else if (std::rename(temporary.c_str(), options.downloadPath.c_str()) != 0)
        {
            ::unlink(temporary.c_str());
            result.error =
                urlError(NSError::kURLErrorCannotWriteToFile,
                         "The downloaded file could not be moved to " + options.downloadPath + ".");
        }
    }
    result.response = std::move(transfer.response);
    result.body = std::move(transfer.body);
    result.bytesReceived = transfer.received;
    return result;
}

// Where a web address leads: its scheme, host and port.
struct Origin
{
    std::string scheme;
    std::string host;
    std::string port;

    // Host names are compared without regard to case. Since originOf fills in the port, an https
    // address without one equals the same address with 443.
    bool sameAs(const Origin& other) const
    {
        return scheme == other.scheme && strcasecmp(host.c_str(), other.host.c_str()) == 0 &&
               port == other.port;
    }
    std::string text() const { return scheme + "://" + host + ":" + port; }
};

// The origin of an http or https URL with a host (the port the scheme implies when none is
// given), read by curl's own parser, so what is checked is what curl would contact; false for
// any other address.
bool originOf(const std::string& url, Origin& origin)
{
    const CurlLibrary* libcurl = CurlLibrary::shared();
    CURLU* handle = libcurl ? libcurl->url() : nullptr;
    if (!handle)
    {
        return false;
    }
    bool web = false;
    if (libcurl->url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    {
        char* scheme = nullptr;
        char* host = nullptr;
        char* port = nullptr;
        if (libcurl->url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            libcurl->url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK && host[0] &&
            libcurl->url_get(handle, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
        {
            origin.scheme = scheme;
            for (char& c : origin.scheme)
            {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            origin.host = host;
            origin.port = port;
            web = origin.scheme == "http" || origin.scheme == "https";
        }
        // The parts are allocated by curl and must go back through its own free; those not reached
        // are still null, which it accepts.
        libcurl->free(scheme);
        libcurl->free(host);
        libcurl->free(port);
    }
    libcurl->url_cleanup(handle);
    return web;
}

bool isWebAddress(const std::string& url)
{
    Origin ignored;
    return originOf(url, ignored);
}

// Whether the method sends the request's body (as applyMethod has it).
bool sendsBody(const std::string& method)
{
    return method != "GET" && method != "HEAD";
}

} // namespace

// The checks run in order, and an empty string means go on. For a body, scheme and port count too:
// a POST from http to https on the same host is refused, because the schemes differ, as do the
// default ports 80 and 443.
std::string HTTPTransport::redirectRefusal(const std::string& from, const std::string& to,
                                           const std::string& method)
{
    Origin source, target;
    if (!originOf(from, source) || !originOf(to, target))
    {
        return "The URL is not an http or https address: " + to;
    }
    if (source.scheme == "https" && target.scheme == "http")
    {
        return "A redirect from " + source.text() + " to " + target.text() +
               " would leave https for plain http.";
    }
    if (sendsBody(method) && !source.sameAs(target))
    {
        return "A redirect of a " + method + " from " + source.text() + " to " + target.text() +
               " would take its body to another origin.";
    }
    return "";
}

long long HTTPTransport::maximumReplyBytes()
{
    return static_cast<long long>(Settings::hostSettings()->numberForKey(
        Settings::kHTTPMaxReplyBytes, static_cast<double>(kDefaultMaximumReplyBytes)));
}

void HTTPTransport::start()
{
    startedCurl();
}

HTTPTransport::Result HTTPTransport::perform(const NSURLRequest& request)
{
    return perform(request, Options());
}

HTTPTransport::Result HTTPTransport::perform(const NSURLRequest& request, const Options& options)
{
    if (!startedCurl())
    {
        Result failed;
        failed.error = urlError(NSError::kURLErrorUnknown, "libcurl cannot be loaded");
        return failed;
    }
    std::string url = request.url;
    std::string method = request.httpMethod.empty() ? "GET" : request.httpMethod;
    for (int hop = 0;; ++hop)
    {
        if (!isWebAddress(url))
        {
            Result refused;
            refused.error = urlError(NSError::kURLErrorUnsupportedURL,
                                     "The URL is not an http or https address: " + url);
            return refused;
        }
        std::string redirectTo;
        Result result = exchange(request, url, method, options, &redirectTo);
        if (redirectTo.empty() || hop >= kMaximumRedirects)
        {
            return result;
        }
        // Judged with the method of the exchange just made, before the change below: a POST
        // answered with 303 towards another origin is refused although it would go on as a GET.
        const std::string refusal = redirectRefusal(url, redirectTo, method);
        if (!refusal.empty())
        {
            base::Log::write("HTTP: the redirect is not followed: " + refusal);
            Result refused;
            refused.response = std::move(result.response);
            refused.error = urlError(NSError::kURLErrorUnsupportedURL, refusal);
            return refused;
        }
        // 303 goes on as a GET, and so does a POST after 301 or 302; sendsBody is then false and
        // the body is left behind. After 307 and 308, and for a PUT after 301 or 302, method and
        // body are repeated.
        if (result.response.statusCode == 303 ||
            ((result.response.statusCode == 301 || result.response.statusCode == 302) &&
             method == "POST"))
        {
            method = "GET";
        }
        url = redirectTo;
    }
}

} // namespace host
