#ifndef UPDATER_MCPROGRESSBARVIEW_H
#define UPDATER_MCPROGRESSBARVIEW_H

#include "host/ui/UIImage.h"
#include "host/ui/UIImageView.h"
#include "host/ui/UIView.h"

#include <memory>

// The splash screen's progress bar: a background picture over the whole frame and a
// stretchable filling that grows from its caps' width (progress 0) by `availableWidth`
// (progress 1). The filling sits in the trough of the bar pictures: on a phone the pictures
// are drawn at twice the points (half their pixel width), on an iPad at their own size.
class MCProgressBarView : public host::UIView
{
public:
    static std::shared_ptr<MCProgressBarView>
    create(const host::CGRect& frame, const std::shared_ptr<host::UIImage>& backgroundImage,
           const std::shared_ptr<host::UIImage>& foregroundImage);

    using host::UIView::initWithFrame;
    // Builds the bar at progress 0.
    void initWithFrame(const host::CGRect& frame,
                       const std::shared_ptr<host::UIImage>& backgroundImage,
                       const std::shared_ptr<host::UIImage>& foregroundImage);

    // 0 to 1 (not clamped: the callers give nothing else); the filling's width is rounded to
    // whole points, halves away from zero.
    void setProgress(float progress);
    float progress() const { return m_progress; }

    double minimumForegroundWidth() const { return m_minimumForegroundWidth; }
    double availableWidth() const { return m_availableWidth; }
    host::UIImageView* backgroundImageView() const { return m_backgroundImageView.get(); }
    host::UIImageView* foregroundImageView() const { return m_foregroundImageView.get(); }

    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

private:
    std::shared_ptr<host::UIImageView> m_backgroundImageView;
    std::shared_ptr<host::UIImageView> m_foregroundImageView;
    double m_minimumForegroundWidth = 0;
    double m_availableWidth = 0;
    float m_progress = 0;
};

#endif
