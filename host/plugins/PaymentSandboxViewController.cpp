#include "host/plugins/PaymentSandboxViewController.h"

#include "host/device/UIScreen.h"
#include "host/plugins/PaymentOrderText.h"
#include "host/plugins/PaymentPluginSettings.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIEventLog.h"
#include "host/ui/UILabel.h"
#include "host/foundation/MainQueue.h"

#include <algorithm>
#include <map>

namespace host {

namespace {

constexpr double kMargin = 16;
constexpr double kLabelShare = 0.28;
constexpr double kFootnoteHeight = 22;
constexpr double kCornerRadius = 10;

UIColor textColour()
{
    return UIColor::rgb(51, 51, 51);
}

UIColor quietColour()
{
    return UIColor::rgb(136, 136, 136);
}

std::shared_ptr<UILabel> label(const CGRect& frame, const std::string& text, const UIFont& font,
                               const UIColor& colour, NSTextAlignment alignment)
{
    std::shared_ptr<UILabel> label = UILabel::create(frame);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(colour);
    label->setTextAlignment(alignment);
    label->setAdjustsFontSizeToFitWidth(true);
    return label;
}

} // namespace

std::shared_ptr<PaymentSandboxViewController>
PaymentSandboxViewController::create(const std::string& plugin, const std::string& title,
                                     const UIColor& colour, std::vector<Fact> facts,
                                     std::vector<Outcome> outcomes, const std::string& footnote,
                                     Choice choice)
{
    std::shared_ptr<PaymentSandboxViewController> controller =
        alloc<PaymentSandboxViewController>();
    controller->m_plugin = plugin;
    controller->m_title = title;
    controller->m_colour = colour;
    controller->m_facts = std::move(facts);
    controller->m_outcomes = std::move(outcomes);
    controller->m_footnote = footnote;
    controller->m_choice = std::move(choice);
    controller->init();
    // the plug-in's screen lies over its presenter, which stays visible, dimmed
    controller->setModalPresentationStyle(UIModalPresentationOverFullScreen);
    return controller;
}

std::vector<PaymentSandboxViewController::Fact>
PaymentSandboxViewController::factsOfOrder(const std::string& orderText, const OrderFields& names)
{
    const std::map<std::string, std::string> fields = PaymentOrderText::fields(orderText);
    auto field = [&](const char* key) {
        auto found = fields.find(key);
        return found == fields.end() ? std::string() : found->second;
    };
    if (field(names.goods).empty() && field(names.amount).empty())
    {
        return {{"订单", PaymentOrderText::shortened(orderText, 40)}};
    }
    const std::string amount = field(names.amount);
    return {
        {"商品", field(names.goods)},
        {"金额", "￥" + (names.amountInFen ? PaymentOrderText::yuanOfFen(amount) : amount)},
        {"订单号", field(names.orderNumber)},
    };
}

double PaymentSandboxViewController::panelHeight() const
{
    const int rows =
        std::max<int>(1, ((int)m_outcomes.size() + kButtonsPerRow - 1) / kButtonsPerRow);
    return kTitleHeight + kSpacing + m_facts.size() * kFactHeight + kSpacing +
           rows * (kButtonHeight + kSpacing) + (m_footnote.empty() ? 0 : kFootnoteHeight);
}

std::shared_ptr<UIButton> PaymentSandboxViewController::outcomeButton(const Outcome& outcome,
                                                                      const CGRect& frame,
                                                                      bool primary)
{
    std::shared_ptr<UIButton> button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(frame);
    button->setTitle(outcome.title, UIControlStateNormal);
    button->setTitleColor(primary ? UIColor::whiteColor() : textColour(), UIControlStateNormal);
    button->setTitleColor(primary ? UIColor::colorWithWhite(1, 0.4) : quietColour(),
                          UIControlStateHighlighted);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button->setBackgroundColor(primary ? m_colour : UIColor::rgb(242, 242, 242));
    button->layer()->setCornerRadius(5);
    if (!primary)
    {
        button->layer()->setBorderWidth(0.5);
        button->layer()->setBorderColor(UIColor::rgb(204, 204, 204));
    }
    std::weak_ptr<PaymentSandboxViewController> weak = retained<PaymentSandboxViewController>();
    const std::string value = outcome.value;
    button->addTarget(
        lifetimeToken(),
        [weak, value](UIControl*) {
            if (std::shared_ptr<PaymentSandboxViewController> sandbox = weak.lock())
            {
                sandbox->choose(value);
            }
        },
        UIControlEventTouchUpInside);
    return button;
}

void PaymentSandboxViewController::loadView()
{
    const CGRect screen = UIScreen::mainScreen()->interfaceBounds();
    std::shared_ptr<UIView> backdrop = UIView::create(screen);
    backdrop->setBackgroundColor(UIColor::colorWithWhite(0, 0.45));
    backdrop->setAutoresizingMask(UIViewAutoresizingFlexibleWidth |
                                  UIViewAutoresizingFlexibleHeight);

    const double width = std::min(kPanelWidth, screen.size.width - 2 * kMargin);
    const double height = std::min(panelHeight(), screen.size.height - 2 * kMargin);
    std::shared_ptr<UIView> panel = UIView::create(CGRectMake(
        (screen.size.width - width) / 2, (screen.size.height - height) / 2, width, height));
    panel->setBackgroundColor(UIColor::whiteColor());
    panel->layer()->setCornerRadius(kCornerRadius);
    panel->setClipsToBounds(true);
    backdrop->addSubview(panel);

    // the panel clips its subviews to a rectangle only: the bar rounds its own top corners
    // and a band of its colour squares off its bottom ones
    std::shared_ptr<UIView> band =
        UIView::create(CGRectMake(0, kTitleHeight / 2, width, kTitleHeight / 2));
    band->setBackgroundColor(m_colour);
    panel->addSubview(band);
    std::shared_ptr<UIView> titleBar = UIView::create(CGRectMake(0, 0, width, kTitleHeight));
    titleBar->setBackgroundColor(m_colour);
    titleBar->layer()->setCornerRadius(kCornerRadius);
    titleBar->addSubview(label(CGRectMake(kMargin, 0, width - 2 * kMargin, kTitleHeight), m_title,
                               UIFont::boldSystemFontOfSize(18), UIColor::whiteColor(),
                               NSTextAlignmentCenter));
    panel->addSubview(titleBar);

    double y = kTitleHeight + kSpacing;
    const double labelWidth = (width - 2 * kMargin) * kLabelShare;
    for (const Fact& fact : m_facts)
    {
        panel->addSubview(label(CGRectMake(kMargin, y, labelWidth, kFactHeight), fact.label,
                                UIFont::systemFontOfSize(15), quietColour(), NSTextAlignmentLeft));
        panel->addSubview(label(
            CGRectMake(kMargin + labelWidth, y, width - 2 * kMargin - labelWidth, kFactHeight),
            fact.value, UIFont::systemFontOfSize(15), textColour(), NSTextAlignmentLeft));
        y += kFactHeight;
    }
    y += kSpacing;

    const int count = (int)m_outcomes.size();
    for (int row = 0; row * kButtonsPerRow < count; ++row)
    {
        const int inRow = std::min(kButtonsPerRow, count - row * kButtonsPerRow);
        const double buttonWidth = (width - 2 * kMargin - (inRow - 1) * kSpacing) / inRow;
        for (int column = 0; column < inRow; ++column)
        {
            const int index = row * kButtonsPerRow + column;
            const CGRect frame = CGRectMake(kMargin + column * (buttonWidth + kSpacing), y,
                                            buttonWidth, kButtonHeight);
            panel->addSubview(outcomeButton(m_outcomes[index], frame, index == 0));
        }
        y += kButtonHeight + kSpacing;
    }
    if (!m_footnote.empty())
    {
        panel->addSubview(
            label(CGRectMake(kMargin, y - kSpacing / 2, width - 2 * kMargin, kFootnoteHeight),
                  m_footnote, UIFont::systemFontOfSize(12), quietColour(), NSTextAlignmentCenter));
    }
    setView(backdrop);
}

void PaymentSandboxViewController::viewDidAppear(bool animated)
{
    std::optional<std::string> scripted = PaymentPluginSettings::scriptedOutcome(m_plugin);
    if (!scripted || m_chosen)
    {
        return;
    }
    UIEventLog::write("plugin " + m_plugin + " scripted outcome " + *scripted);
    std::weak_ptr<PaymentSandboxViewController> weak = retained<PaymentSandboxViewController>();
    const std::string outcome = *scripted;
    MainQueue::shared()->async([weak, outcome] {
        if (std::shared_ptr<PaymentSandboxViewController> sandbox = weak.lock())
        {
            sandbox->choose(outcome);
        }
    });
}

bool PaymentSandboxViewController::presentOver(UIViewController* controller)
{
    if (!controller)
    {
        return false;
    }
    while (controller->presentedViewController())
    {
        controller = controller->presentedViewController();
    }
    controller->presentViewController(retained<PaymentSandboxViewController>(), true);
    return true;
}

void PaymentSandboxViewController::dismiss()
{
    if (presentingViewController())
    {
        dismissViewControllerAnimated(false);
    }
}

void PaymentSandboxViewController::choose(const std::string& outcome)
{
    if (m_chosen)
    {
        return;
    }
    m_chosen = true;
    // the plug-in may take the sandbox away inside its handler: keep it until the call is over
    std::shared_ptr<PaymentSandboxViewController> self = retained<PaymentSandboxViewController>();
    Choice choice = std::move(m_choice);
    if (choice)
    {
        choice(outcome);
    }
}

} // namespace host
