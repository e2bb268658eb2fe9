/*
 * Turns UTF-8 text into an RGBA picture with FreeType, finding font files through fontconfig. A
 * font name is resolved to a file and face index, the file is opened as a face, and glyphs are
 * then sized, loaded, measured or painted from that face. Faces are cached by file, by name and by
 * codepoint; the map by file owns them and the other two borrow its pointers. renderText leaves
 * line breaking and line placement to TextLayout and provides the pixel buffer. Both libraries are
 * called through function tables that the constructor sets, so an instance must exist before a
 * method here uses ft or fc.
 */
#include "base/text/FreeTypeRasterizer.h"

#include <string.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_OUTLINE_H

#include <sys/stat.h>

#include "base/Log.h"
#include "base/SharedLibrary.h"
#include "base/text/TextLayout.h"

namespace base {

namespace {

// The list is expanded twice, once into the table's members and once into the entries to look up,
// so a member and its symbol cannot drift apart. A FreeType call made through ft needs its line
// here first.
#define GC_FREETYPE_FUNCTIONS(X)                                                                   \
    X(Init_FreeType, FT_Init_FreeType)                                                             \
    X(Done_FreeType, FT_Done_FreeType)                                                             \
    X(New_Face, FT_New_Face)                                                                       \
    X(Done_Face, FT_Done_Face)                                                                     \
    X(Set_Pixel_Sizes, FT_Set_Pixel_Sizes)                                                         \
    X(Get_Char_Index, FT_Get_Char_Index)                                                           \
    X(Load_Glyph, FT_Load_Glyph)                                                                   \
    X(GlyphSlot_Embolden, FT_GlyphSlot_Embolden)                                                   \
    X(Render_Glyph, FT_Render_Glyph)

#define GC_FONTCONFIG_FUNCTIONS(X)                                                                 \
    X(Init, FcInit)                                                                                \
    X(ConfigSubstitute, FcConfigSubstitute)                                                        \
    X(DefaultSubstitute, FcDefaultSubstitute)                                                      \
    X(FontMatch, FcFontMatch)                                                                      \
    X(PatternCreate, FcPatternCreate)                                                              \
    X(PatternDestroy, FcPatternDestroy)                                                            \
    X(PatternAddString, FcPatternAddString)                                                        \
    X(PatternAddCharSet, FcPatternAddCharSet)                                                      \
    X(PatternGetString, FcPatternGetString)                                                        \
    X(PatternGetInteger, FcPatternGetInteger)                                                      \
    X(CharSetCreate, FcCharSetCreate)                                                              \
    X(CharSetAddChar, FcCharSetAddChar)                                                            \
    X(CharSetDestroy, FcCharSetDestroy)

// FreeType and fontconfig are loaded with the rasterizer, at the first text drawn: a run that
// draws none loads neither, nor the libraries they bring.
struct FreeTypeLibrary
{
    GC_FREETYPE_FUNCTIONS(GC_LIBRARY_SLOT)

    static const FreeTypeLibrary* shared()
    {
        static FreeTypeLibrary table;
        // A function-local static is initialised once even when threads race here. A failed load
        // is remembered as well, so later calls return null without trying again.
        static const bool loaded =
            SharedLibrary::open(libraries::kFreeType, {GC_FREETYPE_FUNCTIONS(GC_LIBRARY_ENTRY)});
        return loaded ? &table : nullptr;
    }
};

struct FontconfigLibrary
{
    GC_FONTCONFIG_FUNCTIONS(GC_LIBRARY_SLOT)

    static const FontconfigLibrary* shared()
    {
        static FontconfigLibrary table;
        static const bool loaded = SharedLibrary::open(libraries::kFontconfig,
                                                       {GC_FONTCONFIG_FUNCTIONS(GC_LIBRARY_ENTRY)});
        return loaded ? &table : nullptr;
    }
};

// Set by the rasterizer's constructor; null when the library cannot be loaded.
const FreeTypeLibrary* ft = nullptr;
const FontconfigLibrary* fc = nullptr;

FreeTypeRasterizer* s_shared = NULL;

const int kDefaultFontSize = 12;
// Pictures of text larger than this (256 MB of RGBA) are refused rather than allocated.
const long long kMaxTextPixels = 8192LL * 8192LL;
const char* const kDefaultFamily = "sans-serif";

// Family names the game's text asks for that fontconfig does not know on this platform,
// and the installed family that stands in for them.
struct FamilyAlias
{
    const char* requested;
    const char* installed;
};

const FamilyAlias kFamilyAliases[] = {
    {"\xe9\xbb\x91\xe4\xbd\x93", "WenQuanYi Micro Hei"}, // 黑体
    {"STHeiti", "WenQuanYi Micro Hei"},
    {"Heiti SC", "WenQuanYi Micro Hei"},
    {"Heiti TC", "WenQuanYi Micro Hei"},
    {"SimHei", "WenQuanYi Micro Hei"},
    {"Microsoft YaHei", "WenQuanYi Micro Hei"},
};

// The comparison is exact, case included. The result is either a literal or the argument itself,
// so it must not outlive the string passed in.
const char* installedFamily(const char* requested)
{
    for (size_t i = 0; i < sizeof(kFamilyAliases) / sizeof(kFamilyAliases[0]); i++)
    {
        if (strcmp(kFamilyAliases[i].requested, requested) == 0)
        {
            return kFamilyAliases[i].installed;
        }
    }
    return requested;
}

// Expects a pattern holding what is wanted, and leaves destroying it to the caller. file and index
// are written only when true is returned.
bool matchFont(FcPattern* pattern, std::string* file, int* index)
{
    // fontconfig requires both substitutions before a match: the first applies the configured
    // rules, the second fills in what the pattern leaves unset.
    fc->ConfigSubstitute(NULL, pattern, FcMatchPattern);
    fc->DefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // This gives the closest font, not necessarily the one asked for, so a match proves neither
    // the family nor that a character is covered.
    FcPattern* match = fc->FontMatch(NULL, pattern, &result);
    bool found = false;
    if (match)
    {
        FcChar8* path = NULL;
        int faceIndex = 0;
        if (fc->PatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        {
            // A match without an index means the first face of the file.
            if (fc->PatternGetInteger(match, FC_INDEX, 0, &faceIndex) != FcResultMatch)
            {
                faceIndex = 0;
            }
            *file = (const char*)path;
            *index = faceIndex;
            found = true;
        }
        // path points into the match, so it has to be copied into the string before this.
        fc->PatternDestroy(match);
    }
    return found;
}

bool isFontFileName(const std::string& name)
{
    size_t dot = name.rfind('.');
    if (dot == std::string::npos)
    {
        return false;
    }
    // The extension keeps its dot, so "Arial.TTF" is compared as ".ttf".
    std::string ext = name.substr(dot);
    for (size_t i = 0; i < ext.size(); i++)
    {
        // The cast matters for bytes above 127, because tolower is undefined for negative values
        // other than EOF.
        ext[i] = (char)tolower((unsigned char)ext[i]);
    }
    return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

} // namespace

// An open font together with the size it was last set to. One Face can be shared by several names
// and codepoints, so its size may differ from what the previous user of that name set.
struct FreeTypeRasterizer::Face
{
    FT_Face face;
    int pixelSize;
    // a face without a bold design of its own gets its bold by emboldening the outlines
    bool isBold() const { return (face->style_flags & FT_STYLE_FLAG_BOLD) != 0; }
};

FreeTypeRasterizer* FreeTypeRasterizer::shared()
{
    static std::mutex creation;
    std::lock_guard<std::mutex> lock(creation);
    if (!s_shared)
    {
        // Built under the lock, so two threads asking first get the same instance.
        s_shared = new FreeTypeRasterizer();
    }
    return s_shared;
}

// Pointers handed out by shared() are dead after this. The next shared() call builds a new
// instance with empty caches.
void FreeTypeRasterizer::purgeShared()
{
    delete s_shared;
    s_shared = NULL;
}

FreeTypeRasterizer::FreeTypeRasterizer()
    : m_library(NULL)
{
    ft = FreeTypeLibrary::shared();
    fc = FontconfigLibrary::shared();
    FT_Library library = NULL;
    if (ft && ft->Init_FreeType(&library) == 0)
    {
        // m_library stays null when this fails, and faceForFile then opens nothing and returns
        // null.
        m_library = library;
    }
    else
    {
        Log::write("text: FreeType could not be initialised");
    }
    if (fc)
    {
        fc->Init();
    }
}

FreeTypeRasterizer::~FreeTypeRasterizer()
{
    // Only this map is walked, since the other two hold the same pointers and would free them
    // twice. Faces go before the library, because FT_Done_FreeType destroys the faces still open
    // in it.
    for (std::map<std::string, Face*>::iterator it = m_faces.begin(); it != m_faces.end(); ++it)
    {
        // Files that failed to open are kept as null entries.
        if (it->second)
        {
            ft->Done_Face(it->second->face);
            delete it->second;
        }
    }
    if (m_library)
    {
        ft->Done_FreeType((FT_Library)m_library);
    }
}

// An existing regular file wins over fontconfig, and its first face is taken. Other names are
// looked up as a family, an empty one as the default family.
bool FreeTypeRasterizer::resolveFont(const char* fontName, std::string* file, int* index)
{
    std::string name = fontName ? fontName : "";
    if (!name.empty() && (isFontFileName(name) || name.find('/') != std::string::npos))
    {
        struct stat info;
        if (stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        {
            *file = name;
            *index = 0;
            return true;
        }
    }
    // Without fontconfig only the paths of existing font files can be resolved.
    if (!fc)
    {
        return false;
    }
    // A font file name that is not there stands for its family ("Arial.ttf" -> "Arial").
    if (isFontFileName(name))
    {
        size_t slash = name.rfind('/');
        // "fonts/Arial.ttf" becomes "Arial.ttf" and then "Arial". A name that is only an
        // extension, such as ".ttf", ends up empty and so asks for the default family.
        name = name.substr(slash == std::string::npos ? 0 : slash + 1);
        name = name.substr(0, name.rfind('.'));
    }
    FcPattern* pattern = fc->PatternCreate();
    fc->PatternAddString(
        pattern, FC_FAMILY,
        (const FcChar8*)(name.empty() ? kDefaultFamily : installedFamily(name.c_str())));
    bool found = matchFont(pattern, file, index);
    fc->PatternDestroy(pattern);
    return found;
}

// Returns an empty string when nothing matches. resolveFont does not lock m_mutex, so it can be
// called while the lock is held here.
std::string FreeTypeRasterizer::fontFileForName(const char* fontName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string file;
    int index = 0;
    return resolveFont(fontName, &file, &index) ? file : std::string();
}

FreeTypeRasterizer::Face* FreeTypeRasterizer::faceForFile(const std::string& file, int faceIndex)
{
    char suffix[16];
    snprintf(suffix, sizeof(suffix), "#%d", faceIndex);
    // The faces of a collection share one file, so the index is part of the key: face 1 of "a.ttc"
    // is kept under "a.ttc#1".
    std::string key = file + suffix;
    std::map<std::string, Face*>::iterator it = m_faces.find(key);
    if (it != m_faces.end())
    {
        return it->second;
    }
    Face* result = NULL;
    FT_Face face = NULL;
    if (m_library && ft->New_Face((FT_Library)m_library, file.c_str(), faceIndex, &face) == 0)
    {
        result = new Face();
        result->face = face;
        // Zero equals no positive size, so the first setSize call really reaches FreeType.
        result->pixelSize = 0;
    }
    else
    {
        Log::write("text: cannot load font file " + file);
    }
    // A failure is cached as null too, so a bad file is opened and logged once.
    m_faces[key] = result;
    return result;
}

FreeTypeRasterizer::Face* FreeTypeRasterizer::faceForName(const char* fontName)
{
    std::string name = fontName ? fontName : "";
    std::map<std::string, Face*>::iterator it = m_facesByName.find(name);
    if (it != m_facesByName.end())
    {
        return it->second;
    }
    Face* face = NULL;
    std::string file;
    int index = 0;
    if (resolveFont(fontName, &file, &index))
    {
        face = faceForFile(file, index);
    }
    // A font that cannot be loaded falls back to the default one.
    if (!face && !name.empty())
    {
        // The recursion is one level deep, because the empty name does not get past the condition
        // above.
        face = faceForName(NULL);
    }
    m_facesByName[name] = face;
    return face;
}

// Finds a font for a character by its coverage alone, without regard to the family of the
// surrounding text. Null means that none was found, and is cached so that fontconfig is not
// searched again for the same character.
FreeTypeRasterizer::Face* FreeTypeRasterizer::fallbackFaceFor(unsigned int codepoint)
{
    std::map<unsigned int, Face*>::iterator it = m_fallbacks.find(codepoint);
    if (it != m_fallbacks.end())
    {
        return it->second;
    }
    Face* face = NULL;
    if (!fc)
    {
        m_fallbacks[codepoint] = face;
        return face;
    }
    FcPattern* pattern = fc->PatternCreate();
    FcCharSet* charset = fc->CharSetCreate();
    fc->CharSetAddChar(charset, codepoint);
    fc->PatternAddCharSet(pattern, FC_CHARSET, charset);
    std::string file;
    int index = 0;
    if (matchFont(pattern, &file, &index))
    {
        face = faceForFile(file, index);
        // The closest match may still lack the character; glyph index 0 is FreeType's missing
        // glyph.
        if (face && ft->Get_Char_Index(face->face, codepoint) == 0)
        {
            face = NULL;
        }
    }
    // The pattern keeps its own reference to the set, so both are released here.
    fc->CharSetDestroy(charset);
    fc->PatternDestroy(pattern);
    m_fallbacks[codepoint] = face;
    return face;
}

// The size belongs to the shared FreeType face, so it is checked before each load or metrics read.
// After a failure the recorded size stays as it was.
bool FreeTypeRasterizer::setSize(Face* face, int pixelSize)
{
    if (face->pixelSize == pixelSize)
    {
        return true;
    }
    // A width of 0 tells FreeType to use the height for both.
    if (ft->Set_Pixel_Sizes(face->face, 0, pixelSize) != 0)
    {
        return false;
    }
    face->pixelSize = pixelSize;
    return true;
}

// 0 stands both for a missing face and for a character the face does not have.
unsigned int FreeTypeRasterizer::glyphIndex(Face* face, unsigned int codepoint)
{
    return face ? ft->Get_Char_Index(face->face, codepoint) : 0;
}

// Leaves the glyph in the face's single slot, which the next load on that face overwrites, so
// callers must read it at once.
bool FreeTypeRasterizer::loadGlyph(Face* face, unsigned int glyph, int pixelSize, bool bold,
                                   bool render)
{
    if (!face || !setSize(face, pixelSize) ||
        ft->Load_Glyph(face->face, glyph, FT_LOAD_DEFAULT) != 0)
    {
        return false;
    }
    FT_GlyphSlot slot = face->face->glyph;
    if (bold && !face->isBold() && slot->format == FT_GLYPH_FORMAT_OUTLINE)
    {
        // Emboldening also widens the advance. It is done whether or not the glyph is rendered, so
        // measured and drawn bold text agree.
        ft->GlyphSlot_Embolden(slot);
    }
    if (render && slot->format != FT_GLYPH_FORMAT_BITMAP)
    {
        return ft->Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0;
    }
    return true;
}

// FreeType counts advances in 64ths of a pixel, and they are rounded up: 544 is 8.5 pixels, and
// (544 + 63) >> 6 gives 9.
bool FreeTypeRasterizer::glyphAdvance(Face* face, unsigned int glyph, int pixelSize, bool bold,
                                      int* advance)
{
    if (!loadGlyph(face, glyph, pixelSize, bold, false))
    {
        return false;
    }
    *advance = (int)((face->face->glyph->advance.x + 63) >> 6);
    return true;
}

// Both results are rounded up to whole pixels. FreeType's descender is negative below the
// baseline, so it is negated first: -200 gives (200 + 63) >> 6 = 4. Without a face or usable
// metrics the line is pixelSize high, all of it above the baseline.
void FreeTypeRasterizer::lineMetrics(Face* face, int pixelSize, int* ascent, int* descent)
{
    *ascent = 0;
    *descent = 0;
    if (face && setSize(face, pixelSize))
    {
        const FT_Size_Metrics& metrics = face->face->size->metrics;
        *ascent = (int)((metrics.ascender + 63) >> 6);
        *descent = (int)((-metrics.descender + 63) >> 6);
    }
    if (*ascent + *descent <= 0)
    {
        *ascent = pixelSize;
        *descent = 0;
    }
}

// Paints one glyph into a premultiplied RGBA buffer of width x height pixels, with penX and
// baseline as its origin. Parts outside the buffer are clipped pixel by pixel.
void FreeTypeRasterizer::drawGlyph(Face* face, unsigned int glyph, int pixelSize, bool bold,
                                   int penX, int baseline, const unsigned char color[4],
                                   unsigned char* rgba, int width, int height)
{
    if (!loadGlyph(face, glyph, pixelSize, bold, true))
    {
        return;
    }
    FT_GlyphSlot slot = face->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    int left = penX + slot->bitmap_left;
    // bitmap_top counts upwards from the baseline while rows count downwards: with the baseline at
    // 20 and a bitmap_top of 15, the first row is 5.
    int top = baseline - slot->bitmap_top;
    for (unsigned int row = 0; row < bitmap.rows; row++)
    {
        int y = top + (int)row;
        if (y < 0 || y >= height)
        {
            continue;
        }
        for (unsigned int col = 0; col < bitmap.width; col++)
        {
            int x = left + (int)col;
            if (x < 0 || x >= width)
            {
                continue;
            }
            unsigned int coverage;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
            {
                // Eight pixels share a byte, leftmost in the highest bit: column 10 is in byte 1
                // under the mask 0x20.
                coverage =
                    (bitmap.buffer[row * bitmap.pitch + col / 8] & (0x80 >> (col % 8))) ? 255 : 0;
            }
            else
            {
                coverage = bitmap.buffer[row * bitmap.pitch + col];
            }
            // Adding 127 rounds to nearest. Coverage 128 with an opaque colour gives alpha 128,
            // and a colour value of 200 is then stored as (200 * 128 + 127) / 255 = 100.
            unsigned int alpha = (coverage * color[3] + 127) / 255;
            unsigned char* p = &rgba[((size_t)y * width + x) * 4];
            // Where glyphs overlap, the stronger pixel is kept instead of blending the two, so
            // soft edges that touch do not add up to a darker seam.
            if (alpha > p[3])
            {
                p[0] = (unsigned char)((color[0] * alpha + 127) / 255);
                p[1] = (unsigned char)((color[1] * alpha + 127) / 255);
                p[2] = (unsigned char)((color[2] * alpha + 127) / 255);
                p[3] = (unsigned char)alpha;
            }
        }
    }
}

// A positive maxWidth or maxHeight fixes that side of the picture; otherwise the side follows the
// text. The width also limits the lines, which wrap at spaces. On false the pixels are left
// untouched, though width and height may already be set.
bool FreeTypeRasterizer::renderText(const char* utf8, int maxWidth, int maxHeight, int align,
                                    const char* fontName, int fontSize, RenderedText* out)
{
    if (!utf8 || !*utf8 || !out)
    {
        return false;
    }
    TextLayout::Style style;
    style.font = fontName ? fontName : "";
    style.pixelSize = fontSize > 0 ? fontSize : kDefaultFontSize;
    style.color[0] = style.color[1] = style.color[2] = style.color[3] = 255;
    TextLayout text;
    text.setText(utf8, style);
    TextLayout::Options options;
    options.maxWidth = maxWidth > 0 ? maxWidth : 0;
    options.wrap = TextLayout::kWrapAtSpaces;
    if (!text.layout(options))
    {
        Log::write(std::string("text: no font for ") + (fontName ? fontName : "(default)"));
        return false;
    }

    int textWidth = text.width();
    int textHeight = text.height();
    // Text without any width still gets a picture one pixel wide.
    out->width = maxWidth > 0 ? maxWidth : (textWidth > 0 ? textWidth : 1);
    out->height = maxHeight > 0 ? maxHeight : textHeight;
    // The product is taken in 64 bits, since two large int sides would overflow before the
    // comparison.
    if ((long long)out->width * out->height > kMaxTextPixels)
    {
        Log::write("text: a text picture of " + std::to_string(out->width) + " x " +
                   std::to_string(out->height) + " is too large");
        return false;
    }
    out->pixels.assign((size_t)out->width * out->height * 4, 0);

    // align packs two codes, vertical in the high four bits and horizontal in the low four: 0x33
    // centres both ways and 0x12 is top right. Codes other than 2 and 3 mean top or left.
    int vertical = (align >> 4) & 0x0F;
    int horizontal = align & 0x0F;
    int top = 0;
    if (vertical == 2)
    {
        top = out->height - textHeight;
    }
    else if (vertical == 3)
    {
        // A 40 pixel text in a picture 100 high starts at row 30. Text taller than the picture
        // gives a negative top, so its middle stays centred.
        top = (out->height - textHeight) / 2;
    }
    TextLayout::Align lineAlign = horizontal == 2   ? TextLayout::kAlignRight
                                  : horizontal == 3 ? TextLayout::kAlignCenter
                                                    : TextLayout::kAlignLeft;
    text.draw(&out->pixels[0], out->width, out->height, 0, top, out->width, lineAlign);
    return true;
}

} // namespace base
