/*
 * Turns two points into a line y = slope * x + intercept with a walking direction, and answers
 * questions from those values. The constructor sorts the ray into sloped, horizontal or vertical
 * once and sets the flags and a member function pointer to match; the later queries rely on these
 * and never go back to the end point. The direction codes and the circle intersection need no ray
 * and work straight on points.
 */
#include "world/path/MCRay.h"

#include <math.h>
#include "CCCommon.h"

USING_NS_CC;

namespace QZRM {

namespace {

const float kAngleRayLength = 64.0f;
const float kRadiansPerDegree = 0.017453292f;

bool hasRightPart(int code)
{
    // Tests the bit, not equality, so up-right (2048 + 256 = 2304) counts as well as plain right.
    return (code & kMCDirectionRight) != 0;
}

bool hasUpPart(int code)
{
    return (code & kMCDirectionUp) != 0;
}

} // namespace

MCRay* MCRay::create(const CCPoint& start, const CCPoint& end)
{
    MCRay* ray = new MCRay(start, end);
    // The caller holds no reference of its own and must retain the ray to keep it beyond the
    // current autorelease pool.
    ray->autorelease();
    return ray;
}

MCRay* MCRay::createWithAngle(const CCPoint& start, float degrees)
{
    float radians = degrees * kRadiansPerDegree;
    // At 45 degrees from (0, 0) both offsets are about 45.25, so the end is (45, 45) and the slope
    // exactly 1.
    CCPoint end((float)(int)(start.x + cosf(radians) * kAngleRayLength),
                (float)(int)(start.y + sinf(radians) * kAngleRayLength));
    return create(start, end);
}

MCRay::MCRay(const CCPoint& start, const CCPoint& end)
    : m_start(start)
    , m_end(end)
    , m_pSpecify(&MCRay::specifySloped)
    , m_fSlope(0.0f)
    , m_fIntercept(0.0f)
    , m_bXDriven(true)
    , m_bPositive(false)
    , m_bParallel(false)
{
    float dx = end.x - start.x;
    float dy = end.y - start.y;
    // whole pixels decide the kind of ray; the slope keeps the fractions
    int adx = abs((int)dx);
    int ady = abs((int)dy);
    if (adx != 0 && ady != 0)
    {
        // From (10, 25) to (14, 33) the slope is 2 and the intercept 25 - 2 * 10 = 5. Neither
        // whole-pixel difference is zero here, so the division is sound.
        m_fSlope = dy / dx;
        m_fIntercept = start.y - m_fSlope * start.x;
        m_bPositive = dx > 0;
    }
    else if (ady == 0)
    {
        // Also taken when both differences are under a pixel, so a ray of no length counts as
        // horizontal.
        m_fIntercept = start.y;
        m_bParallel = true;
        m_bPositive = dx > 0;
        m_pSpecify = &MCRay::specifyHorizontal;
    }
    else
    {
        // A vertical line has no finite slope, so the field holds the line's x instead and the
        // intercept stays 0.
        m_fSlope = start.x;
        m_bParallel = true;
        m_bXDriven = false;
        m_bPositive = dy > 0;
        m_pSpecify = &MCRay::specifyVertical;
    }
}

float MCRay::specifySloped(float v)
{
    return m_fSlope * v + m_fIntercept;
}

float MCRay::specifyHorizontal(float v)
{
    return m_start.x;
}

float MCRay::specifyVertical(float v)
{
    return m_start.y;
}

float MCRay::computeSpecify(float v)
{
    if (m_bParallel)
    {
        CCLog("Warnning: parallel ray, no need to computeSpecify~~~!!! ");
    }
    return (this->*m_pSpecify)(v);
}

CCPoint MCRay::pointAtDistance(float d)
{
    float step = m_bPositive ? d : -d;
    // Vertical rays are parallel too, so this test must come before the one for m_bParallel, which
    // then means horizontal.
    if (!m_bXDriven)
    {
        return CCPoint(m_start.x, m_start.y + step);
    }
    if (m_bParallel)
    {
        return CCPoint(m_start.x + step, m_start.y);
    }
    float x = m_start.x + step;
    return CCPoint(x, computeSpecify(x));
}

bool MCRay::isSameLine(const MCRay* other)
{
    if (!other)
    {
        return false;
    }
    bool sameStart = m_start.equals(other->m_start);
    if (other->m_bParallel && m_bParallel)
    {
        return sameStart && m_bXDriven == other->m_bXDriven;
    }
    return m_fSlope == other->m_fSlope && m_fIntercept == other->m_fIntercept && sameStart;
}

bool MCRay::isPointAhead(const CCPoint& point)
{
    bool beyond = m_bXDriven ? point.x > m_start.x : point.y > m_start.y;
    return beyond == m_bPositive;
}

int MCRay::directionBetween(const CCPoint& from, const CCPoint& to)
{
    // Compares exact floats, unlike the constructor: half a pixel of difference already gives a
    // diagonal.
    if (from.x == to.x)
    {
        return to.y > from.y ? kMCDirectionUp : kMCDirectionDown;
    }
    if (from.y == to.y)
    {
        return to.x > from.x ? kMCDirectionRight : kMCDirectionLeft;
    }
    if (to.x > from.x)
    {
        return to.y > from.y ? kMCDirectionUpRight : kMCDirectionDownRight;
    }
    return to.y > from.y ? kMCDirectionUpLeft : kMCDirectionDownLeft;
}

void MCRay::toDiagonalDirection(const CCPoint& reference, const CCPoint& point, int* code)
{
    if (!code)
    {
        return;
    }
    // Only the part across the code's axis matters: up (2048) with a point to the lower right
    // (768) becomes up-right (2304). A point with no right or up part counts as left or down.
    int toward = directionBetween(reference, point);
    switch (*code)
    {
    case kMCDirectionUp:
        *code = hasRightPart(toward) ? kMCDirectionUpRight : kMCDirectionUpLeft;
        break;
    case kMCDirectionDown:
        *code = hasRightPart(toward) ? kMCDirectionDownRight : kMCDirectionDownLeft;
        break;
    case kMCDirectionRight:
        *code = hasUpPart(toward) ? kMCDirectionUpRight : kMCDirectionDownRight;
        break;
    case kMCDirectionLeft:
        *code = hasUpPart(toward) ? kMCDirectionUpLeft : kMCDirectionDownLeft;
        break;
    default:
        break;
    }
}

// Half the chord that a line parallel to an axis cuts from the circle, offset from its centre
// by that much; false when the line misses the circle.
static bool halfChord(float offset, float r, float* half)
{
    float square = r * r - offset * offset;
    // Written as a negation so that NaN is refused too; a tangent line gives 0 and passes.
    if (!(square >= 0))
    {
        return false;
    }
    *half = sqrtf(square);
    return true;
}

CCPoint pointLimitByCircle(const CCPoint& centre, const float& radius, const CCPoint& from,
                           const CCPoint& toward)
{
    const float cx = centre.x;
    const float cy = centre.y;
    const float r = radius;
    float dx = toward.x - from.x;
    float dy = toward.y - from.y;
    // each case takes a square root that is negative exactly when the line misses
    float s = 0;
    if (dx == 0)
    {
        return halfChord(from.x - cx, r, &s) ? CCPoint(from.x, dy > 0 ? cy + s : cy - s) : toward;
    }
    if (dy == 0)
    {
        return halfChord(from.y - cy, r, &s) ? CCPoint(dx > 0 ? cx + s : cx - s, from.y) : toward;
    }
    // Putting y = k * x + c0 into the circle's equation gives a * x * x + b * x + c = 0, where a
    // is at least 1, so dividing by 2 * a is sound.
    float k = dy / dx;
    float c0 = from.y - k * from.x;
    float a = 1 + k * k;
    float b = 2 * k * c0 - 2 * cx - 2 * k * cy;
    float c = cy * cy + cx * cx + c0 * c0 - 2 * cy * c0 - r * r;
    float discriminant = b * b - 4 * a * c;
    if (!(discriminant >= 0))
    {
        return toward;
    }
    float root = sqrtf(discriminant);
    // The larger root lies to the right. With centre (0, 0), radius 5, from (0, 1) toward (1, 2):
    // a = 2, b = 2, c = -24, root = 14, so x = 3 and y = 4; heading left instead gives (-4, -3).
    float x = dx > 0 ? (root - b) / (2 * a) : (-b - root) / (2 * a);
    return CCPoint(x, c0 + k * x);
}

} // namespace QZRM
