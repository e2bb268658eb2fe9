/*
 * Fills one table of libcurl functions at the first call and reuses that result afterwards.
 */
#include "host/net/CurlLibrary.h"

namespace host {

const CurlLibrary* CurlLibrary::shared()
{
    static CurlLibrary table;
    static const bool loaded =
        base::SharedLibrary::open(base::libraries::kCurl, {GC_CURL_FUNCTIONS(GC_LIBRARY_ENTRY)});
    return loaded ? &table : nullptr;
}

} // namespace host
