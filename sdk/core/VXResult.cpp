/*
 * Unwraps the shared result a notification carries, yielding null when its object has another
 * type.
 */
#include "sdk/core/VXResult.h"

#include "host/foundation/NSNotificationCenter.h"

std::shared_ptr<const VXResult> VXResult::fromNotification(const host::NSNotification& notification)
{
    const auto* result = notification.objectAs<std::shared_ptr<const VXResult>>();
    return result ? *result : nullptr;
}
