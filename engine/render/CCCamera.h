#ifndef __CCCAMERA_H__
#define __CCCAMERA_H__

#include <string>
#include "CCObject.h"
#include "ccMacros.h"
#include "kazmath/mat4.h"

NS_CC_BEGIN

/** A node's look-at camera (eye, centre, up). A camera at its default values changes
 *  nothing; otherwise the node's transform is followed by the look-at matrix. */
class CC_DLL CCCamera : public CCObject
{
protected:
    float m_fEyeX;
    float m_fEyeY;
    float m_fEyeZ;

    float m_fCenterX;
    float m_fCenterY;
    float m_fCenterZ;

    float m_fUpX;
    float m_fUpY;
    float m_fUpZ;

    bool m_bDirty;
    kmMat4 m_lookupMatrix;

public:
    CCCamera(void);
    ~CCCamera(void);

    void init(void);
    const char* description(void);

    inline void setDirty(bool bValue) { m_bDirty = bValue; }
    inline bool isDirty(void) { return m_bDirty; }

    /** Back to the default values: eye (0,0,getZEye()), centre (0,0,0), up (0,1,0). */
    void restore(void);
    /** Multiplies the model-view matrix by the look-at matrix (nothing at the defaults). */
    void locate(void);

    void setEyeXYZ(float fEyeX, float fEyeY, float fEyeZ);
    void setCenterXYZ(float fCenterX, float fCenterY, float fCenterZ);
    void setUpXYZ(float fUpX, float fUpY, float fUpZ);

    void getEyeXYZ(float* pEyeX, float* pEyeY, float* pEyeZ);
    void getCenterXYZ(float* pCenterX, float* pCenterY, float* pCenterZ);
    void getUpXYZ(float* pUpX, float* pUpY, float* pUpZ);

    /** The z of the eye in the director's 3D projection. */
    static float getZEye();

private:
    DISALLOW_COPY_AND_ASSIGN(CCCamera);
    std::string m_sDescription;
};

NS_CC_END

#endif
