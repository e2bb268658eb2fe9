// The splash screen's progress bar: where its filling sits and how it grows, on a phone and on
// an iPad, with the bar pictures of any width.
#include "updater/MCProgressBarView.h"

#include "host/device/UIDevice.h"
#include "host/ui/UIImage.h"

#include <gtest/gtest.h>

namespace {

using host::CGRectMake;

// A picture of the width, 12 high, with the filling's caps.
std::shared_ptr<host::UIImage> filling(double width)
{
    return host::UIImage::imageWithColor(host::UIColor::rgb(255, 170, 40), host::CGSize{width, 12},
                                         1)
        ->resizableImageWithCapInsets(host::UIEdgeInsets::make(0, 10, 0, 10));
}

std::shared_ptr<host::UIImage> ground()
{
    return host::UIImage::imageWithColor(host::UIColor::rgb(20, 20, 40), host::CGSize{640, 34}, 1);
}

class ProgressBarTest : public ::testing::Test
{
protected:
    void TearDown() override { host::UIDevice::currentDevice()->resetToMachineValues(); }
    void onA(host::UIDevice::UserInterfaceIdiom idiom)
    {
        host::UIDevice::currentDevice()->setUserInterfaceIdiom(idiom);
    }
};

TEST_F(ProgressBarTest, OnAPhoneTheFillingIsHalfThePictureAndReachesTheTroughsEnd)
{
    onA(host::UIDevice::kIdiomPhone);
    std::shared_ptr<MCProgressBarView> bar =
        MCProgressBarView::create(CGRectMake(0, 0, 376, 20), ground(), filling(700));
    EXPECT_EQ(CGRectMake(0, 0, 376, 20), bar->backgroundImageView()->frame());
    EXPECT_EQ(20, bar->minimumForegroundWidth());
    EXPECT_EQ(365, bar->availableWidth());
    EXPECT_EQ(CGRectMake(15, 7, 20, 6), bar->foregroundImageView()->frame())
        << "progress 0 shows the caps alone";
    bar->setProgress(0.5f);
    // 20 + 0.5 x 365 = 202.5, rounded away from zero
    EXPECT_EQ(CGRectMake(15, 7, 203, 6), bar->foregroundImageView()->frame());
    EXPECT_EQ(0.5f, bar->progress());
}

TEST_F(ProgressBarTest, OnAnIPadTheFillingIsThePictureItself)
{
    onA(host::UIDevice::kIdiomPad);
    std::shared_ptr<MCProgressBarView> bar =
        MCProgressBarView::create(CGRectMake(0, 0, 672, 36), ground(), filling(622));
    EXPECT_EQ(602, bar->availableWidth());
    bar->setProgress(1);
    EXPECT_EQ(CGRectMake(25, 12, 622, 12), bar->foregroundImageView()->frame())
        << "as far from the end as from the start";
}

TEST_F(ProgressBarTest, ADeviceThatCannotTellItsKindIsAPhone)
{
    onA(host::UIDevice::kIdiomUnspecified);
    std::shared_ptr<MCProgressBarView> bar =
        MCProgressBarView::create(CGRectMake(0, 0, 376, 20), ground(), filling(622));
    bar->setProgress(1);
    // the sample's pictures: the filling ends 15 points before the bar's end, as it starts 15 in
    EXPECT_EQ(CGRectMake(15, 7, 346, 6), bar->foregroundImageView()->frame());
}

TEST_F(ProgressBarTest, WithoutPicturesTheFillingHasNoCaps)
{
    onA(host::UIDevice::kIdiomPhone);
    std::shared_ptr<MCProgressBarView> bar =
        MCProgressBarView::create(CGRectMake(0, 0, 376, 20), nullptr, nullptr);
    EXPECT_EQ(0, bar->minimumForegroundWidth());
    EXPECT_EQ(35, bar->availableWidth());
    bar->setProgress(0.5f);
    EXPECT_EQ(18, bar->foregroundImageView()->frame().size.width) << "17.5 rounds away from zero";
}

} // namespace
