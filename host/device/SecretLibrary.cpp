#include "host/device/SecretLibrary.h"

namespace host {

const SecretLibrary* SecretLibrary::shared()
{
    static SecretLibrary table;
    // GLib's functions come with it, from the libraries it depends on
    static const bool loaded = base::SharedLibrary::open(base::libraries::kSecret,
                                                         {GC_SECRET_FUNCTIONS(GC_LIBRARY_ENTRY)});
    return loaded ? &table : nullptr;
}

} // namespace host
