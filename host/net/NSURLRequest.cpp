/*
 * Looks up response headers without regard to case; the first match wins, and an absent header
 * gives an empty string.
 */
#include "host/net/NSURLRequest.h"

#include <strings.h>

namespace host {

std::string NSHTTPURLResponse::valueForHTTPHeaderField(const std::string& field) const
{
    for (const auto& header : headers)
    {
        if (strcasecmp(header.first.c_str(), field.c_str()) == 0)
        {
            return header.second;
        }
    }
    return "";
}

} // namespace host
