/*
 * Holds the GLSL source text of the shader programs as C strings, a vertex and a fragment stage
 * apart. Where two programs need the same stage, their pointers lead to one static array, so
 * editing that array changes both programs. A vertex stage multiplies the position by u_MVPMatrix
 * and hands colour, texture coordinate or both to the fragment stage through varyings. The two
 * stages of a program must declare each varying they share with the same name and type, or the
 * program does not link; the precision may differ.
 */
#include "ccShaders.h"

// The stages run on GLES 2 (llvmpipe on the desktop), so precision qualifiers are given
// where the fragment stage needs them.

NS_CC_BEGIN

// The colour computed by the vertex stage, uniform or per vertex, passes straight through.
static const GLchar s_fragmentColorFrag[] = "precision lowp float;\n"
                                            "varying vec4 v_fragmentColor;\n"
                                            "void main()\n"
                                            "{\n"
                                            "    gl_FragColor = v_fragmentColor;\n"
                                            "}\n";
// The array is shared with ccPositionColor_frag: by the time the fragment stage runs, a uniform
// colour and a vertex colour look the same, both arriving in v_fragmentColor.
const GLchar* ccPosition_uColor_frag = s_fragmentColorFrag;

// One colour for the whole draw comes from u_color, so no colour attribute is read. gl_PointSize
// matters only when points are drawn; lines and triangles ignore it.
const GLchar* ccPosition_uColor_vert = "attribute vec4 a_position;\n"
                                       "uniform mat4 u_MVPMatrix;\n"
                                       "uniform vec4 u_color;\n"
                                       "uniform float u_pointSize;\n"
                                       "varying lowp vec4 v_fragmentColor;\n"
                                       "void main()\n"
                                       "{\n"
                                       "    gl_Position = u_MVPMatrix * a_position;\n"
                                       "    gl_PointSize = u_pointSize;\n"
                                       "    v_fragmentColor = u_color;\n"
                                       "}\n";

// Same array as ccPosition_uColor_frag. Corners of different colours give a gradient, because the
// varying is interpolated across the triangle.
const GLchar* ccPositionColor_frag = s_fragmentColorFrag;

// Each vertex brings its own a_color. Unlike the u_color variant it writes no gl_PointSize, so it
// is meant for lines and filled shapes.
const GLchar* ccPositionColor_vert = "attribute vec4 a_position;\n"
                                     "attribute vec4 a_color;\n"
                                     "uniform mat4 u_MVPMatrix;\n"
                                     "varying lowp vec4 v_fragmentColor;\n"
                                     "void main()\n"
                                     "{\n"
                                     "    gl_Position = u_MVPMatrix * a_position;\n"
                                     "    v_fragmentColor = a_color;\n"
                                     "}\n";

// Gives the texel unchanged. There is no colour input, so any tint or opacity held in the vertices
// is lost: it suits only quads whose corners are opaque white, where multiplying by the colour
// would change nothing.
const GLchar* ccPositionTexture_frag = "precision lowp float;\n"
                                       "varying vec2 v_texCoord;\n"
                                       "uniform sampler2D u_texture;\n"
                                       "void main()\n"
                                       "{\n"
                                       "    gl_FragColor = texture2D(u_texture, v_texCoord);\n"
                                       "}\n";

// Textured programs without vertex colours place the vertex and pass its texture coordinate on.
static const GLchar s_texturedVert[] = "attribute vec4 a_position;\n"
                                       "attribute vec2 a_texCoord;\n"
                                       "uniform mat4 u_MVPMatrix;\n"
                                       "varying mediump vec2 v_texCoord;\n"
                                       "void main()\n"
                                       "{\n"
                                       "    gl_Position = u_MVPMatrix * a_position;\n"
                                       "    v_texCoord = a_texCoord;\n"
                                       "}\n";
// Shared with ccPositionTexture_uColor_vert; the two programs differ in the fragment stage alone.
const GLchar* ccPositionTexture_vert = s_texturedVert;

// An alpha-only texture samples as black with an alpha, so multiplying whole vectors would turn
// everything black. The rgb is therefore taken from the vertex and only the alphas are multiplied:
// colour (1, 0.5, 0, 0.8) with a texel alpha of 0.5 gives (1, 0.5, 0, 0.4). The rgb is not scaled
// by the texel's alpha, so the result suits blending by source alpha.
const GLchar* ccPositionTextureA8Color_frag =
    "precision lowp float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = vec4(v_fragmentColor.rgb,\n"
    "                        v_fragmentColor.a * texture2D(u_texture, v_texCoord).a);\n"
    "}\n";

// Textured programs with vertex colours, alpha-only textures too, pass both on.
static const GLchar s_texturedColoredVert[] = "attribute vec4 a_position;\n"
                                              "attribute vec2 a_texCoord;\n"
                                              "attribute vec4 a_color;\n"
                                              "uniform mat4 u_MVPMatrix;\n"
                                              "varying lowp vec4 v_fragmentColor;\n"
                                              "varying mediump vec2 v_texCoord;\n"
                                              "void main()\n"
                                              "{\n"
                                              "    gl_Position = u_MVPMatrix * a_position;\n"
                                              "    v_fragmentColor = a_color;\n"
                                              "    v_texCoord = a_texCoord;\n"
                                              "}\n";
// Shared with ccPositionTextureColor_vert, since alpha-only and full colour textures differ only
// in how the texel is used.
const GLchar* ccPositionTextureA8Color_vert = s_texturedColoredVert;

// Multiplies channel by channel: vertex colour (0.5, 0.5, 0.5, 0.5) with texel (1, 0.5, 0, 1)
// gives (0.5, 0.25, 0, 0.5). The opacity does not reach the rgb here. For premultiplied textures
// the vertex rgb must already be scaled by it, as CCSprite::setColor does.
const GLchar* ccPositionTextureColor_frag =
    "precision lowp float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
    "}\n";

// Writes the two varyings that the fragment stage above reads, v_fragmentColor and v_texCoord.
const GLchar* ccPositionTextureColor_vert = s_texturedColoredVert;

// The texel's own alpha is tested, before the vertex colour is applied, so fading a sprite does
// not change which pixels are dropped. The comparison includes equality: with a threshold of 0.5 a
// texel of alpha 0.5 is discarded, and with 0 the fully transparent texels still are. A discarded
// fragment writes neither depth nor stencil. The newline ending the comment inside the string
// keeps it from swallowing the test that follows.
const GLchar* ccPositionTextureColorAlphaTest_frag =
    "precision lowp float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform float u_alpha_value;\n"
    "void main()\n"
    "{\n"
    "    vec4 texColor = texture2D(u_texture, v_texCoord);\n"
    "    // GLES 2 has no alpha test: discard below the threshold instead.\n"
    "    if (texColor.a <= u_alpha_value)\n"
    "        discard;\n"
    "    gl_FragColor = texColor * v_fragmentColor;\n"
    "}\n";

// The tint is one uniform for the whole draw instead of a colour per vertex. It multiplies all
// four channels, so with a premultiplied texture u_color has to be premultiplied as well.
const GLchar* ccPositionTexture_uColor_frag =
    "precision lowp float;\n"
    "uniform vec4 u_color;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = texture2D(u_texture, v_texCoord) * u_color;\n"
    "}\n";

// Same array as ccPositionTexture_vert: the colour is a uniform of the fragment stage, and the
// vertices have none to pass on.
const GLchar* ccPositionTexture_uColor_vert = s_texturedVert;

// Outline glow for batched text and figures: the texture's alpha spread over a disc of radius
// sampleDist1 (texture coordinates), strengthened, painted in the glow colour under the sprite.
// GLSL ES 1.00 has no array constructors, hence the twelve offsets written out.
const GLchar* ccSpriteBatchNodeStorke_frag =
    "precision mediump float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "uniform vec4 color;\n"
    "uniform float sampleDist1;\n"
    "vec4 sampleAt(vec2 offset)\n"
    "{\n"
    "    return texture2D(u_texture, v_texCoord + offset * sampleDist1);\n"
    "}\n"
    "void main()\n"
    "{\n"
    "    vec4 centre = texture2D(u_texture, v_texCoord);\n"
    "    vec4 sum = centre;\n"
    "    sum += sampleAt(vec2(-0.326212, -0.405805));\n"
    "    sum += sampleAt(vec2(-0.840144, -0.073580));\n"
    "    sum += sampleAt(vec2(-0.695914, 0.457137));\n"
    "    sum += sampleAt(vec2(-0.203345, 0.620716));\n"
    "    sum += sampleAt(vec2(0.962340, -0.194983));\n"
    "    sum += sampleAt(vec2(0.473434, -0.480026));\n"
    "    sum += sampleAt(vec2(0.519456, 0.767022));\n"
    "    sum += sampleAt(vec2(0.185461, -0.893124));\n"
    "    sum += sampleAt(vec2(0.507431, 0.064425));\n"
    "    sum += sampleAt(vec2(0.896420, 0.412458));\n"
    "    sum += sampleAt(vec2(-0.321940, -0.932615));\n"
    "    sum += sampleAt(vec2(-0.791559, -0.597705));\n"
    "    sum = sum / 13.0 * 3.0;\n"
    "    vec4 glow = vec4(color.rgb, color.a * sum.a);\n"
    "    gl_FragColor = centre + glow * (1.0 - centre.a);\n"
    "}\n";

// Alpha atlas: the picture fills the upper half of the texture, its alpha (as gray) the lower.
const GLchar* ccPositionTextureColor_etc_vert = "attribute vec4 a_position;\n"
                                                "attribute vec2 a_texCoord;\n"
                                                "attribute vec4 a_color;\n"
                                                "uniform mat4 u_MVPMatrix;\n"
                                                "varying lowp vec4 v_fragmentColor;\n"
                                                "varying mediump vec2 v_texCoord;\n"
                                                "varying mediump vec2 v_alphaCoord;\n"
                                                "void main()\n"
                                                "{\n"
                                                "    gl_Position = u_MVPMatrix * a_position;\n"
                                                "    v_fragmentColor = a_color;\n"
                                                "    v_texCoord = a_texCoord;\n"
                                                "    v_alphaCoord = a_texCoord + vec2(0.0, 0.5);\n"
                                                "}\n";

// Takes rgb from the upper half and the red channel of the lower half as alpha; being gray there,
// any channel would do. A fragment at (0.3, 0.2) reads its alpha at (0.3, 0.7), so texture
// coordinates must stay within 0 to 0.5 in y. The rgb is not multiplied by that alpha.
const GLchar* ccPositionTextureColor_etc_frag =
    "precision mediump float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "varying vec2 v_alphaCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    vec4 texel = vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_texture, "
    "v_alphaCoord).r);\n"
    "    gl_FragColor = v_fragmentColor * texel;\n"
    "}\n";

// Black becomes transparent: the brightest channel is the alpha, the colour is scaled up to
// match (for pictures drawn on black, such as light effects).
const GLchar* ccPositionTextureColortransparent_frag =
    "precision lowp float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    vec4 texel = texture2D(u_texture, v_texCoord);\n"
    "    float m = max(texel.r, max(texel.g, texel.b));\n"
    "    if (m > 0.0)\n"
    "        gl_FragColor = vec4(texel.rgb / m, m);\n"
    "    else\n"
    "        gl_FragColor = vec4(texel.rgb, 0.0);\n"
    "}\n";

// The weights add up to 1, so white stays white, while pure red becomes 0.299. The sum is linear,
// so premultiplied texels stay premultiplied: (0.5, 0, 0, 0.5) gives gray 0.1495 with alpha 0.5.
const GLchar* ccPositionTextureColorgray_frag =
    "precision lowp float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    vec4 texel = texture2D(u_texture, v_texCoord);\n"
    "    float gray = dot(texel.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = vec4(gray, gray, gray, texel.a);\n"
    "}\n";

NS_CC_END
