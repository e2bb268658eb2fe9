/*
 * Builds and paints one table row. Creation makes a content view with a label inside it, and
 * setFrame keeps both fitted to the cell. Drawing reads the selection and separator state that the
 * setters store: the grey goes down first, so the separator stays visible on a selected row.
 */
#include "host/ui/UITableViewCell.h"

#include "host/ui/UILabel.h"
#include "host/ui/render/UIDrawContext.h"

namespace host {

namespace {

const double kTextInset = 15;

} // namespace

std::shared_ptr<UITableViewCell> UITableViewCell::create(UITableViewCellStyle style,
                                                         const std::string& reuseIdentifier)
{
    std::shared_ptr<UITableViewCell> cell = alloc<UITableViewCell>();
    cell->initWithStyle(style, reuseIdentifier);
    return cell;
}

UITableViewCell::UITableViewCell()
{
    setBackgroundColor(UIColor::whiteColor());
}

void UITableViewCell::initWithStyle(UITableViewCellStyle, const std::string& reuseIdentifier)
{
    m_reuseIdentifier = reuseIdentifier;
    m_contentView = UIView::create();
    m_textLabel = UILabel::create();
    m_textLabel->setFont(UIFont::systemFontOfSize(18));
    initWithFrame(CGRectMake(0, 0, 320, 44));
    addSubview(m_contentView);
    m_contentView->addSubview(m_textLabel);
    setFrame(CGRectMake(0, 0, 320, 44));
}

void UITableViewCell::setFrame(const CGRect& frame)
{
    UIView::setFrame(frame);
    // A frame set before initWithStyle has made the subviews changes only the cell itself. One
    // check covers both, as they are made together.
    if (m_contentView)
    {
        m_contentView->setFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
        // At a width of 320 the label starts at 15 and is 290 wide; a cell narrower than 30 gives
        // it zero width, not a negative one.
        m_textLabel->setFrame(CGRectMake(
            kTextInset, 0, std::max(0.0, frame.size.width - 2 * kTextInset), frame.size.height));
    }
}

void UITableViewCell::setSelected(bool selected, bool)
{
    m_selected = selected;
}

void UITableViewCell::drawContent(UIDrawContext& context)
{
    if (m_selected && m_selectionStyle != UITableViewCellSelectionStyleNone)
    {
        context.fillRect(bounds(), UIColor::rgb(217, 217, 217));
    }
    if (!m_separatorColor.isClear())
    {
        // One device pixel in points: at scale 2 the line is 0.5 high, and on a 44 point cell it
        // starts at 43.5.
        const double line = 1 / context.scale();
        const CGRect box = bounds();
        context.fillRect(CGRectMake(m_separatorInset, box.size.height - line,
                                    box.size.width - m_separatorInset, line),
                         m_separatorColor);
    }
}

std::string UITableViewCell::displayText() const
{
    return m_textLabel ? m_textLabel->text() : std::string();
}

} // namespace host
