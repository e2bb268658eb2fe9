/*
 * Creates autoreleased steps whose pixel position is worked out once from their cell, and compares
 * them by cell alone, ignoring costs and parent.
 */
#include "world/path/ShortestPathStep.h"

#include "world/path/PathGrid.h"

USING_NS_CC;

namespace QZRM {

ShortestPathStep::ShortestPathStep()
    : m_nG(0)
    , m_nH(0)
    , m_pParent(NULL)
    , m_fDistance(0)
    , m_nDirection(0)
{}

ShortestPathStep* ShortestPathStep::create(PathGrid* grid, const CCPoint& cell)
{
    ShortestPathStep* step = new ShortestPathStep();
    if (!step->initWithPosition(grid, cell))
    {
        delete step;
        return NULL;
    }
    step->autorelease();
    return step;
}

bool ShortestPathStep::initWithPosition(PathGrid* grid, const CCPoint& cell)
{
    m_cell = cell;
    // A null grid is accepted: the step keeps its cell but sits at pixel (0, 0).
    m_mapPosition = grid ? grid->cellToPoint(cell) : CCPointZero;
    m_nG = 0;
    m_nH = 0;
    m_pParent = NULL;
    return true;
}

bool ShortestPathStep::isEqual(const CCObject* other)
{
    // The cast yields null for a null or foreign object, which then compares unequal.
    const ShortestPathStep* step = dynamic_cast<const ShortestPathStep*>(other);
    return step && m_cell.equals(step->m_cell);
}

} // namespace QZRM
