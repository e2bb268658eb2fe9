#ifndef __CCDRAWING_PRIMITIVES__
#define __CCDRAWING_PRIMITIVES__

#include "ccTypes.h"
#include "ccMacros.h"
#include "CCGeometry.h"

NS_CC_BEGIN

class CCPointArray;

// Immediate drawing of points, lines and shapes in the current model-view space, in the
// colour of ccDrawColor4B/4F (opaque white at first), with the current blend function.
// For debugging and simple overlays; nodes draw through the batching classes.

// Builds the program the primitives use (done on first use as well).
void CC_DLL ccDrawInit();
void CC_DLL ccDrawFree();

void CC_DLL ccDrawPoint(const CCPoint& point);
void CC_DLL ccDrawPoints(const CCPoint* points, unsigned int numberOfPoints);
void CC_DLL ccDrawLine(const CCPoint& origin, const CCPoint& destination);
void CC_DLL ccDrawRect(CCPoint origin, CCPoint destination);
void CC_DLL ccDrawSolidRect(CCPoint origin, CCPoint destination, ccColor4F color);
void CC_DLL ccDrawPoly(const CCPoint* vertices, unsigned int numOfVertices, bool closePolygon);
void CC_DLL ccDrawSolidPoly(const CCPoint* poli, unsigned int numberOfPoints, ccColor4F color);
// angle in radians; drawLineToCenter adds the radius at that angle.
void CC_DLL ccDrawCircle(const CCPoint& center, float radius, float angle, unsigned int segments,
                         bool drawLineToCenter);
void CC_DLL ccDrawQuadBezier(const CCPoint& origin, const CCPoint& control,
                             const CCPoint& destination, unsigned int segments);
void CC_DLL ccDrawCubicBezier(const CCPoint& origin, const CCPoint& control1,
                              const CCPoint& control2, const CCPoint& destination,
                              unsigned int segments);
void CC_DLL ccDrawCatmullRom(CCPointArray* arrayOfControlPoints, unsigned int segments);
void CC_DLL ccDrawCardinalSpline(CCPointArray* config, float tension, unsigned int segments);

void CC_DLL ccDrawColor4B(GLubyte r, GLubyte g, GLubyte b, GLubyte a);
void CC_DLL ccDrawColor4F(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
// In pixels.
void CC_DLL ccPointSize(GLfloat pointSize);

NS_CC_END

#endif
