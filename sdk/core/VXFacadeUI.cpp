/*
 * Writes each overlay and alert request as one log line. Only the progress overlay has state: a
 * flag set by showing and cleared by hiding, so a repeated hide logs nothing.
 */
#include "sdk/core/VXFacadeUI.h"

#include "base/Log.h"

namespace {
std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
}

void VXFacadeUI::showProgress(const std::string& label)
{
    m_progressShown = true;
    base::Log::write("ui: hud show root spinner " + quoted(label));
}

void VXFacadeUI::hideProgress()
{
    if (!m_progressShown)
    {
        return;
    }
    m_progressShown = false;
    base::Log::write("ui: hud hide root");
}

void VXFacadeUI::showMessage(const std::string& text, double seconds)
{
    // Seconds become whole milliseconds with the rest cut off: 1.5 is logged as 1500.
    base::Log::write("ui: hud show root text " + quoted(text) + " for " +
                     std::to_string(static_cast<int>(seconds * 1000)) + " ms");
}

void VXFacadeUI::showAlert(const std::string& title, const std::string& message,
                           const std::string& button)
{
    base::Log::write("ui: alert show " + quoted(title) + " " + quoted(message) + " [" +
                     quoted(button) + "]");
}
