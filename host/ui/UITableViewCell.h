#ifndef HOST_UI_UITABLEVIEWCELL_H
#define HOST_UI_UITABLEVIEWCELL_H

#include <string>

#include "host/ui/UIView.h"

namespace host {

class UILabel;

// One row of a table: a content view over the whole cell and, in the default style, a text
// label inset from the left. A selected (or pressed) cell shows the platform's light grey.
class UITableViewCell : public UIView
{
public:
    static std::shared_ptr<UITableViewCell> create(UITableViewCellStyle style,
                                                   const std::string& reuseIdentifier);

    UITableViewCell();
    virtual void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier);

    const std::string& reuseIdentifier() const { return m_reuseIdentifier; }
    UIView* contentView() const { return m_contentView.get(); }
    UILabel* textLabel() const { return m_textLabel.get(); }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { setSelected(selected, false); }
    void setSelected(bool selected, bool animated);
    UITableViewCellSelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(UITableViewCellSelectionStyle style) { m_selectionStyle = style; }

    // The table's line along the cell's bottom, from the inset to the right edge.
    void setSeparator(const UIColor& color, double inset)
    {
        m_separatorColor = color;
        m_separatorInset = inset;
    }

    void setFrame(const CGRect& frame) override;
    void drawContent(UIDrawContext& context) override;
    std::string displayText() const override;

private:
    std::string m_reuseIdentifier;
    std::shared_ptr<UIView> m_contentView;
    std::shared_ptr<UILabel> m_textLabel;
    bool m_selected = false;
    UITableViewCellSelectionStyle m_selectionStyle = UITableViewCellSelectionStyleDefault;
    UIColor m_separatorColor = UIColor::clearColor();
    double m_separatorInset = 0;
};

} // namespace host

#endif
