/*
 * Plain value structs for colours, vertices, texture coordinates, quads and blend factors, with
 * small inline functions that build and convert them. None of the builders checks or clamps its
 * arguments. The combined vertex structs put position, colour and texture coordinate side by side,
 * so an array of them can be given to GL with the struct's size as stride and the field offsets as
 * pointers. Reordering or resizing a field therefore changes the layout that drawing code depends
 * on. Byte colours run from 0 to 255 and float colours from 0 to 1, and the conversion functions
 * go between the two ranges.
 */
#ifndef __CCTYPES_H__
#define __CCTYPES_H__

#include <string>
#include "CCGL.h"
#include "CCGeometry.h"

NS_CC_BEGIN

/** RGB color, 0-255 each. */
typedef struct _ccColor3B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;
} ccColor3B;

static inline ccColor3B ccc3(const GLubyte r, const GLubyte g, const GLubyte b)
{
    ccColor3B c = {r, g, b};
    return c;
}

/* These are static constants in a header, so each source file that includes it gets its own copy.
   Compare them by value, not by address. */
static const ccColor3B ccWHITE = {255, 255, 255};
static const ccColor3B ccYELLOW = {255, 255, 0};
static const ccColor3B ccBLUE = {0, 0, 255};
static const ccColor3B ccGREEN = {0, 255, 0};
static const ccColor3B ccRED = {255, 0, 0};
static const ccColor3B ccMAGENTA = {255, 0, 255};
static const ccColor3B ccBLACK = {0, 0, 0};
static const ccColor3B ccORANGE = {255, 127, 0};
static const ccColor3B ccGRAY = {166, 166, 166};

/** RGBA color, 0-255 each. */
typedef struct _ccColor4B
{
    GLubyte r;
    GLubyte g;
    GLubyte b;
    GLubyte a;
} ccColor4B;

/* The fourth argument o becomes the alpha component, 255 being opaque. */
static inline ccColor4B ccc4(const GLubyte r, const GLubyte g, const GLubyte b, const GLubyte o)
{
    ccColor4B c = {r, g, b, o};
    return c;
}

/** RGBA color, 0-1 each. */
typedef struct _ccColor4F
{
    GLfloat r;
    GLfloat g;
    GLfloat b;
    GLfloat a;
} ccColor4F;

/* A ccColor3B has no alpha, so the result is fully opaque. ccORANGE {255, 127, 0} becomes about
   {1, 0.498, 0, 1}. */
static inline ccColor4F ccc4FFromccc3B(ccColor3B c)
{
    ccColor4F c4 = {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1.f};
    return c4;
}

static inline ccColor4F ccc4f(const GLfloat r, const GLfloat g, const GLfloat b, const GLfloat a)
{
    ccColor4F c4 = {r, g, b, a};
    return c4;
}

static inline ccColor4F ccc4FFromccc4B(ccColor4B c)
{
    /* The divisor must stay a float: with the integer 255 each component below 255 would divide to
       0. */
    ccColor4F c4 = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    return c4;
}

/* Converts by truncation, not rounding: 0.5 gives 127.5 and is stored as 127. Components must lie
   between 0 and 1, because a float that does not fit a GLubyte has no defined conversion. */
static inline ccColor4B ccc4BFromccc4F(ccColor4F c)
{
    ccColor4B ret = {(GLubyte)(c.r * 255), (GLubyte)(c.g * 255), (GLubyte)(c.b * 255),
                     (GLubyte)(c.a * 255)};
    return ret;
}

/* Exact comparison without a tolerance, so two colours that reached nearly the same value by
   different arithmetic count as different. */
static inline bool ccc4FEqual(ccColor4F a, ccColor4F b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

typedef struct _ccVertex2F
{
    GLfloat x;
    GLfloat y;
} ccVertex2F;

static inline ccVertex2F vertex2(const float x, const float y)
{
    ccVertex2F c = {x, y};
    return c;
}

typedef struct _ccVertex3F
{
    GLfloat x;
    GLfloat y;
    GLfloat z;
} ccVertex3F;

static inline ccVertex3F vertex3(const float x, const float y, const float z)
{
    ccVertex3F c = {x, y, z};
    return c;
}

/** A grid's number of tiles along x and y (grid effects). */
typedef struct _ccGridSize
{
    int x;
    int y;
} ccGridSize;

static inline ccGridSize ccg(const int x, const int y)
{
    ccGridSize v = {x, y};
    return v;
}

typedef struct _ccTex2F
{
    GLfloat u;
    GLfloat v;
} ccTex2F;

static inline ccTex2F tex2(const float u, const float v)
{
    ccTex2F t = {u, v};
    return t;
}

/* Takes 16 bytes: position at offset 0, colour at 8, size at 12. */
typedef struct _ccPointSprite
{
    ccVertex2F pos;
    ccColor4B color;
    GLfloat size;
} ccPointSprite;

/* The corners start at the top here but at the bottom in ccQuad3, so a brace initializer written
   for one puts the corners in the wrong places in the other. */
typedef struct _ccQuad2
{
    ccVertex2F tl;
    ccVertex2F tr;
    ccVertex2F bl;
    ccVertex2F br;
} ccQuad2;

typedef struct _ccQuad3
{
    ccVertex3F bl;
    ccVertex3F br;
    ccVertex3F tl;
    ccVertex3F tr;
} ccQuad3;

/* Takes 20 bytes: position at offset 0, colour at 8, texture coordinate at 12. */
typedef struct _ccV2F_C4B_T2F
{
    ccVertex2F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
} ccV2F_C4B_T2F;

/* The float colour takes 16 bytes instead of 4, which moves the texture coordinate to offset 24
   and makes the vertex 32 bytes. */
typedef struct _ccV2F_C4F_T2F
{
    ccVertex2F vertices;
    ccColor4F colors;
    ccTex2F texCoords;
} ccV2F_C4F_T2F;

/* The third position component moves the colour to offset 12 and the texture coordinate to 16, for
   24 bytes in all. */
typedef struct _ccV3F_C4B_T2F
{
    ccVertex3F vertices;
    ccColor4B colors;
    ccTex2F texCoords;
} ccV3F_C4B_T2F;

typedef struct _ccV2F_C4B_T2F_Triangle
{
    ccV2F_C4B_T2F a;
    ccV2F_C4B_T2F b;
    ccV2F_C4B_T2F c;
} ccV2F_C4B_T2F_Triangle;

typedef struct _ccV2F_C4B_T2F_Quad
{
    ccV2F_C4B_T2F bl;
    ccV2F_C4B_T2F br;
    ccV2F_C4B_T2F tl;
    ccV2F_C4B_T2F tr;
} ccV2F_C4B_T2F_Quad;

/* The corner order is tl, bl, tr, br, unlike the bl, br, tl, tr of the two ccV2F quads. Index
   lists must be written for the quad type they are used with: corner 0 is the top left here and
   the bottom left there. */
typedef struct _ccV3F_C4B_T2F_Quad
{
    ccV3F_C4B_T2F tl;
    ccV3F_C4B_T2F bl;
    ccV3F_C4B_T2F tr;
    ccV3F_C4B_T2F br;
} ccV3F_C4B_T2F_Quad;

typedef struct _ccV2F_C4F_T2F_Quad
{
    ccV2F_C4F_T2F bl;
    ccV2F_C4F_T2F br;
    ccV2F_C4F_T2F tl;
    ccV2F_C4F_T2F tr;
} ccV2F_C4F_T2F_Quad;

/* The source and destination factors in the order glBlendFunc takes them. */
typedef struct _ccBlendFunc
{
    GLenum src;
    GLenum dst;
} ccBlendFunc;

/* The result is source * 1 + destination * 0, so the drawn pixel replaces what was there, whatever
   its alpha. */
static const ccBlendFunc kCCBlendFuncDisable = {GL_ONE, GL_ZERO};

typedef enum {
    kCCVerticalTextAlignmentTop,
    kCCVerticalTextAlignmentCenter,
    kCCVerticalTextAlignmentBottom,
} CCVerticalTextAlignment;

typedef enum {
    kCCTextAlignmentLeft,
    kCCTextAlignmentCenter,
    kCCTextAlignmentRight,
} CCTextAlignment;

typedef struct _ccT2F_Quad
{
    ccTex2F bl;
    ccTex2F br;
    ccTex2F tl;
    ccTex2F tr;
} ccT2F_Quad;

/* One animation frame as plain data. It names no texture, so its user must already know which
   texture the coordinates belong to. */
typedef struct
{
    ccT2F_Quad texCoords;
    float delay;
    CCSize size;
} ccAnimationFrameData;

NS_CC_END

#endif
