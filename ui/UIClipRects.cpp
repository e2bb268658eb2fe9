/*
 * Turns a process-wide stack of clip boxes into one scissor rectangle. Each push or pop intersects
 * the whole stack again, starting from the drawable frame, and sets the scissor or switches it
 * off. visitClipped is the drawing path: it pushes the node's world box, draws the node and its
 * children, then pops. Pushes and pops must pair up, or a leftover box keeps cutting whatever is
 * drawn next.
 */
#include "ui/UIClipRects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CCDirector.h"
#include "CCEGLView.h"
#include "CCGL.h"
#include "CCGrid.h"
#include "CCNode.h"
#include "kazmath/GL/matrix.h"

USING_NS_CC;

namespace QZRM {

static std::vector<CCRect>* s_clipRects = NULL;
static bool s_clipInPoints = true;

// std::max and std::min keep their first argument when the second is NaN, so without this test a
// NaN box would cut nothing at all.
static bool isFinite(const CCRect& rect)
{
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) &&
           std::isfinite(rect.size.width) && std::isfinite(rect.size.height);
}

// What the scissor can cut: the scene in points, or the target's viewport in pixels. A widget
// may be placed and scaled anywhere, but its box becomes integers only inside this.
static CCRect frameRect()
{
    if (s_clipInPoints)
    {
        const CCSize scene = CCDirector::sharedDirector()->getWinSize();
        return CCRect(0, 0, scene.width, scene.height);
    }
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return CCRect((float)viewport[0], (float)viewport[1], (float)viewport[2], (float)viewport[3]);
}

static void applyClipRects()
{
    if (!s_clipRects || s_clipRects->empty())
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    CCRect clip = frameRect();
    // Once the clip is empty it stays empty: a box of zero width has no overlap with later ones.
    for (const CCRect& rect : *s_clipRects)
    {
        // a box past every number (a node at infinity) shows nothing
        clip = isFinite(rect) ? intersectClipRect(clip, rect) : CCRectZero;
    }
    glEnable(GL_SCISSOR_TEST);
    if (s_clipInPoints)
    {
        CCEGLView::sharedOpenGLView()->setScissorInPoints(clip.getMinX(), clip.getMinY(),
                                                          clip.size.width, clip.size.height);
    }
    else
    {
        // The casts drop fractions: x 3.6 with width 10.7 becomes x 3 with width 10, columns 3 to
        // 12.
        glScissor((GLint)clip.getMinX(), (GLint)clip.getMinY(), (GLsizei)clip.size.width,
                  (GLsizei)clip.size.height);
    }
}

void initClipRects()
{
    clearClipRects();
    s_clipRects = new std::vector<CCRect>();
}

// Leaves the scissor as it is until the next push or pop. The pointer must become null, since the
// other functions test it to see whether a stack exists.
void clearClipRects()
{
    delete s_clipRects;
    s_clipRects = NULL;
}

void pushClipRect(const CCRect& rect)
{
    // a widget drawn before the window layer exists still clips
    if (!s_clipRects)
    {
        s_clipRects = new std::vector<CCRect>();
    }
    s_clipRects->push_back(rect);
    applyClipRects();
}

void popClipRect()
{
    if (s_clipRects && !s_clipRects->empty())
    {
        s_clipRects->pop_back();
    }
    // Runs even when nothing was popped, so a pop on an empty stack still switches the scissor
    // test off.
    applyClipRects();
}

void setClipInPoints(bool inPoints)
{
    s_clipInPoints = inPoints;
}

CCRect intersectClipRect(const CCRect& a, const CCRect& b)
{
    float left = std::max(a.getMinX(), b.getMinX());
    float bottom = std::max(a.getMinY(), b.getMinY());
    float right = std::min(a.getMaxX(), b.getMaxX());
    float top = std::min(a.getMaxY(), b.getMaxY());
    // Spans 0 to 100 and 80 to 150 leave 80 to 100; spans 0 to 50 and 50 to 90 only touch, left
    // equals right, and the result is zero.
    if (left >= right || top <= bottom)
    {
        return CCRectZero;
    }
    return CCRect(left, bottom, right - left, top - bottom);
}

unsigned int clipRectCount()
{
    return s_clipRects ? (unsigned int)s_clipRects->size() : 0;
}

CCRect clipRectOf(CCNode* node)
{
    const CCSize size = node->getContentSize();
    const CCAffineTransform toWorld = node->nodeToWorldTransform();
    // The result is the upright box around the transformed corners: a square of side 100 turned by
    // 45 degrees clips to about 141 by 141.
    return CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), toWorld);
}

void visitClipped(CCNode* node)
{
    // Leaves before the matrix and clip pushes, so that both stay paired with their pops.
    if (!node->isVisible())
    {
        return;
    }
    kmGLPushMatrix();
    CCGridBase* grid = node->getGrid();
    const bool gridActive = grid && grid->isActive();
    if (gridActive)
    {
        grid->beforeDraw();
        node->transformAncestors();
    }
    node->transform();
    pushClipRect(clipRectOf(node));

    CCArray* children = node->getChildren();
    if (children && children->count() > 0)
    {
        // The loops below need the children in z-order: the first stops at the first child not
        // below zero, the node draws itself, and the second goes on from the same index.
        node->sortAllChildren();
        ccArray* data = children->data;
        unsigned int i = 0;
        for (; i < data->num && ((CCNode*)data->arr[i])->getZOrder() < 0; ++i)
        {
            ((CCNode*)data->arr[i])->visit();
        }
        node->draw();
        for (; i < data->num; ++i)
        {
            ((CCNode*)data->arr[i])->visit();
        }
    }
    else
    {
        node->draw();
    }

    // Popped before afterDraw, so the grid's result is cut only by the boxes of enclosing widgets.
    popClipRect();
    if (gridActive)
    {
        grid->afterDraw(node);
    }
    kmGLPopMatrix();
}

} // namespace QZRM
