// What the views look like: pixels read back from the headless GL.
#include <gtest/gtest.h>

#include "host/support/UITestSupport.h"
#include "host/ui/UILabel.h"
#include "host/ui/UIView.h"
#include "host/ui/UIViewController.h"
#include "host/ui/UIWindow.h"

using namespace host;

namespace {

class Drawing : public uitest::UIKitTest {};

TEST_F(Drawing, SmokeSavesAFrame)
{
    root->view()->setBackgroundColor(UIColor::rgb(244, 245, 247));
    std::shared_ptr<UIView> box = UIView::create(CGRectMake(20, 20, 100, 50));
    box->setBackgroundColor(UIColor::rgb(58, 140, 225));
    box->layer()->setCornerRadius(6);
    root->view()->addSubview(box);
    std::shared_ptr<UILabel> label = UILabel::create(CGRectMake(20, 100, 300, 40));
    label->setText("登 录 Login 你好");
    label->setFont(UIFont::systemFontOfSize(20));
    root->view()->addSubview(label);
    frames(2);
    saveFrame("/tmp/hostui_smoke.png");
    EXPECT_TRUE(pixelAt(70, 45).near(58, 140, 225));
    EXPECT_TRUE(pixelAt(200, 10).near(244, 245, 247));
}

} // namespace
