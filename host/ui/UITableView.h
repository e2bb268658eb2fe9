#ifndef HOST_UI_UITABLEVIEW_H
#define HOST_UI_UITABLEVIEW_H

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/ui/UIScrollView.h"
#include "host/ui/UITableViewCell.h"

namespace host {

class UITableView;

class UITableViewDataSource
{
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(UITableView* table) { return 1; }
    virtual int tableViewNumberOfRowsInSection(UITableView* table, int section) = 0;
    virtual std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView* table,
                                                                            NSIndexPath path) = 0;
};

class UITableViewDelegate
{
public:
    virtual ~UITableViewDelegate() = default;
    virtual void tableViewDidSelectRowAtIndexPath(UITableView* table, NSIndexPath path) {}
};

// A plain list of rows of one height (44 by default) with separators; it scrolls when its
// rows are taller than itself. A tap that no control in a cell takes selects the row and tells
// the delegate. Data source and delegate are not owned.
class UITableView : public UIScrollView
{
public:
    static std::shared_ptr<UITableView> create(const CGRect& frame,
                                               UITableViewStyle style = UITableViewStylePlain);

    UITableView();

    void setDataSource(std::weak_ptr<UITableViewDataSource> source)
    {
        m_dataSource = std::move(source);
    }
    void setDelegate(std::weak_ptr<UITableViewDelegate> delegate)
    {
        m_delegate = std::move(delegate);
    }
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height > 0 ? height : 44; }
    UIColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const UIColor& color) { m_separatorColor = color; }

    // Asks the data source again for every row.
    void reloadData();
    // A cell given back by the last reload with this identifier, for the data source to fill.
    std::shared_ptr<UITableViewCell>
    dequeueReusableCellWithIdentifier(const std::string& identifier);
    UITableViewCell* cellForRowAtIndexPath(NSIndexPath path) const;
    int numberOfRows() const { return (int)m_cells.size(); }
    std::optional<NSIndexPath> indexPathForSelectedRow() const { return m_selected; }
    void selectRowAtIndexPath(NSIndexPath path);
    void deselectRowAtIndexPath(NSIndexPath path, bool animated);

    void handleTap(const CGPoint& point) override;
    void setFrame(const CGRect& frame) override;
    void describe(std::vector<std::pair<std::string, std::string>>* facts) const override;

private:
    void placeCells();

    std::weak_ptr<UITableViewDataSource> m_dataSource;
    std::weak_ptr<UITableViewDelegate> m_delegate;
    double m_rowHeight = 44;
    UIColor m_separatorColor = UIColor::rgb(200, 199, 204);
    std::vector<std::shared_ptr<UITableViewCell>> m_cells;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> m_reusable;
    std::optional<NSIndexPath> m_selected;
};

} // namespace host

#endif
