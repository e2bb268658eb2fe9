/*
 * Shows progress by resizing a foreground image view laid over a background one. Setup derives the
 * narrowest filling and the width it can still gain from the foreground image and the device kind;
 * each progress change turns those two numbers into a new frame width.
 */
#include "updater/MCProgressBarView.h"

#include "host/device/UIDevice.h"

#include <cmath>
#include <cstdio>

namespace {

bool isPad()
{
    return host::UIDevice::currentDevice()->userInterfaceIdiom() == host::UIDevice::kIdiomPad;
}

} // namespace

std::shared_ptr<MCProgressBarView>
MCProgressBarView::create(const host::CGRect& frame,
                          const std::shared_ptr<host::UIImage>& backgroundImage,
                          const std::shared_ptr<host::UIImage>& foregroundImage)
{
    std::shared_ptr<MCProgressBarView> bar = host::alloc<MCProgressBarView>();
    bar->initWithFrame(frame, backgroundImage, foregroundImage);
    return bar;
}

void MCProgressBarView::initWithFrame(const host::CGRect& frame,
                                      const std::shared_ptr<host::UIImage>& backgroundImage,
                                      const std::shared_ptr<host::UIImage>& foregroundImage)
{
    host::UIView::initWithFrame(frame);
    m_backgroundImageView =
        host::UIImageView::create(host::CGRectMake(0, 0, frame.size.width, frame.size.height));
    m_backgroundImageView->setImage(backgroundImage);
    addSubview(m_backgroundImageView);

    const host::UIEdgeInsets caps =
        foregroundImage ? foregroundImage->capInsets() : host::UIEdgeInsets();
    // The caps are the image's unstretched ends, so at progress 0 the filling is still wide enough
    // to show both.
    m_minimumForegroundWidth = caps.left + caps.right;
    const double imageWidth = foregroundImage ? foregroundImage->size().width : 0;
    host::CGRect filling;
    if (isPad())
    {
        filling = host::CGRectMake(25, 12, imageWidth, 12);
        // Caps plus this give exactly the image's width at progress 1.
        m_availableWidth = imageWidth - m_minimumForegroundWidth;
    }
    else
    {
        // The phone's pictures are twice its points; the 35 points reach the trough's end.
        filling = host::CGRectMake(15, 7, imageWidth / 2, 6);
        m_availableWidth = imageWidth / 2 - m_minimumForegroundWidth + 35;
    }
    m_foregroundImageView = host::UIImageView::create(filling);
    m_foregroundImageView->setImage(foregroundImage);
    addSubview(m_foregroundImageView);
    // Must come last: it reads the foreground view and both widths set above.
    setProgress(0);
}

void MCProgressBarView::setProgress(float progress)
{
    m_progress = progress;
    host::CGRect filling = m_foregroundImageView->frame();
    // Progress is a fraction from 0 to 1 and is not clamped here. On a phone, an image 400 wide
    // with caps of 10 and 10 has 200 - 20 + 35 = 215 available, so 0 gives 20, 0.5 gives 127.5
    // rounded to 128, and 1 gives 235.
    filling.size.width = std::round(m_minimumForegroundWidth + progress * m_availableWidth);
    m_foregroundImageView->setFrame(filling);
}

void MCProgressBarView::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    host::UIView::describe(facts);
    char progress[32];
    // Four significant digits: a third reads 0.3333.
    std::snprintf(progress, sizeof(progress), "%.4g", m_progress);
    facts->emplace_back("progress", progress);
}
