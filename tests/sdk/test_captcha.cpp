// The captcha after wrong passwords: the codes it draws, how it compares the answer, its field
// and the code picture, and the login view it returns to.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXAccountLoginUIView.h"
#include "sdk/views/VXInputValidateCodeAfterWrongPassword.h"
#include "sdk/views/VXUITextField.h"
#include "sdk/views/VXValidateCodeUIView.h"

#include "sdk/core/VXLoginInfo.h"

#include "host/ui/UIKeyboardService.h"
#include "host/ui/UILabel.h"

#include <set>

namespace {

// The fixture puts a login view into the window, lets it hand over to a captcha and gives the
// tests the captcha. It holds the login view itself, so that view outlives its time outside the
// window and a test can check that it comes back unchanged.
class Captcha : public sdktest::SDKViewTest
{
protected:
    // The captcha as the login view hands over to it, in the window.
    VXInputValidateCodeAfterWrongPassword* open()
    {
        m_login = host::makeView<VXAccountLoginUIView>();
        root->view()->addSubview(m_login);
        m_login->txtUserName()->setText("player01");
        std::shared_ptr<VXInputValidateCodeAfterWrongPassword> captcha =
            host::makeView<VXInputValidateCodeAfterWrongPassword>();
        // The captcha is built before this notification goes out, and the views change places only
        // afterwards. The tests then expect previousUIView() to be the login view.
        m_login->postToNextView(VXAccountLoginUIView::kSendPreviousViewToValidateCodeNotification);
        m_login->handOverTo(captcha);
        frames(1);
        // The local shared_ptr ends here, so the caller gets a pointer it doesn't own. It must not
        // be used once the captcha has left the window.
        return captcha.get();
    }

    std::shared_ptr<VXAccountLoginUIView> m_login;
};

TEST_F(Captcha, CodesAreFourCharactersOfTheAlphabetWithoutLookAlikes)
{
    const std::string alphabet = VXValidateCodeUIView::kAlphabet;
    // 62 letters and digits less the six look-alikes tested below leave 56.
    EXPECT_EQ(alphabet.size(), 56u);
    std::set<char> seen;
    // 2000 codes make 8000 draws. With even chances, a given character stays away with a
    // probability of about (55/56)^8000, far too small to make the test flicker.
    for (int i = 0; i < 2000; ++i)
    {
        const std::string code = VXValidateCodeUIView::getRandomCode();
        ASSERT_EQ(code.size(), 4u);
        for (char c : code)
        {
            ASSERT_NE(alphabet.find(c), std::string::npos) << code;
            seen.insert(c);
        }
    }
    for (char lookAlike : std::string("IOlo01"))
    {
        EXPECT_EQ(seen.count(lookAlike), 0u) << lookAlike;
    }
    // The loop has shown that each drawn character belongs to the alphabet, so 56 different ones
    // also prove that the alphabet repeats none.
    EXPECT_EQ(seen.size(), 56u) << "every character of the alphabet comes up";
}

TEST_F(Captcha, TheRightCodeInAnyCaseReturnsToTheLoginViewAsItWas)
{
    // Any count but 0 would do: the reset after the right answer has to be visible.
    VXLoginInfo::getInstance()->setErrorCount(6);
    VXInputValidateCodeAfterWrongPassword* captcha = open();
    EXPECT_EQ(captcha->previousUIView(), m_login.get());
    EXPECT_EQ(m_login->superview(), nullptr);
    std::string code = captcha->vxValidateCodeUIView()->code();
    for (char& c : code)
    {
        // The cast matters because toupper is undefined for a negative char.
        c = (char)std::toupper((unsigned char)c);
    }
    typeInto(captcha->txtValidateCode(), code);
    // Return closes the keyboard, which would otherwise cover the submit button tapped next.
    pressReturn();
    tapText("提交");
    // The count is already reset before the views change, which takes the frames that follow.
    EXPECT_EQ(VXLoginInfo::getInstance()->errorCount(), 0);
    frames(2);
    EXPECT_EQ(m_login->superview(), root->view());
    EXPECT_EQ(find<VXInputValidateCodeAfterWrongPassword>(), nullptr) << "the captcha went";
    EXPECT_EQ(m_login->txtUserName()->text(), "player01");
}

TEST_F(Captcha, AWrongOrEmptyAnswerDrawsANewCodeAndEmptiesTheField)
{
    VXLoginInfo::getInstance()->setErrorCount(6);
    VXInputValidateCodeAfterWrongPassword* captcha = open();
    // no code holds a 0, so "0000" is always wrong
    for (const char* answer : {"", "0000"})
    {
        SCOPED_TRACE(answer);
        typeInto(captcha->txtValidateCode(), answer);
        // the submit button lies under the keyboard: a person closes it first, or the
        // code is wrong while the keyboard is still up
        captcha->submitValidateCode();
        EXPECT_TRUE(showsOverlay("验证码错误"));
        EXPECT_EQ(captcha->txtValidateCode()->text(), "");
        EXPECT_TRUE(captcha->txtValidateCode()->isFirstResponder()) << "the keyboard stays up";
        EXPECT_EQ(VXLoginInfo::getInstance()->errorCount(), 6);
        // The message must be gone before the next pass, or its check could be met by the overlay
        // of this one.
        ASSERT_TRUE(waitForNoOverlay());
    }
    EXPECT_EQ(m_login->superview(), nullptr) << "no way out but the right code";
}

TEST_F(Captcha, TheFieldTakesFourCharactersAndTheCodePictureChangesOnATap)
{
    VXInputValidateCodeAfterWrongPassword* captcha = open();
    typeInto(captcha->txtValidateCode(), "ab_de");
    EXPECT_EQ(captcha->txtValidateCode()->text(), "ab_d") << "any character, a fifth refused";
    std::set<std::string> codes = {captcha->vxValidateCodeUIView()->code()};
    // One new code may equal the old one by chance, so nine codes are collected and a single
    // difference among them is enough.
    for (int i = 0; i < 8; ++i)
    {
        tapView(captcha->vxValidateCodeUIView());
        codes.insert(captcha->vxValidateCodeUIView()->code());
    }
    EXPECT_GT(codes.size(), 1u) << "a tap draws a new code";
    EXPECT_EQ(captcha->txtValidateCode()->text(), "ab_d") << "and keeps what was typed";
    EXPECT_EQ(captcha->vxValidateCodeUIView()->vCodeLabel()->textColor(),
              host::UIColor::rgb(255, 102, 0));
}

} // namespace
