#include "host/net/CurlLibrary.h"

namespace host {

const CurlLibrary* CurlLibrary::shared()
{
    static CurlLibrary table;
    static const bool loaded =
        base::SharedLibrary::open({"libcurl.so.4"}, {GC_CURL_FUNCTIONS(GC_LIBRARY_ENTRY)});
    return loaded ? &table : nullptr;
}

} // namespace host
