/*
 * Draws points, lines, curves and filled shapes at once, without batching or vertex buffers. Each
 * shape function builds a list of vertices and hands it to drawVertices(), which calls prepare()
 * to set up the shared shader program and then issues one draw call from client memory. Colour and
 * point size are file-level state that persists between calls, while the solid shapes take their
 * own colour. The program is fetched on first use and held until ccDrawFree(), after which the
 * next draw fetches it again.
 */
#include "CCDrawingPrimitives.h"

#include <math.h>
#include <vector>

#include "CCActionCatmullRom.h"
#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCPointArray.h"
#include "CCShaderCache.h"
#include "ccGLStateCache.h"

NS_CC_BEGIN

namespace {

bool s_bInitialized = false;
CCGLProgram* s_pShader = NULL;
GLint s_nColorLocation = -1;
GLint s_nPointSizeLocation = -1;
ccColor4F s_tColor = {1.0f, 1.0f, 1.0f, 1.0f};
GLfloat s_fPointSize = 1.0f;

// Looks the program up once and caches its uniform locations. When the lookup fails the flag stays
// false, so the next draw tries again instead of giving up for good.
void lazyInit()
{
    if (s_bInitialized)
    {
        return;
    }
    s_pShader = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_Position_uColor);
    if (!s_pShader)
    {
        return;
    }
    // Our own reference keeps the program alive even if the shader cache drops it; ccDrawFree()
    // gives it back.
    s_pShader->retain();
    s_nColorLocation = glGetUniformLocation(s_pShader->getProgram(), "u_color");
    s_nPointSizeLocation = glGetUniformLocation(s_pShader->getProgram(), "u_pointSize");
    s_bInitialized = true;
}

// Sets up the program with the current colour; false when it cannot be had.
bool prepare(const ccColor4F& color)
{
    lazyInit();
    if (!s_pShader)
    {
        return false;
    }
    s_pShader->use();
    // Uploaded on every draw, because the matrices may have changed since the last one.
    s_pShader->setUniformForModelViewProjectionMatrix();
    s_pShader->setUniformLocationWith4fv(s_nColorLocation, (GLfloat*)&color.r, 1);
    s_pShader->setUniformLocationWith1f(s_nPointSizeLocation,
                                        s_fPointSize * CC_CONTENT_SCALE_FACTOR());
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position);
    // With a buffer bound, glVertexAttribPointer would take the address passed in drawVertices()
    // as an offset into that buffer, not as client memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

// The common exit of the shape functions. The empty test comes first because &vertices[0] below
// needs at least one element, and it also spares the GL setup.
void drawVertices(GLenum mode, const std::vector<ccVertex2F>& vertices, const ccColor4F& color)
{
    if (vertices.empty() || !prepare(color))
    {
        return;
    }
    // Stride 0 means tightly packed pairs of floats. GL reads this memory during glDrawArrays, so
    // the vector only has to live until that call returns.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, &vertices[0]);
    glDrawArrays(mode, 0, (GLsizei)vertices.size());
    CC_INCREMENT_GL_DRAWS(1);
}

std::vector<ccVertex2F> toVertices(const CCPoint* points, unsigned int count)
{
    std::vector<ccVertex2F> vertices(count);
    for (unsigned int i = 0; i < count; i++)
    {
        vertices[i] = vertex2(points[i].x, points[i].y);
    }
    return vertices;
}

} // namespace

void ccDrawInit()
{
    lazyInit();
}

// Clearing the flag along with the pointer is what lets lazyInit() run again; with the flag left
// true, later draws would find no program and show nothing.
void ccDrawFree()
{
    CC_SAFE_RELEASE_NULL(s_pShader);
    s_bInitialized = false;
}

void ccDrawPoint(const CCPoint& point)
{
    ccDrawPoints(&point, 1);
}

void ccDrawPoints(const CCPoint* points, unsigned int numberOfPoints)
{
    if (!points || numberOfPoints == 0)
    {
        return;
    }
    drawVertices(GL_POINTS, toVertices(points, numberOfPoints), s_tColor);
}

void ccDrawLine(const CCPoint& origin, const CCPoint& destination)
{
    CCPoint points[] = {origin, destination};
    drawVertices(GL_LINES, toVertices(points, 2), s_tColor);
}

void ccDrawRect(CCPoint origin, CCPoint destination)
{
    // The corners go round the perimeter: (1,2) and (5,6) give (1,2), (5,2), (5,6), (1,6). Any
    // order that jumps across a diagonal would make the outline cross itself.
    CCPoint points[] = {origin, CCPointMake(destination.x, origin.y), destination,
                        CCPointMake(origin.x, destination.y)};
    ccDrawPoly(points, 4, true);
}

void ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color)
{
    CCPoint points[] = {origin, CCPointMake(destination.x, origin.y), destination,
                        CCPointMake(origin.x, destination.y)};
    ccDrawSolidPoly(points, 4, color);
}

void ccDrawPoly(const CCPoint* vertices, unsigned int numOfVertices, bool closePolygon)
{
    if (!vertices || numOfVertices == 0)
    {
        return;
    }
    // The loop mode adds the edge from the last vertex back to the first, so callers need not
    // repeat the first point.
    drawVertices(closePolygon ? GL_LINE_LOOP : GL_LINE_STRIP, toVertices(vertices, numOfVertices),
                 s_tColor);
}

// The fan joins the first point to each following edge, so n points make n - 2 triangles. It fills
// convex outlines properly; a concave one may spill over its edges.
void ccDrawSolidPoly(const CCPoint* poli, unsigned int numberOfPoints, ccColor4F color)
{
    if (!poli || numberOfPoints < 3)
    {
        return;
    }
    drawVertices(GL_TRIANGLE_FAN, toVertices(poli, numberOfPoints), color);
}

void ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments,
                  bool drawLineToCenter)
{
    if (segments == 0)
    {
        return;
    }
    std::vector<ccVertex2F> vertices;
    const float step = 2.0f * (float)M_PI / segments;
    // Runs to segments inclusive: the extra point lands on the start again and closes the strip.
    // With 4 segments and angle 0 the angles are 0, 90, 180, 270 and 360 degrees.
    for (unsigned int i = 0; i <= segments; i++)
    {
        float a = i * step + angle;
        vertices.push_back(vertex2(radius * cosf(a) + center.x, radius * sinf(a) + center.y));
    }
    if (drawLineToCenter)
    {
        // The strip has just returned to the starting angle, so this vertex adds the radius at
        // that angle.
        vertices.push_back(vertex2(center.x, center.y));
    }
    drawVertices(GL_LINE_STRIP, vertices, s_tColor);
}

void ccDrawQuadBezier(const CCPoint& origin, const CCPoint& control, const CCPoint& destination,
                      unsigned int segments)
{
    if (segments == 0)
    {
        return;
    }
    std::vector<ccVertex2F> vertices;
    for (unsigned int i = 0; i <= segments; i++)
    {
        // The cast avoids integer division, which would give 0 for every step but the last. From
        // (0,0) to (20,0) with control (10,20), t = 0.5 weighs the points 0.25, 0.5 and 0.25 and
        // yields (10,10).
        float t = (float)i / segments;
        float u = 1 - t;
        vertices.push_back(
            vertex2(u * u * origin.x + 2.0f * u * t * control.x + t * t * destination.x,
                    u * u * origin.y + 2.0f * u * t * control.y + t * t * destination.y));
    }
    drawVertices(GL_LINE_STRIP, vertices, s_tColor);
}

void ccDrawCubicBezier(const CCPoint& origin, const CCPoint& control1, const CCPoint& control2,
                       const CCPoint& destination, unsigned int segments)
{
    if (segments == 0)
    {
        return;
    }
    std::vector<ccVertex2F> vertices;
    for (unsigned int i = 0; i <= segments; i++)
    {
        float t = (float)i / segments;
        float u = 1 - t;
        // The four weights add up to 1 for every t; at t = 0.5 they are 0.125, 0.375, 0.375 and
        // 0.125. At t = 0 and t = 1 only the origin or the destination counts.
        float a = u * u * u;
        float b = 3.0f * u * u * t;
        float c = 3.0f * u * t * t;
        float d = t * t * t;
        vertices.push_back(
            vertex2(a * origin.x + b * control1.x + c * control2.x + d * destination.x,
                    a * origin.y + b * control1.y + c * control2.y + d * destination.y));
    }
    drawVertices(GL_LINE_STRIP, vertices, s_tColor);
}

void ccDrawCatmullRom(CCPointArray* points, unsigned int segments)
{
    ccDrawCardinalSpline(points, 0.5f, segments);
}

// The segments are spread over the whole curve, not over each span between control points, so a
// curve with many points needs more of them to look smooth.
void ccDrawCardinalSpline(CCPointArray* config, float tension, unsigned int segments)
{
    if (!config || config->count() == 0 || segments == 0)
    {
        return;
    }
    std::vector<ccVertex2F> vertices;
    unsigned int count = config->count();
    // The share of the curve that one span takes. A single control point would divide by zero,
    // hence the fallback to 1; an empty array, for which count - 1 would wrap round, was turned
    // away above.
    float deltaT = 1.0f / (count - 1 > 0 ? count - 1 : 1);
    for (unsigned int i = 0; i <= segments; i++)
    {
        float dt = (float)i / segments;
        unsigned int p;
        float lt;
        if (dt >= 1)
        {
            // The end is handled apart because the division below would give a span past the last
            // one. Here pp1 and pp2 are both the last control point, so the curve ends there.
            p = count - 1;
            lt = 1;
        }
        else
        {
            // p is the span and lt the position inside it, from 0 to 1. With 4 points and 6
            // segments, i = 3 gives dt = 0.5 and deltaT = 1/3, so p = 1 and lt = 0.5: halfway
            // between points 1 and 2.
            p = (unsigned int)(dt / deltaT);
            lt = (dt - deltaT * p) / deltaT;
        }
        // The ends repeat their control points.
        CCPoint pp0 = config->getControlPointAtIndex(p > 0 ? p - 1 : 0);
        CCPoint pp1 = config->getControlPointAtIndex(p);
        CCPoint pp2 = config->getControlPointAtIndex(p + 1 < count ? p + 1 : count - 1);
        CCPoint pp3 = config->getControlPointAtIndex(p + 2 < count ? p + 2 : count - 1);
        // the same curve the spline actions follow
        CCPoint point = ccCardinalSplineAt(pp0, pp1, pp2, pp3, tension, lt);
        vertices.push_back(vertex2(point.x, point.y));
    }
    drawVertices(GL_LINE_STRIP, vertices, s_tColor);
}

void ccDrawColor4F(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    s_tColor = ccc4f(r, g, b, a);
}

void ccDrawColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a)
{
    // Maps 0..255 to 0..1, so 255 becomes 1.0 and 51 becomes 0.2.
    s_tColor = ccc4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void ccPointSize(GLfloat pointSize)
{
    s_fPointSize = pointSize;
}

NS_CC_END
