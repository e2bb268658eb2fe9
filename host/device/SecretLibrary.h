#ifndef HOST_DEVICE_SECRETLIBRARY_H
#define HOST_DEVICE_SECRETLIBRARY_H

#include <libsecret/secret.h>

#include "base/SharedLibrary.h"

namespace host {

#define GC_SECRET_FUNCTIONS(X)                                                                     \
    X(service_get_sync, secret_service_get_sync)                                                   \
    X(password_store_sync, secret_password_store_sync)                                             \
    X(password_lookup_sync, secret_password_lookup_sync)                                           \
    X(password_clear_sync, secret_password_clear_sync)                                             \
    X(password_free, secret_password_free)                                                         \
    X(error_free, g_error_free)                                                                    \
    X(object_unref, g_object_unref)

// The libsecret (and GLib) functions of the credential store, loaded when the store first
// looks for a running keyring: a run without a session bus never loads them.
struct SecretLibrary
{
    GC_SECRET_FUNCTIONS(GC_LIBRARY_SLOT)

    // The table; null (and a log line) when libsecret cannot be loaded.
    static const SecretLibrary* shared();
};

} // namespace host

#endif
