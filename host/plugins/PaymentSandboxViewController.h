#ifndef HOST_PLUGINS_PAYMENTSANDBOXVIEWCONTROLLER_H
#define HOST_PLUGINS_PAYMENTSANDBOXVIEWCONTROLLER_H

#include "host/ui/UIColor.h"
#include "host/ui/UIViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class UIButton;
class UILabel;

// The screen a payment plug-in stands in with on this platform, where the wallets and the
// bank's plug-in do not exist: a small panel in the plug-in's colour over a dimmed copy of
// whatever presented it, telling what would be paid (the plug-in's facts, as label and value
// lines) and offering one button per outcome the plug-in can report. The player's tap, or the
// outcome that the settings script for the plug-in (PaymentPluginSettings), reaches the
// plug-in once; the plug-in then takes the sandbox away itself. The sandbox keeps whatever
// orientation the interface has (the bank's plug-in shows under a portrait host).
class PaymentSandboxViewController : public UIViewController
{
public:
    struct Fact
    {
        std::string label;
        std::string value;
    };
    struct Outcome
    {
        // The button's title.
        std::string title;
        // What the plug-in hears.
        std::string value;
    };
    using Choice = std::function<void(const std::string& outcome)>;
    // The names a service gives the fields of its order text that the sandbox shows.
    struct OrderFields
    {
        const char* goods;
        const char* amount;
        const char* orderNumber;
        // the amount is in fen (shown as yuan), else in yuan already
        bool amountInFen;
    };

    // Points of the panel's parts.
    static constexpr double kPanelWidth = 440;
    static constexpr double kTitleHeight = 44;
    static constexpr double kFactHeight = 26;
    static constexpr double kButtonHeight = 38;
    static constexpr double kSpacing = 12;
    static constexpr int kButtonsPerRow = 3;

    // `plugin` names it in the log and the scripted outcome's key; a footnote may be empty.
    static std::shared_ptr<PaymentSandboxViewController>
    create(const std::string& plugin, const std::string& title, const UIColor& colour,
           std::vector<Fact> facts, std::vector<Outcome> outcomes, const std::string& footnote,
           Choice choice);

    // The goods, the amount and the order number of a signed order text; the text itself,
    // shortened, when it names neither goods nor amount.
    static std::vector<Fact> factsOfOrder(const std::string& orderText, const OrderFields& names);

    void loadView() override;
    void viewDidAppear(bool animated) override;
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override
    {
        return UIInterfaceOrientationMaskAll;
    }
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) const override
    {
        return true;
    }

    // Shows the sandbox, animated, over the controller or what it presents on top; false when
    // there is no controller to show it from.
    bool presentOver(UIViewController* controller);
    // Takes it away at once (the plug-in does so before it reports).
    void dismiss();

    // The outcome goes to the plug-in, the first time only.
    void choose(const std::string& outcome);
    bool hasChosen() const { return m_chosen; }

    const std::string& plugin() const { return m_plugin; }
    const std::vector<Fact>& facts() const { return m_facts; }
    const std::vector<Outcome>& outcomes() const { return m_outcomes; }
    const std::string& footnote() const { return m_footnote; }

private:
    double panelHeight() const;
    std::shared_ptr<UIButton> outcomeButton(const Outcome& outcome, const CGRect& frame,
                                            bool primary);

    std::string m_plugin;
    std::string m_title;
    UIColor m_colour;
    std::vector<Fact> m_facts;
    std::vector<Outcome> m_outcomes;
    std::string m_footnote;
    Choice m_choice;
    bool m_chosen = false;
};

} // namespace host

#endif
