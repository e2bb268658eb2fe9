// The prepaid card form against the loopback payment service: the preselected face value and
// the one chosen, the fields' limits, the input check, the request with its enciphered card
// data, the service's answers, the form moving above the keyboard, and card data that never
// reach the log.
#include "sdk/support/PaymentViewTestSupport.h"

#include "sdk/pay/VXPayViewController.h"
#include "sdk/pay/VXSelectPayTypeUIView.h"
#include "sdk/pay/VXShenzhoufuPayUIView.h"

#include "sdk/views/VXRadioButton.h"
#include "sdk/views/VXUITextField.h"

#include "sdk/core/vxsdk.h"

#include "host/ui/UIAlertView.h"
#include "host/ui/UIButton.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UILabel.h"

using Reply = loopback::AccountService::Reply;

namespace {

// The two values differ in digits and length, so fields swapped on their way to the service would
// show. Both stay under the fields' limit of 30.
constexpr const char* kCardNumber = "12345678901234567";
constexpr const char* kCardPassword = "987654321098765432";

// A test opens the form with openCardForm(), types with fillCard(), sends with pay() and reads
// with lastCardInfo() what reached the loopback service. fillCard() ends by closing the keyboard,
// so that pay() finds the form back in place.
class CardPayment : public sdktest::PaymentViewTest
{
protected:
    // The price is in hundredths of a yuan, as text: "1999" is 19.99 yuan. The result is null if
    // the payment or the form didn't open, so callers assert on it first.
    VXShenzhoufuPayUIView* openCardForm(const std::string& price = "1999")
    {
        if (!openPayment(price))
        {
            return nullptr;
        }
        tapText("| 充值卡");
        // Waiting for the old view to go as well keeps later taps and searches by text from
        // meeting the view that is leaving.
        runUntil([&] { return find<VXShenzhoufuPayUIView>() && !find<VXSelectPayTypeUIView>(); });
        return find<VXShenzhoufuPayUIView>();
    }
    void fillCard(VXShenzhoufuPayUIView* form, const std::string& number,
                  const std::string& password)
    {
        typeInto(form->cardAccount(), number);
        typeInto(form->cardPassword(), password);
        pressReturn();
    }
    // Taps the pay button and waits for the request's answer to be handled.
    void pay()
    {
        // The service keeps earlier requests, so the wait is for one more than before the tap. On
        // a second payment from the same form, before is 1 and the wait ends at 2.
        const size_t before = service.requests("/pay/sign/szf").size();
        tapText("立即支付");
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(runUntil([&] { return service.requests("/pay/sign/szf").size() > before; }));
        ASSERT_TRUE(waitForNoOverlay());
    }
    VXRadioButton* priceButton(VXShenzhoufuPayUIView* form, int value)
    {
        for (const std::shared_ptr<VXRadioButton>& button : form->priceButtons())
        {
            // A button's index is its face value in yuan, not its position in the row. A value
            // without a button gives null.
            if ((int)button->index() == value)
            {
                return button.get();
            }
        }
        return nullptr;
    }
    // The card data the service received, in clear.
    std::string lastCardInfo()
    {
        const auto requests = service.requests("/pay/sign/szf");
        // Only the latest request counts, and an empty string means that none was sent.
        return requests.empty() ? "" : service.cardInfoInClear(requests.back().json);
    }
};

TEST_F(CardPayment, TheFaceValueThatCoversTheOrderIsChosenAndSent)
{
    // 1000 is exactly 10 yuan, 19.99 yuan is rounded up to the 20 card, and 300.01 yuan still gets
    // the 300 card.
    for (const auto& c :
         {std::make_pair("1000", 10), std::make_pair("1999", 20), std::make_pair("30001", 300)})
    {
        SCOPED_TRACE(c.first);
        VXShenzhoufuPayUIView* form = openCardForm(c.first);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->cardPrice(), c.second);
        EXPECT_EQ(form->cardType(), 0);
        EXPECT_EQ(form->payCountLabel()->text(), "支付金额：￥" + std::to_string(c.second) + "元");
        for (const std::shared_ptr<VXRadioButton>& button : form->priceButtons())
        {
            // Comparing the state of each button, not just the chosen one, shows that exactly the
            // matching button is on.
            EXPECT_EQ(button->isOn(), (int)button->index() == c.second) << button->index();
        }
        fillCard(form, kCardNumber, kCardPassword);
        pay();
        // The order amount travels in hundredths and the face value in yuan, as in
        // "1999|20|number|password".
        EXPECT_EQ(lastCardInfo(), c.first + std::string("|") + std::to_string(c.second) + "|" +
                                      kCardNumber + "|" + kCardPassword);
        // The payment has to be closed before the next pass opens another with its own price.
        EXPECT_TRUE(runUntil([&] { return paymentClosed(); }));
    }
}

TEST_F(CardPayment, ChoosingAFaceValueRewritesTheAmountLineAndIsSent)
{
    VXShenzhoufuPayUIView* form = openCardForm("1000");
    ASSERT_NE(form, nullptr);
    const auto& built = form->payCountLabel()->attributedText();
    ASSERT_TRUE(built.has_value());
    // The five characters of "支付金额：" take positions 0 to 4, so position 5 is the ￥ sign where the
    // emphasis begins. The colon at 4 keeps the label's own colour.
    EXPECT_DOUBLE_EQ(built->fontAt(5)->pointSize, 18) << "the amount as built";
    EXPECT_EQ(*built->colorAt(5), host::UIColor::rgb(255, 102, 0));
    EXPECT_FALSE(built->colorAt(4).has_value());

    // An order of 10 yuan preselects the 10 card, so 100 is a real change.
    tapView(priceButton(form, 100));
    EXPECT_EQ(form->cardPrice(), 100);
    EXPECT_EQ(form->payCountLabel()->text(), "支付金额：￥100元");
    // The text is asked for again because the choice has replaced the one that built was taken
    // from.
    EXPECT_DOUBLE_EQ(form->payCountLabel()->attributedText()->fontAt(5)->pointSize, 20)
        << "after a choice";
    EXPECT_TRUE(priceButton(form, 100)->isOn());
    EXPECT_FALSE(priceButton(form, 10)->isOn());
    EXPECT_EQ(priceButton(form, 100)->button()->currentTitle(), "100元");

    fillCard(form, kCardNumber, kCardPassword);
    pay();
    EXPECT_EQ(lastCardInfo(), std::string("1000|100|") + kCardNumber + "|" + kCardPassword);
    // The service's own record of the order must agree with the choice too, not only the
    // deciphered text.
    EXPECT_EQ(service.payments().orders().back().cardPrice, 100);
}

TEST_F(CardPayment, TheCardFieldsTakeAnyCharacterUpToThirty)
{
    VXShenzhoufuPayUIView* form = openCardForm();
    ASSERT_NE(form, nullptr);
    // A run of sevens is easy to find again in the log, which the end of this test searches.
    const std::string thirty(30, '7');
    for (VXUITextField* field : {form->cardAccount(), form->cardPassword()})
    {
        SCOPED_TRACE(field->placeholder());
        // 28 sevens and two other characters fill the field to exactly 30.
        typeInto(field, thirty.substr(0, 28) + "a-");
        EXPECT_EQ(field->text(), thirty.substr(0, 28) + "a-") << "no set of allowed characters";
        typeInto(field, "9");
        EXPECT_EQ(field->text().size(), 30u) << "a 31st character is refused";
        // One deletion leaves 29, so the two pasted characters would make 31. They are refused
        // together and not cut to the one that fits. The single "z" afterwards goes in, so it's
        // the length that was refused and not pasting as such.
        host::UIKeyboardService::shared()->deleteBackward();
        host::UIKeyboardService::shared()->paste("xy");
        EXPECT_EQ(field->text().size(), 29u) << "a paste past 30 is refused whole";
        host::UIKeyboardService::shared()->paste("z");
        EXPECT_EQ(field->text().size(), 30u);
    }
    pressReturn();
    // This shows that refusals are logged at all, without which the search below would prove
    // little. The line names the field by its placeholder, not by its content.
    EXPECT_TRUE(logged("refused a change in VXUITextField \"请输入充值卡序列号\""));
    for (const std::string& line : uiLines)
    {
        EXPECT_EQ(line.find("777"), std::string::npos) << "card data in the log: " << line;
    }
}

TEST_F(CardPayment, ABlankNumberOrPasswordIsSaidForASecondAndNothingIsSent)
{
    VXShenzhoufuPayUIView* form = openCardForm();
    ASSERT_NE(form, nullptr);
    // Blanks are not an empty field, so the check has to look past them. The password is valid
    // here, which leaves the number as the only possible complaint.
    typeInto(form->cardAccount(), "   ");
    typeInto(form->cardPassword(), kCardPassword);
    pressReturn();
    tapText("立即支付");
    EXPECT_TRUE(showsOverlay("请输入充值卡序列号"));
    // Half a second more than the message lasts, so a slightly late removal doesn't fail the test.
    seconds(1.5);
    EXPECT_FALSE(showsOverlay("请输入充值卡序列号")) << "gone after one second";

    // setText() goes past the keyboard, so it stays closed and the pay button can be tapped at
    // once.
    form->cardAccount()->setText(kCardNumber);
    // A tab counts as blank as well. The number is now good, so the check reaches the password.
    form->cardPassword()->setText(" \t");
    tapText("立即支付");
    EXPECT_TRUE(showsOverlay("请输入充值卡密码"));
    EXPECT_TRUE(waitForNoOverlay());
    EXPECT_TRUE(service.requests("/pay/sign/szf").empty());
}

TEST_F(CardPayment, TheServicesAnswersCloseThePaymentOrKeepWhatWasTyped)
{
    // A null message stands for an error text that isn't fixed and only has to be there. The
    // accepted case never reads its message, since its branch ends the pass before that.
    struct Case
    {
        const char* what;
        Reply reply;
        bool closes;
        const char* message; // "(none)": an alert without a message
    };
    Reply noJSON = Reply::withStatus("");
    noJSON.rawBody = "busy";
    const Case cases[] = {
        {"refused", Reply::withStatus("VXZFQM_004", "充值卡序列号或密码错误"), false,
         "充值卡序列号或密码错误"},
        {"no JSON", noJSON, false, "(none)"},
        {"transport", Reply::dropped(), false, nullptr},
        {"accepted", Reply::withStatus("VXZFQM_000", "充值卡订单已提交"), true, ""},
    };
    // The form is opened and filled once for all the cases, so each new attempt depends on the
    // failure before it having kept the text. The accepted case must stay last, because it closes
    // the form and leaves this pointer unusable.
    VXShenzhoufuPayUIView* form = openCardForm();
    ASSERT_NE(form, nullptr);
    fillCard(form, kCardNumber, kCardPassword);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The answer has to be set before pay() sends the request it is meant for.
        service.answerNext("/pay/sign/szf", c.reply);
        pay();
        if (c.closes)
        {
            EXPECT_TRUE(runUntil([&] { return paymentClosed(); }));
            // An alert that came late would be missed without this wait.
            settle();
            EXPECT_EQ(host::UIAlertView::topAlert(), nullptr)
                << "an accepted card closes without a word";
            continue;
        }
        host::UIAlertView* alert = waitForAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), "");
        if (c.message)
        {
            // value_or() keeps a missing message apart from an empty one, which would fail the "no
            // JSON" case.
            EXPECT_EQ(alert->message().value_or("(none)"), c.message);
        }
        else
        {
            EXPECT_FALSE(alert->message().value_or("").empty()) << "the error's description";
        }
        dismissAlert();
        // Comparing pointers shows that it is the same form and not one built anew.
        EXPECT_EQ(find<VXShenzhoufuPayUIView>(), form) << "the form stays";
        EXPECT_EQ(form->cardAccount()->text(), kCardNumber) << "with what was typed";
        EXPECT_EQ(form->cardPassword()->text(), kCardPassword);
    }
}

TEST_F(CardPayment, TheFormMovesSoThatThePasswordFieldStaysAboveTheKeyboard)
{
    VXShenzhoufuPayUIView* form = openCardForm();
    ASSERT_NE(form, nullptr);
    typeInto(form->cardAccount(), "1");
    // Both conditions are needed: before the movement starts nothing is animating, and during it
    // the origin is already negative.
    ASSERT_TRUE(runUntil([&] { return !form->isAnimating() && form->frame().origin.y < 0; }));
    // 568 x 320 points, a keyboard of 162, the status bar hidden: the password field's bottom
    // (0.73 H) minus the keyboard's top
    const double bottom =
        form->cardPassword()->frame().origin.y + form->cardPassword()->frame().size.height;
    // With a height of 320 the field ends at 0.73 x 320 = 233.6 and the keyboard begins at 158, so
    // the form moves up by 75.6 points.
    EXPECT_NEAR(form->frame().origin.y, -(bottom - (320 - 162)), 1e-6);
    EXPECT_DOUBLE_EQ(form->frame().origin.x, 0);
    // The form is moved and not made smaller.
    EXPECT_DOUBLE_EQ(form->frame().size.height, 320);
    // The offset follows the password field even while the number is being typed, so going from
    // one field to the other moves nothing.
    typeInto(form->cardPassword(), "2");
    EXPECT_NEAR(form->frame().origin.y, -(bottom - (320 - 162)), 1e-6)
        << "the same for either field";
    pressReturn();
    EXPECT_TRUE(runUntil([&] { return form->frame().origin.y == 0 && !form->isAnimating(); }))
        << "back once the keyboard has gone";
}

TEST_F(CardPayment, OnATabletTheLinkMovesRightAndTheFieldsGrow)
{
    // The device is chosen before the form opens, so that the form is laid out for it.
    useDevice("pad");
    VXShenzhoufuPayUIView* form = openCardForm();
    ASSERT_NE(form, nullptr);
    EXPECT_DOUBLE_EQ(form->cardAccount()->font().pointSize, 20);
    // The text belongs to a view inside the link, so the parent is the one to measure. It starts
    // at 819.2 and is 153.6 wide, which leaves 51.2 points free on the right of a 1024 point
    // screen.
    host::UIView* link = viewWithText("其他支付方式")->superview();
    EXPECT_NEAR(link->frame().origin.x, 0.8 * 1024, 1e-3);
    EXPECT_NEAR(link->frame().size.width, 0.15 * 1024, 1e-3);
}

} // namespace
