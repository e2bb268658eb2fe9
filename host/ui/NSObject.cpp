#include "host/ui/NSObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace host {

std::string classNameOfType(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // "host::UILabel" -> "UILabel"; template arguments would keep their colons, but the kit has none
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string NSObject::className() const
{
    return classNameOfType(typeid(*this));
}

std::weak_ptr<const void> NSObject::lifetimeToken() const
{
    return std::weak_ptr<const void>(weak_from_this());
}

} // namespace host
