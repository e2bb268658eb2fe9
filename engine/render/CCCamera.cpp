/*
 * Holds an eye, a centre and an up vector and turns them into a look-at matrix for the current
 * kazmath matrix. The setters only store values and raise m_bDirty; locate() rebuilds the matrix
 * when that flag is up, so several setter calls before a draw cost one rebuild. restore(), which
 * the constructor reaches through init(), gives the fields their first values.
 */
#include "CCCamera.h"

#include <float.h>

#include "CCDirector.h"
#include "CCString.h"
#include "kazmath/GL/matrix.h"
#include "kazmath/vec3.h"

NS_CC_BEGIN

CCCamera::CCCamera(void)
{
    init();
}

CCCamera::~CCCamera(void) {}

const char* CCCamera::description(void)
{
    CCString* pDescription = CCString::createWithFormat("<CCCamera | center = (%.2f,%.2f,%.2f)>",
                                                        m_fCenterX, m_fCenterY, m_fCenterZ);
    // The text is copied into a member because the autoreleased CCString may be gone later; the
    // returned pointer holds until the next description() call or the camera's end.
    m_sDescription = pDescription->getCString();
    return m_sDescription.c_str();
}

void CCCamera::init(void)
{
    restore();
}

void CCCamera::restore(void)
{
    m_fEyeX = m_fEyeY = 0.0f;
    m_fEyeZ = getZEye();

    m_fCenterX = m_fCenterY = m_fCenterZ = 0.0f;

    m_fUpX = 0.0f;
    m_fUpY = 1.0f;
    m_fUpZ = 0.0f;

    // the default camera is the identity, not a look-at from the default eye
    kmMat4Identity(&m_lookupMatrix);

    // Must stay false here: a raised flag would make locate() replace the identity with a computed
    // look-at.
    m_bDirty = false;
}

void CCCamera::locate(void)
{
    if (m_bDirty)
    {
        kmVec3 eye, center, up;

        kmVec3Fill(&eye, m_fEyeX, m_fEyeY, m_fEyeZ);
        kmVec3Fill(&center, m_fCenterX, m_fCenterY, m_fCenterZ);
        kmVec3Fill(&up, m_fUpX, m_fUpY, m_fUpZ);
        kmMat4LookAt(&m_lookupMatrix, &eye, &center, &up);

        m_bDirty = false;
    }
    // Runs even when nothing changed, since the cached matrix has to be applied on each call.
    kmGLMultMatrix(&m_lookupMatrix);
}

float CCCamera::getZEye(void)
{
    return FLT_EPSILON;
}

void CCCamera::setEyeXYZ(float fEyeX, float fEyeY, float fEyeZ)
{
    m_fEyeX = fEyeX;
    m_fEyeY = fEyeY;
    m_fEyeZ = fEyeZ;
    m_bDirty = true;
}

void CCCamera::setCenterXYZ(float fCenterX, float fCenterY, float fCenterZ)
{
    m_fCenterX = fCenterX;
    m_fCenterY = fCenterY;
    m_fCenterZ = fCenterZ;
    m_bDirty = true;
}

void CCCamera::setUpXYZ(float fUpX, float fUpY, float fUpZ)
{
    m_fUpX = fUpX;
    m_fUpY = fUpY;
    m_fUpZ = fUpZ;
    m_bDirty = true;
}

void CCCamera::getEyeXYZ(float* pEyeX, float* pEyeY, float* pEyeZ)
{
    if (pEyeX)
        *pEyeX = m_fEyeX;
    if (pEyeY)
        *pEyeY = m_fEyeY;
    if (pEyeZ)
        *pEyeZ = m_fEyeZ;
}

void CCCamera::getCenterXYZ(float* pCenterX, float* pCenterY, float* pCenterZ)
{
    if (pCenterX)
        *pCenterX = m_fCenterX;
    if (pCenterY)
        *pCenterY = m_fCenterY;
    if (pCenterZ)
        *pCenterZ = m_fCenterZ;
}

void CCCamera::getUpXYZ(float* pUpX, float* pUpY, float* pUpZ)
{
    if (pUpX)
        *pUpX = m_fUpX;
    if (pUpY)
        *pUpY = m_fUpY;
    if (pUpZ)
        *pUpZ = m_fUpZ;
}

NS_CC_END
