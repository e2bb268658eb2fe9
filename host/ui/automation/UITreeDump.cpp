/*
 * Turns the view trees into indented text. dumpAll writes a header from the application and the
 * screen, then the chain of presented controllers, and passes each window it keeps to dumpView.
 * dumpView walks the subviews and takes every line from describeView, so a view reads the same
 * alone or in a tree. Nothing is kept between calls, and no layout is asked for before the frames
 * are read.
 */
#include "host/ui/automation/UITreeDump.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include "host/device/UIScreen.h"
#include "host/ui/UIApplication.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UIView.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

namespace host {

namespace {

// Rounds to hundredths, and %g then drops trailing zeros: 10.0 gives "10" and 0.333 gives "0.33".
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%g", std::round(value * 100) / 100);
    return text;
}

std::string rectText(const CGRect& rect)
{
    return "{" + number(rect.origin.x) + "," + number(rect.origin.y) + "," +
           number(rect.size.width) + "," + number(rect.size.height) + "}";
}

const char* stateName(UIApplicationState state)
{
    switch (state)
    {
    case UIApplicationStateActive:
        return "active";
    case UIApplicationStateInactive:
        return "inactive";
    default:
        return "background";
    }
}

} // namespace

// Adds a fact only where it differs from the plain case, so a short line means an ordinary view.
// Null gives "nothing" rather than an empty string.
std::string UITreeDump::describeView(const UIView* view)
{
    if (!view)
    {
        return "nothing";
    }
    std::string line = view->className() + " frame=" + rectText(view->frameInWindow());
    if (view->isHidden())
        line += " hidden";
    // This is the view's own alpha, not multiplied by its ancestors': a view at 1 inside a faded
    // parent shows no alpha here.
    if (view->alpha() < 1)
        line += " alpha=" + number(view->alpha());
    if (!view->backgroundColor().isClear())
        line += " background=" + view->backgroundColor().description();
    if (!view->isUserInteractionEnabled())
        line += " interaction=NO";
    if (view->tag() != 0)
        line += " tag=" + std::to_string(view->tag());
    if (!view->displayText().empty())
        line += " text=" + UIEventLog::quoted(view->displayText());
    if (!view->placeholderText().empty())
        line += " placeholder=" + UIEventLog::quoted(view->placeholderText());
    for (const std::string& image : view->imageNames())
    {
        line += " image=" + image;
    }
    if (view->layer()->cornerRadius() > 0)
        line += " radius=" + number(view->layer()->cornerRadius());
    if (view->layer()->borderWidth() > 0)
    {
        line += " border=" + number(view->layer()->borderWidth()) +
                view->layer()->borderColor().description();
    }
    if (!view->layer()->sublayers().empty())
        line += " layers=" + std::to_string(view->layer()->sublayers().size());
    if (view->isFirstResponder())
        line += " first-responder";
    // The view adds facts of its own as name and value pairs, printed in the order it gave them.
    std::vector<std::pair<std::string, std::string>> facts;
    view->describe(&facts);
    for (const auto& fact : facts)
    {
        line += " " + fact.first + "=" + fact.second;
    }
    if (UIViewController* controller = view->viewController())
    {
        line += " controller=" + controller->className();
        if (controller->presentingViewController())
        {
            line += " presented style=" + std::to_string((int)controller->modalPresentationStyle());
        }
        if (controller->isTransitioning())
            line += " animating";
    }
    return line;
}

std::string UITreeDump::dumpView(const UIView* view)
{
    std::ostringstream out;
    // A std::function rather than a plain lambda, because the visit has to call itself by name.
    // Each parent is written before its subviews, two spaces further in per level.
    std::function<void(const UIView*, int)> visit = [&](const UIView* v, int depth) {
        out << std::string((size_t)depth * 2, ' ') << describeView(v) << "\n";
        for (const std::shared_ptr<UIView>& subview : v->subviews())
        {
            visit(subview.get(), depth + 1);
        }
    };
    // A null view gives an empty string, unlike describeView.
    if (view)
    {
        visit(view, 0);
    }
    return out.str();
}

std::string UITreeDump::dumpAll()
{
    UIApplication* app = UIApplication::sharedApplication();
    std::ostringstream out;
    out << "application state=" << stateName(app->applicationState()) << " orientation="
        << (UIScreen::mainScreen()->isInterfacePortrait() ? "portrait" : "landscape")
        << " statusBar=" << (app->isStatusBarHidden() ? "hidden" : rectText(app->statusBarFrame()))
        << "\n";
    UIWindow* key = app->keyWindow();
    std::string chain;
    // Follows the presentations from the root upwards, as in "A > B(style=0)". Without a key
    // window the loop does not start and the line reads "root none".
    for (UIViewController* c = key ? key->rootViewController() : nullptr; c;
         c = c->presentedViewController())
    {
        chain += (chain.empty() ? "" : " > ") + c->className();
        if (c->presentingViewController())
        {
            chain += "(style=" + std::to_string((int)c->modalPresentationStyle()) +
                     (c->isTransitioning() ? ",animating" : "") + ")";
        }
    }
    out << "root " << (chain.empty() ? "none" : chain) << "\n";
    for (UIWindow* window : app->windowsInDrawingOrder())
    {
        // Windows without subviews are left out, but the key window is always printed, even when
        // empty.
        if (window != key && window->subviews().empty())
        {
            continue;
        }
        out << dumpView(window);
    }
    return out.str();
}

} // namespace host
