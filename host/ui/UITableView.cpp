/*
 * Keeps one cell per row, all created at reload, with a cell's index in the vector being its row
 * number. reloadData() moves the old cells into a pool, asks the data source for each row, during
 * which it may dequeue from that pool, and then lays the cells out. Placing them also sets the
 * content size, which is what lets the inherited scrolling work. A tap is turned into a row by its
 * height, selected, and reported to the delegate.
 */
#include "host/ui/UITableView.h"

#include <cmath>

#include "host/ui/render/UIDrawContext.h"

namespace host {

namespace {

const double kSeparatorInset = 15;

} // namespace

std::shared_ptr<UITableView> UITableView::create(const CGRect& frame, UITableViewStyle)
{
    return makeView<UITableView>(frame);
}

UITableView::UITableView()
{
    setBackgroundColor(UIColor::whiteColor());
}

void UITableView::reloadData()
{
    for (const std::shared_ptr<UITableViewCell>& cell : m_cells)
    {
        cell->removeFromSuperview();
        // Cleared before pooling so that a reused cell does not come back looking selected in
        // another row.
        cell->setSelected(false);
        m_reusable[cell->reuseIdentifier()].push_back(cell);
    }
    m_cells.clear();
    m_selected.reset();
    std::shared_ptr<UITableViewDataSource> source = m_dataSource.lock();
    if (source)
    {
        // the kit's one table has one section
        int rows = source->numberOfSectionsInTableView(this) > 0
                       ? source->tableViewNumberOfRowsInSection(this, 0)
                       : 0;
        for (int row = 0; row < rows; row++)
        {
            std::shared_ptr<UITableViewCell> cell =
                source->tableViewCellForRowAtIndexPath(this, NSIndexPath::indexPathForRow(row, 0));
            if (!cell)
            {
                // An empty cell stands in when the source returns none; skipping the row would
                // shift the later cells away from their row numbers.
                cell = UITableViewCell::create(UITableViewCellStyleDefault, "");
            }
            m_cells.push_back(cell);
            addSubview(cell);
        }
    }
    // Cells that were not taken are released here, so dequeuing finds something only while a
    // reload is running.
    m_reusable.clear();
    placeCells();
}

std::shared_ptr<UITableViewCell>
UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier)
{
    auto found = m_reusable.find(identifier);
    if (found == m_reusable.end() || found->second.empty())
    {
        return nullptr;
    }
    std::shared_ptr<UITableViewCell> cell = found->second.back();
    // Taken out of the pool so that two rows cannot receive the same cell.
    found->second.pop_back();
    return cell;
}

// A changed row height or separator colour shows only once this runs, on the next reload or frame
// change, because their setters just store the value.
void UITableView::placeCells()
{
    const double width = bounds().size.width;
    for (size_t row = 0; row < m_cells.size(); row++)
    {
        m_cells[row]->setFrame(CGRectMake(0, row * m_rowHeight, width, m_rowHeight));
        m_cells[row]->setSeparator(m_separatorColor, kSeparatorInset);
    }
    setContentSize(CGSizeMake(width, m_cells.size() * m_rowHeight));
}

void UITableView::setFrame(const CGRect& frame)
{
    UIScrollView::setFrame(frame);
    // The cells span the table's width, so a new frame has to resize them and the content size.
    placeCells();
}

UITableViewCell* UITableView::cellForRowAtIndexPath(NSIndexPath path) const
{
    // Returns null for a path outside the table, which lets the selection methods accept a path
    // whose row is gone.
    if (path.section != 0 || path.row < 0 || path.row >= (int)m_cells.size())
    {
        return nullptr;
    }
    return m_cells[(size_t)path.row].get();
}

void UITableView::selectRowAtIndexPath(NSIndexPath path)
{
    // One row is selected at a time, so the previous one is cleared first.
    if (m_selected)
    {
        if (UITableViewCell* old = cellForRowAtIndexPath(*m_selected))
        {
            old->setSelected(false);
        }
    }
    m_selected = path;
    if (UITableViewCell* cell = cellForRowAtIndexPath(path))
    {
        cell->setSelected(true);
    }
}

void UITableView::deselectRowAtIndexPath(NSIndexPath path, bool animated)
{
    if (UITableViewCell* cell = cellForRowAtIndexPath(path))
    {
        cell->setSelected(false, animated);
    }
    // Deselecting some other row leaves the remembered selection alone.
    if (m_selected && *m_selected == path)
    {
        m_selected.reset();
    }
}

void UITableView::handleTap(const CGPoint& point)
{
    if (point.y < 0)
    {
        return;
    }
    // At the default height of 44, a tap at y 100 gives 2.27 and so row 2. Below the last row the
    // index is too large and the tap is dropped.
    int row = (int)std::floor(point.y / m_rowHeight);
    if (row < 0 || row >= (int)m_cells.size())
    {
        return;
    }
    NSIndexPath path = NSIndexPath::indexPathForRow(row, 0);
    // Selected before the delegate is told, so the delegate already finds this row in
    // indexPathForSelectedRow() and can deselect it.
    selectRowAtIndexPath(path);
    // the delegate may remove the table (and its last owner) at once
    std::shared_ptr<UITableView> keep = retained<UITableView>();
    if (std::shared_ptr<UITableViewDelegate> d = m_delegate.lock())
    {
        d->tableViewDidSelectRowAtIndexPath(this, path);
    }
}

void UITableView::describe(std::vector<std::pair<std::string, std::string>>* facts) const
{
    UIScrollView::describe(facts);
    facts->push_back({"rows", std::to_string(m_cells.size())});
}

} // namespace host
