// The service agreement: the text of the SDK bundle shown in place of the form that opened it,
// and the way back to that same form.
#include "sdk/support/SDKViewTestSupport.h"

#include "sdk/views/VXServiceRuleUIView.h"
#include "sdk/views/VXUITextField.h"

#include "common/Files.h"

#include "host/foundation/NSBundle.h"
#include "host/ui/UIKeyboardService.h"
#include "host/ui/UITextView.h"

namespace {

// Opens the agreement from a fixture form, checks that it takes the form's place and shows the
// bundle's text, and returns to the form. The test holds the form strongly and the agreement
// weakly, so it can see that the same form comes back and that the agreement is released. The
// second test points the main bundle at an empty folder to cover a missing text.
class ServiceAgreement : public sdktest::SDKViewTest
{};

TEST_F(ServiceAgreement, TheAgreementTakesTheFormsPlaceAndReturnsToIt)
{
    std::shared_ptr<sdktest::FixtureForm> form = host::makeView<sdktest::FixtureForm>();
    root->view()->addSubview(form);
    typeInto(form->field(), "1234");
    std::weak_ptr<VXServiceRuleUIView> agreement = VXServiceRuleUIView::openFrom(form.get());
    frames(2);
    ASSERT_FALSE(agreement.expired());
    // The form is taken out of the window but stays alive, since the test holds it; the agreement
    // refers back to this same object.
    EXPECT_EQ(form->superview(), nullptr);
    EXPECT_EQ(agreement.lock()->previousUIView(), form.get());

    const std::string text = agreement.lock()->ruleText()->text();
    EXPECT_EQ(text, gctest::readFile(GC_SOURCE_DIR "/sample/vxsdk.bundle/ruleContent.txt"));
    EXPECT_NE(text.find("\n\n一、定义\n"), std::string::npos)
        << "line breaks as the file holds them";
    EXPECT_FALSE(agreement.lock()->ruleText()->isEditable());
    // a tap on the text shows no keyboard, a drag scrolls it
    tapView(agreement.lock()->ruleText());
    EXPECT_FALSE(host::UIKeyboardService::shared()->isVisible());
    const host::CGRect area = agreement.lock()->ruleText()->frameInWindow();
    // The drag starts in the middle, 10 points above the lower edge, and moves 80 points up, which
    // pushes the text up and makes the offset positive.
    drag(area.origin.x + area.size.width / 2, area.origin.y + area.size.height - 10, -80);
    EXPECT_GT(agreement.lock()->ruleText()->contentOffset().y, 0);

    // The way back is the first subview of the scroll view, so another view inserted before it
    // would receive this tap.
    tapView(agreement.lock()->scrollView()->subviews().front().get());
    frames(2);
    EXPECT_EQ(form->superview(), root->view());
    // What was typed survives because the same form is put back and not a new one.
    EXPECT_EQ(form->field()->text(), "1234");
    EXPECT_TRUE(agreement.expired()) << "the agreement goes once it has returned";
}

TEST_F(ServiceAgreement, AMissingTextLeavesTheAreaEmptyAndTheWayBack)
{
    gctest::ScratchFolder package("empty-package");
    host::NSBundle::setMainBundlePath(package.path());
    std::shared_ptr<sdktest::FixtureForm> form = host::makeView<sdktest::FixtureForm>();
    root->view()->addSubview(form);
    std::weak_ptr<VXServiceRuleUIView> agreement = VXServiceRuleUIView::openFrom(form.get());
    ASSERT_FALSE(agreement.expired());
    EXPECT_EQ(agreement.lock()->ruleText()->text(), "");
    // Called directly, without a tap: the way back has to work with no text loaded.
    agreement.lock()->backToPreviousView();
    frames(2);
    EXPECT_EQ(form->superview(), root->view());

    // a file that is not UTF-8 reads as none
    gctest::writeFile(package.folder("vxsdk.bundle") + "/ruleContent.txt",
                      std::string("\xff\xfe\x00b", 4));
    // The byte 0xFF occurs nowhere in valid UTF-8, so the file exists but cannot be decoded and is
    // treated like a missing one.
    EXPECT_EQ(VXServiceRuleUIView::ruleContent(), "");
}

} // namespace
