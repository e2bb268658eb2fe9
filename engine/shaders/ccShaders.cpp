/*
 * Holds the GLSL ES source text of the engine's vertex and fragment stages, exposed as string
 * pointers. A vertex stage multiplies a_position by u_MVPMatrix and hands colour or texture
 * coordinates to its fragment stage through varyings, which are matched by name and type when the
 * program links. The attribute names and the u_MVPMatrix and u_texture uniforms are the ones
 * CCGLProgram.h defines, so renaming one here means changing it there too. Stages with identical
 * text share one static array.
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
// GLSL ES gives fragment floats no default precision, so the varying would not compile without the
// precision line at the top of this text.
const GLchar* ccPosition_uColor_frag = s_fragmentColorFrag;

// One colour serves the whole draw. u_color and u_pointSize are not among the standard uniforms,
// so the caller has to find and set them; GL starts them at zero, which means transparent black
// and a point size of 0. A position given as x and y is completed by GL to (x, y, 0, 1), and that
// final 1 lets the matrix translate it.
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

const GLchar* ccPositionColor_frag = s_fragmentColorFrag;

// The colour is interpolated between vertices: halfway along an edge from red 1.0 to red 0.0, the
// fragment stage receives 0.5.
const GLchar* ccPositionColor_vert = "attribute vec4 a_position;\n"
                                     "attribute vec4 a_color;\n"
                                     "uniform mat4 u_MVPMatrix;\n"
                                     "varying lowp vec4 v_fragmentColor;\n"
                                     "void main()\n"
                                     "{\n"
                                     "    gl_Position = u_MVPMatrix * a_position;\n"
                                     "    v_fragmentColor = a_color;\n"
                                     "}\n";

// The texel is written unchanged, alpha included, so tinting or fading needs one of the coloured
// programs.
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
// Serves ccPositionTexture_uColor_vert as well, so an edit to the shared text changes both
// programs.
const GLchar* ccPositionTexture_vert = s_texturedVert;

// An alpha-only texture samples as (0, 0, 0, a), so multiplying whole colours would turn
// everything black. The rgb therefore comes from the vertex and only alpha is scaled: colour (1,
// 0.5, 0, 0.8) with texel alpha 0.5 gives (1, 0.5, 0, 0.4).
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
const GLchar* ccPositionTextureA8Color_vert = s_texturedColoredVert;

const GLchar* ccPositionTextureColor_frag =
    "precision lowp float;\n"
    "varying vec4 v_fragmentColor;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
    "}\n";

const GLchar* ccPositionTextureColor_vert = s_texturedColoredVert;

// The test reads the texture's own alpha before the vertex colour is applied, so fading a sprite
// through a_color does not change which fragments survive. The comparison includes the threshold:
// at 0.5, a texel alpha of 0.5 is discarded and 0.6 is kept. Discarded fragments write no depth or
// stencil either. The varyings are those that s_texturedColoredVert writes.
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

// u_color tints the whole draw and must be set by the caller; left at GL's initial zero, it makes
// the output transparent black.
const GLchar* ccPositionTexture_uColor_frag =
    "precision lowp float;\n"
    "uniform vec4 u_color;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main()\n"
    "{\n"
    "    gl_FragColor = texture2D(u_texture, v_texCoord) * u_color;\n"
    "}\n";

// The tint is applied in the fragment stage alone, so the plain textured vertex stage fits.
const GLchar* ccPositionTexture_uColor_vert = s_texturedVert;

NS_CC_END
