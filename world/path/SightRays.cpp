#include "world/path/SightRays.h"

#include <cmath>
#include <cstdlib>

#include "world/map/CellGrid.h"
#include "world/path/PathGrid.h"

USING_NS_CC;

namespace QZRM {

namespace {

// A ray open this far is left to the tests: the walk is paid once, but on open ground a long
// one would cost more than the few points it could hide.
const int kRayLines = 32;

// Rows walk along x; the rest walk along y, the even ones up.
bool walksAlongX(int ray)
{
    return ray < 2;
}

bool walksUp(int ray)
{
    return ray % 2 == 0;
}

} // namespace

SightRays::SightRays()
    : m_pGrid(NULL)
    , m_columnWidth(0)
    , m_rowHeight(0)
{
    forget();
}

void SightRays::lookFrom(PathGrid& grid, const CCPoint& from)
{
    forget();
    const CellGrid* cells = grid.cellGrid();
    if (!cells || !cells->cellWidth() || !cells->cellHeight())
    {
        return;
    }
    m_pGrid = &grid;
    m_from = from;
    m_columnWidth = static_cast<float>(cells->cellWidth());
    m_rowHeight = static_cast<float>(cells->cellHeight());
}

void SightRays::forget()
{
    m_pGrid = NULL;
    for (Ray& ray : m_rays)
    {
        ray.walked = false;
    }
}

// The test's own classification: the truncated differences choose the axis it walks along and
// whether the other coordinate stays the point's; equal differences give the slope 1 or -1
// exactly.
int SightRays::rayOf(float dx, float dy)
{
    const int absDx = std::abs(static_cast<int>(dx));
    const int absDy = std::abs(static_cast<int>(dy));
    if (absDy == 0)
    {
        return absDx == 0 ? -1 : (dx > 0 ? 0 : 1);
    }
    if (absDx == 0)
    {
        return dy > 0 ? 2 : 3;
    }
    if (dx == dy)
    {
        return dy > 0 ? 4 : 5;
    }
    if (dx == -dy)
    {
        return dy > 0 ? 6 : 7;
    }
    return -1;
}

bool SightRays::hides(const CCPoint& to) const
{
    if (!m_pGrid)
    {
        return false;
    }
    const int ray = rayOf(to.x - m_from.x, to.y - m_from.y);
    if (ray < 0)
    {
        return false;
    }
    walk(ray);
    const Ray& r = m_rays[ray];
    // the walk to the point samples every line strictly between the two
    const float end = walksAlongX(ray) ? to.x : to.y;
    return r.blocked && (walksUp(ray) ? r.line < end : r.line > end);
}

// The lines strictly beyond the point, out from it, as the tests sample them.
void SightRays::walk(int ray) const
{
    Ray& r = m_rays[ray];
    if (r.walked)
    {
        return;
    }
    r.walked = true;
    r.blocked = false;
    const bool alongX = walksAlongX(ray);
    const float step = alongX ? m_columnWidth : m_rowHeight;
    const double start = (alongX ? m_from.x : m_from.y) / step;
    const float first = walksUp(ray) ? step * static_cast<float>(std::floor(start) + 1)
                                     : step * static_cast<float>(std::ceil(start) - 1);
    const float next = walksUp(ray) ? step : -step;
    const BorderPoints border(*m_pGrid);
    for (int n = 0; n < kRayLines; ++n)
    {
        const float line = first + next * static_cast<float>(n);
        const float across = acrossAt(ray, line);
        if (alongX ? border.isBlocked(line, across) : border.isBlocked(across, line))
        {
            r.blocked = true;
            r.line = line;
            return;
        }
    }
}

// As the test works it out from its slope and intercept, which for a diagonal are those of
// every segment along it.
float SightRays::acrossAt(int ray, float line) const
{
    if (ray < 4)
    {
        return ray < 2 ? m_from.y : m_from.x;
    }
    const float slope = ray < 6 ? 1.0f : -1.0f;
    const float intercept = m_from.y - slope * m_from.x;
    return (line - intercept) / slope;
}

} // namespace QZRM
