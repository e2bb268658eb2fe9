#include "host/device/SecretLibrary.h"

namespace host {

const SecretLibrary* SecretLibrary::shared()
{
    static SecretLibrary table;
    // GLib's functions come with it, from the libraries it depends on
    static const bool loaded =
        base::SharedLibrary::open({"libsecret-1.so.0"}, {GC_SECRET_FUNCTIONS(GC_LIBRARY_ENTRY)});
    return loaded ? &table : nullptr;
}

} // namespace host
