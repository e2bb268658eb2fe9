#ifndef UI_UISKIN_H
#define UI_UISKIN_H

#include "CCNode.h"
#include "CCProtocols.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "ui/UIDescriptionReader.h"

namespace QZRM {

// The background of a widget: a node of drawers, each showing one picture, laid out again
// whenever the widget changes size. Built from a "skins" array of a UI description:
//
//   {"class": "DrawImage", "image": "ui/panel.png", "imageLayout": 2, "cutRect": [l, t, r, b]}
//
// "imageLayout": 0 docked (by "dock", at "drawX"/"drawY" when it says so), 1 stretched over the
// skin, 2 nine-patch cut by "cutRect", 3 scaled to "percentW"/"percentH" of the skin and docked,
// 4 the centred part "cropSize" [w, h] of the picture, unscaled.
// The dock code: bits 0-1 place the drawer across (0 at drawX, 1 left, 2 centre, 3 right),
// the code shifted right by two places it up or down (0 at drawY, 1 top, 2 middle, 3 and
// anything else bottom).
class UISkin : public cocos2d::CCNode, public cocos2d::CCRGBAProtocol
{
public:
    // A drawer lays itself out inside a skin of a size.
    class SkinDrawer
    {
    public:
        virtual ~SkinDrawer() {}
        virtual void resize(const cocos2d::CCSize& skinSize) = 0;
    };

    // One picture, docked, stretched, scaled by percentage or cropped.
    class ImageDrawer : public cocos2d::CCSprite, public SkinDrawer
    {
    public:
        enum Layout {
            kDocked = 0,
            kStretched = 1,
            kNinePatch = 2,
            kPercentage = 3,
            kCropped = 4
        };

        ImageDrawer();

        // A drawer of the whole picture; null when the picture cannot be loaded or has no area.
        static ImageDrawer* create(const char* file);

        virtual void resize(const cocos2d::CCSize& skinSize);
        virtual signed char getLayout() { return m_layout; }
        virtual void setLayout(signed char layout) { m_layout = layout; }
        virtual const cocos2d::CCPoint& getDrawPoint() { return m_drawPoint; }
        virtual void setDrawPoint(const cocos2d::CCPoint& point) { m_drawPoint = point; }
        virtual const cocos2d::CCRect& getCropRect() { return m_cropRect; }
        virtual void setCropRect(const cocos2d::CCRect& rect) { m_cropRect = rect; }
        virtual signed char getDock() { return m_dock; }
        virtual void setDock(signed char dock) { m_dock = dock; }
        virtual float getPercentW() { return m_percentW; }
        virtual void setPercentW(float percent) { m_percentW = percent; }
        virtual float getPercentH() { return m_percentH; }
        virtual void setPercentH(float percent) { m_percentH = percent; }

        // Shows the centred part of the picture of this size, clamped to the picture. False
        // (nothing changes) when no part of the picture is left.
        bool cropCentre(float width, float height);

        // A drawer of the same picture and layout; the next resize places it.
        virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone);

    private:
        void dockInside(const cocos2d::CCSize& skinSize);

        signed char m_layout;
        cocos2d::CCPoint m_drawPoint;
        cocos2d::CCRect m_cropRect;
        signed char m_dock;
        float m_percentW;
        float m_percentH;
    };

    // A nine-patch picture stretched over the whole skin.
    class NinePatchDrawer : public cocos2d::extension::CCScale9Sprite, public SkinDrawer
    {
    public:
        // Null when the picture cannot be loaded.
        static NinePatchDrawer* create(const char* file, const cocos2d::CCRect& rect,
                                       const cocos2d::CCRect& capInsets);

        virtual void resize(const cocos2d::CCSize& skinSize);
        // The patches draw through their batch, so the program goes there.
        virtual void setShaderProgram(cocos2d::CCGLProgram* program);
        virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone);
    };

    UISkin();

    // A skin of the entries of a "skins" array; null for a missing or empty array, and for one
    // at fault (the reader's fault says why).
    static UISkin* create(const UIDescriptionReader& skins);
    static UISkin* create(const Json::Value& skins);
    bool initWithJson(const UIDescriptionReader& skins);

    // Lays out every drawer for the size, then takes the size as its own.
    void resize(const cocos2d::CCSize& size);

    // Passed to every drawer. The skin answers what it was last given (white, opaque at
    // first), so actions that start from the current colour or opacity start right.
    virtual void setColor(const cocos2d::ccColor3B& color);
    virtual const cocos2d::ccColor3B& getColor();
    virtual GLubyte getOpacity();
    virtual void setOpacity(GLubyte opacity);
    virtual void setOpacityModifyRGB(bool value);
    virtual bool isOpacityModifyRGB();

    // A skin of copies of the drawers, in the same order; one reference for the caller. The
    // widget that takes it resizes it.
    virtual cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone);

private:
    cocos2d::CCNode* drawerFromJson(const UIDescriptionReader& entry);
    static cocos2d::CCNode* ninePatchDrawerOf(const UIDescriptionReader& entry,
                                              const std::string& image);
    static cocos2d::CCNode* croppedDrawerOf(const UIDescriptionReader& entry,
                                            const std::string& image);

    cocos2d::ccColor3B m_color;
    GLubyte m_opacity;
    bool m_opacityModifyRGB;
};

} // namespace QZRM

#endif
