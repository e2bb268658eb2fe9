/*
 * Reads the button's untyped payload as text without throwing; a stored const char* is not a
 * std::string and reads as empty.
 */
#include "sdk/views/VXUIButton.h"

std::string VXUIButton::userDataText() const
{
    const std::string* text = std::any_cast<std::string>(&m_userData);
    return text ? *text : std::string();
}
