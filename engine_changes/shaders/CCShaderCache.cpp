/*
 * Builds the engine's default GL programs from a table of shader sources and keeps them by key in
 * one shared dictionary. Creating the shared cache runs init, which compiles and links every row;
 * nodes then look programs up by key. Two programs are also tracked outside the dictionary: the
 * textured-colour one for quick lookup, and the plain textured one to tell whether it still stands
 * under its key. Storing goes through keepProgram, so the quick pointer and the dictionary change
 * together. Reloading refills the programs in place, so pointers held elsewhere stay valid.
 */
#include "CCShaderCache.h"

#include <cstring>

#include "CCDictionary.h"
#include "CCGLProgram.h"
#include "ccMacros.h"
#include "ccShaders.h"

NS_CC_BEGIN

namespace {

CCShaderCache* s_pSharedShaderCache = NULL;

// Bits are combined per row: position with colour gives 1 | 2 = 3, all three give 7.
enum AttributeSet {
    kAttribPosition = 1 << 0,
    kAttribColor = 1 << 1,
    kAttribTexCoord = 1 << 2,
};

// One default program: its key, stages and the attributes it binds. A program is added by
// adding a row here (keys and types stay in step: the row index is the program type).
struct DefaultShader
{
    const char* key;
    // Address of the source pointer, not the text itself; it is dereferenced only when the program
    // is loaded.
    const GLchar* const* vertex;
    const GLchar* const* fragment;
    unsigned int attributes;
};

const DefaultShader kDefaultShaders[] = {
    {kCCShader_PositionTextureColor, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag,
     kAttribPosition | kAttribColor | kAttribTexCoord},
    {kCCShader_PositionTextureColorAlphaTest, &ccPositionTextureColor_vert,
     &ccPositionTextureColorAlphaTest_frag, kAttribPosition | kAttribColor | kAttribTexCoord},
    {kCCShader_PositionColor, &ccPositionColor_vert, &ccPositionColor_frag,
     kAttribPosition | kAttribColor},
    {kCCShader_PositionTexture, &ccPositionTexture_vert, &ccPositionTexture_frag,
     kAttribPosition | kAttribTexCoord},
    {kCCShader_PositionTexture_uColor, &ccPositionTexture_uColor_vert,
     &ccPositionTexture_uColor_frag, kAttribPosition | kAttribTexCoord},
    {kCCShader_PositionTextureA8Color, &ccPositionTextureA8Color_vert,
     &ccPositionTextureA8Color_frag, kAttribPosition | kAttribColor | kAttribTexCoord},
    {kCCShader_Position_uColor, &ccPosition_uColor_vert, &ccPosition_uColor_frag, kAttribPosition},
    {kCCShader_SpriteBatchNodeStorke, &ccPositionTextureA8Color_vert, &ccSpriteBatchNodeStorke_frag,
     kAttribPosition | kAttribColor | kAttribTexCoord},
    {kCCShader_PositionTextureColor_etc, &ccPositionTextureColor_etc_vert,
     &ccPositionTextureColor_etc_frag, kAttribPosition | kAttribColor | kAttribTexCoord},
    {kCCShader_PositionTextureColortransparent, &ccPositionTextureColor_vert,
     &ccPositionTextureColortransparent_frag, kAttribPosition | kAttribColor | kAttribTexCoord},
    {kCCShader_PositionTextureColorgray, &ccPositionTextureColor_vert,
     &ccPositionTextureColorgray_frag, kAttribPosition | kAttribColor | kAttribTexCoord},
};

// Checks the number of rows, not their order: two swapped rows still compile, but each type would
// then load the other's shader.
static_assert(sizeof(kDefaultShaders) / sizeof(kDefaultShaders[0]) == kCCShaderType_MAX,
              "one row per program type");

const int kDefaultShaderCount = (int)(sizeof(kDefaultShaders) / sizeof(kDefaultShaders[0]));

} // namespace

CCShaderCache* CCShaderCache::sharedShaderCache()
{
    if (!s_pSharedShaderCache)
    {
        s_pSharedShaderCache = new CCShaderCache();
        if (!s_pSharedShaderCache->init())
        {
            // Also nulls the pointer, so a failed init returns NULL and the next call tries again.
            CC_SAFE_DELETE(s_pSharedShaderCache);
        }
    }
    return s_pSharedShaderCache;
}

void CCShaderCache::purgeSharedShaderCache()
{
    CC_SAFE_RELEASE_NULL(s_pSharedShaderCache);
}

CCShaderCache::CCShaderCache()
    : m_pPrograms(NULL)
    , m_pTexturedProgram(NULL)
    , m_pPlainTexturedProgram(NULL)
    , m_bPlainProgramUnderItsKey(false)
{}

CCShaderCache::~CCShaderCache()
{
    CC_SAFE_RELEASE(m_pPrograms);
    // The textured-colour pointer is not released here, because it is borrowed from the
    // dictionary; this one holds a reference of its own.
    CC_SAFE_RELEASE(m_pPlainTexturedProgram);
}

bool CCShaderCache::init()
{
    m_pPrograms = new CCDictionary();
    loadDefaultShaders();
    return true;
}

void CCShaderCache::loadDefaultShaders()
{
    for (int type = 0; type < kDefaultShaderCount; type++)
    {
        CCGLProgram* program = new CCGLProgram();
        loadDefaultShader(program, type);
        keepProgram(program, kDefaultShaders[type].key);
        if (type == kCCShaderType_PositionTexture)
        {
            CC_SAFE_RELEASE(m_pPlainTexturedProgram);
            m_pPlainTexturedProgram = program;
            // Our own reference keeps this program alive after another replaces it under its key,
            // so addProgram's pointer comparison cannot match a new object at a reused address.
            m_pPlainTexturedProgram->retain();
            m_bPlainProgramUnderItsKey = true;
        }
        // Drops the reference from new; the dictionary keeps its own.
        program->release();
    }
}

// Works on whatever program stands under each default key, so one put there through addProgram is
// refilled with the default sources too. A missing key gets a new program first.
void CCShaderCache::reloadDefaultShaders()
{
    for (int type = 0; type < kDefaultShaderCount; type++)
    {
        CCGLProgram* program = programForKey(kDefaultShaders[type].key);
        if (!program)
        {
            program = new CCGLProgram();
            keepProgram(program, kDefaultShaders[type].key);
            program->release();
        }
        program->reset();
        loadDefaultShader(program, type);
    }
}

// A failed compile or link returns early, yet the callers still keep the program under its key.
void CCShaderCache::loadDefaultShader(CCGLProgram* p, int type)
{
    if (type < 0 || type >= kDefaultShaderCount)
    {
        // the place as the engine's builds report it, whatever this file's layout
        CCLog("cocos2d: %s:%d, error shader type", "loadDefaultShader", 330);
        return;
    }
    const DefaultShader& shader = kDefaultShaders[type];
    if (!p->initWithVertexShaderByteArray(*shader.vertex, *shader.fragment))
    {
        return;
    }
    // Attribute locations must be bound before link, since GL applies them only when linking.
    if (shader.attributes & kAttribPosition)
    {
        p->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    }
    if (shader.attributes & kAttribColor)
    {
        p->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    }
    if (shader.attributes & kAttribTexCoord)
    {
        p->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    }
    if (!p->link())
    {
        return;
    }
    // Needs a linked program: uniform locations do not exist before that.
    p->updateUniforms();

    // GL error flags persist until read, so an error raised by an earlier GL call can surface
    // here.
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
    {
        CCLog("cocos2d: OpenGL error 0x%04X in %s %s %d", error, __FILE__, __FUNCTION__, __LINE__);
    }
}

CCGLProgram* CCShaderCache::programForKey(const char* key)
{
    if (!key)
    {
        return NULL;
    }
    // Spares the dictionary lookup for this key.
    if (m_pTexturedProgram && strcmp(key, kCCShader_PositionTextureColor) == 0)
    {
        return m_pTexturedProgram;
    }
    return (CCGLProgram*)m_pPrograms->objectForKey(key);
}

CCGLProgram* CCShaderCache::texturedProgram()
{
    return m_pTexturedProgram ? m_pTexturedProgram : programForKey(kCCShader_PositionTextureColor);
}

CCGLProgram* CCShaderCache::plainTexturedProgram()
{
    return m_bPlainProgramUnderItsKey ? m_pPlainTexturedProgram : NULL;
}

// Replaces any program already under the key. Under the plain textured key it also updates the
// flag: another program makes plainTexturedProgram() return NULL, and adding the built-in one
// again restores it.
void CCShaderCache::addProgram(CCGLProgram* program, const char* key)
{
    if (!program || !key)
    {
        return;
    }
    // a program of the game's own under the key is not known to give the texel alone
    if (strcmp(key, kCCShader_PositionTexture) == 0)
    {
        m_bPlainProgramUnderItsKey = program == m_pPlainTexturedProgram;
    }
    keepProgram(program, key);
}

void CCShaderCache::keepProgram(CCGLProgram* program, const char* key)
{
    m_pPrograms->setObject(program, key);
    if (strcmp(key, kCCShader_PositionTextureColor) == 0)
    {
        // Must follow every store under this key, as replacing the entry releases the old program
        // and would leave this borrowed pointer dangling.
        m_pTexturedProgram = program;
    }
}

NS_CC_END
