/*
 * Maps class names to factory functions in one process-wide table; make() runs the factory found
 * under the name on each call and caches nothing here.
 */
#include "sdk/views/VXViewRegistry.h"

#include "base/Log.h"

#include <map>

namespace {
std::map<std::string, VXViewRegistry::Factory>& factories()
{
    // Built on first use, so a registration made during another file's static initialisation
    // already finds a working map.
    static std::map<std::string, VXViewRegistry::Factory> s_factories;
    return s_factories;
}
}

void VXViewRegistry::registerView(const std::string& className, Factory factory)
{
    if (factory)
    {
        // A later registration under the same name replaces the earlier one, while an empty
        // factory leaves it in place.
        factories()[className] = std::move(factory);
    }
}

void VXViewRegistry::unregisterView(const std::string& className)
{
    factories().erase(className);
}

std::shared_ptr<host::UIView> VXViewRegistry::make(const std::string& className)
{
    auto found = factories().find(className);
    if (found == factories().end())
    {
        base::Log::write("sdk: no " + className + " in this build; the link does nothing");
        return nullptr;
    }
    return found->second();
}
