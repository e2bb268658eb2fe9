#ifndef HOST_NET_CURLLIBRARY_H
#define HOST_NET_CURLLIBRARY_H

#include <curl/curl.h>

#include "base/SharedLibrary.h"

namespace host {

#define GC_CURL_FUNCTIONS(X)                                                                       \
    X(global_init, curl_global_init)                                                               \
    X(easy_init, curl_easy_init)                                                                   \
    X(easy_setopt, curl_easy_setopt)                                                               \
    X(easy_perform, curl_easy_perform)                                                             \
    X(easy_getinfo, curl_easy_getinfo)                                                             \
    X(easy_strerror, curl_easy_strerror)                                                           \
    X(easy_cleanup, curl_easy_cleanup)                                                             \
    X(slist_append, curl_slist_append)                                                             \
    X(slist_free_all, curl_slist_free_all)                                                         \
    X(url, curl_url)                                                                               \
    X(url_set, curl_url_set)                                                                       \
    X(url_get, curl_url_get)                                                                       \
    X(url_cleanup, curl_url_cleanup)                                                               \
    X(free, curl_free)

// The libcurl functions of the HTTP transport and its allow list, loaded at the first request
// or URL check: a run that makes none never loads libcurl and its protocol libraries.
struct CurlLibrary
{
    GC_CURL_FUNCTIONS(GC_LIBRARY_SLOT)

    // The table; null (and a log line) when libcurl cannot be loaded.
    static const CurlLibrary* shared();
};

} // namespace host

#endif
