#ifndef __CCEGLVIEWPROTOCOL_H__
#define __CCEGLVIEWPROTOCOL_H__

#include "CCGeometry.h"

enum ResolutionPolicy {
    // The whole design area fills the frame; width and height scale independently.
    kResolutionExactFit,
    // The design area fills the frame with one scale; whatever sticks out is cut.
    kResolutionNoBorder,
    // The whole design area shows with one scale; the rest of the frame stays empty.
    kResolutionShowAll,

    kResolutionUnKnown,
};

NS_CC_BEGIN

#define CC_MAX_TOUCHES 5

class EGLTouchDelegate;
class CCSet;

/** The view behind the director: the frame (the window or the headless surface, in pixels),
 *  the design resolution that scenes are laid out in, and the mapping between the two.
 *  The back end delivers touches through handleTouches*, in frame pixels with the origin at
 *  the top left; they reach the touch delegate in design points. */
class CC_DLL CCEGLViewProtocol
{
public:
    CCEGLViewProtocol();
    virtual ~CCEGLViewProtocol();

    /** The director is done with the view. */
    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    /** Shows the frame that was drawn. */
    virtual void swapBuffers() = 0;
    /** Asks for the on-screen keyboard; a desktop or headless view has none. */
    virtual void setIMEKeyboardState(bool bOpen) = 0;

    /** The frame in pixels. */
    virtual const CCSize& getFrameSize() const;
    virtual void setFrameSize(float width, float height);

    /** The part of the design area that is visible, in design points. */
    virtual CCSize getVisibleSize() const;
    virtual CCPoint getVisibleOrigin() const;

    /** Lays scenes out at width x height points, fitted to the frame by the policy. */
    virtual void setDesignResolutionSize(float width, float height,
                                         ResolutionPolicy resolutionPolicy);
    virtual const CCSize& getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }

    virtual void setTouchDelegate(EGLTouchDelegate* pDelegate);
    EGLTouchDelegate* getTouchDelegate() const { return m_pDelegate; }

    /** Sets the GL viewport / scissor box from design points. */
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);

    /** A device with a retina screen would switch here; this one has none. */
    virtual bool setContentScaleFactor(float contentScaleFactor);
    virtual bool enableRetina();

    /** Pumps the back end's own events (window, mouse); called once a frame. */
    virtual void pollInputEvents();

    virtual void setViewName(const char* pszViewName);
    const char* getViewName();

    /** Touches from the back end: ids and positions in frame pixels, origin top left. */
    virtual void handleTouchesBegin(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);

    /** Ends every touch still down (as cancelled), e.g. when the view goes away. */
    void cancelAllTouches();

    /** The design area's place in the frame, in pixels (origin bottom left). */
    const CCRect& getViewPortRect() const;
    float getScaleX() const;
    float getScaleY() const;

protected:
    /** Back to one point per frame pixel, as a new view starts. */
    void resetDesignResolution();

private:
    void getSetOfTouchesEndOrCancel(CCSet& set, int num, int ids[], float xs[], float ys[]);
    void updateDesignResolution();
    void updateDirector();

protected:
    EGLTouchDelegate* m_pDelegate;

    // the frame, in pixels
    CCSize m_obScreenSize;
    // the size scenes are laid out in, in points
    CCSize m_obDesignResolutionSize;
    // where the design area sits in the frame
    CCRect m_obViewPortRect;

    char m_szViewName[50];

    float m_fScaleX;
    float m_fScaleY;
    ResolutionPolicy m_eResolutionPolicy;
};

NS_CC_END

#endif
