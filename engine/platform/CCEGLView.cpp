#include "CCEGLView.h"
#include <algorithm>
#include "CCGL.h"
#include "CCCommon.h"
#include "CCEGLViewBackend.h"
#include "CCEGLViewHeadless.h"
#include "CCEGLViewWindow.h"

NS_CC_BEGIN

static CCEGLView* s_pSharedView = NULL;

CCEGLView::CCEGLView(ccEGLViewBackendKind backend)
    : m_eBackend(backend)
    , m_pImpl(NULL)
    , m_bEndRequested(false)
    , m_bIMEKeyboardOpen(false)
    , m_bKeepsLastFrame(false)
    , m_iKeptWidth(0)
    , m_iKeptHeight(0)
{
}

CCEGLView::~CCEGLView()
{
    cancelAllTouches();
    delete m_pImpl;
    m_pImpl = NULL;
}

bool CCEGLView::initBackend(int width, int height, const char* pszTitle)
{
    delete m_pImpl;
    m_pImpl = NULL;
    if (m_eBackend == kCCEGLViewWindow)
    {
        m_pImpl = new CCEGLViewWindow();
    }
    else
    {
        m_pImpl = new CCEGLViewHeadless();
    }
    if (!m_pImpl->init(width, height, pszTitle))
    {
        delete m_pImpl;
        m_pImpl = NULL;
        return false;
    }
    setViewName(pszTitle);
    glViewport(0, 0, width, height);
    resetDesignResolution();
    CCEGLViewProtocol::setFrameSize((float)width, (float)height);
    return true;
}

bool CCEGLView::createSharedOpenGLView(ccEGLViewBackendKind backend, int width, int height, const char* pszTitle)
{
    const char* title = pszTitle ? pszTitle : "gameclient";
    CCEGLView* pView = s_pSharedView;
    if (pView && pView->m_pImpl && pView->m_eBackend == backend && width > 0 && height > 0)
    {
        // The same kind of view at another size keeps its context (and the GL objects made
        // in it); whoever holds the view, the director included, keeps a valid pointer.
        if (!pView->m_pImpl->resize(width, height))
        {
            purgeSharedOpenGLView();
            return false;
        }
        pView->setViewName(title);
        pView->cancelAllTouches();
        pView->m_bEndRequested = false;
        pView->resetDesignResolution();
        pView->CCEGLViewProtocol::setFrameSize((float)width, (float)height);
        glViewport(0, 0, width, height);
        return true;
    }
    if (!pView)
    {
        pView = new CCEGLView(backend);
    }
    pView->m_eBackend = backend;
    pView->cancelAllTouches();
    pView->m_bEndRequested = false;
    if (!pView->initBackend(width, height, title))
    {
        if (pView == s_pSharedView)
        {
            s_pSharedView = NULL;
        }
        delete pView;
        return false;
    }
    s_pSharedView = pView;
    return true;
}

CCEGLView* CCEGLView::sharedOpenGLView()
{
    if (!s_pSharedView)
    {
        createSharedOpenGLView(kCCEGLViewHeadless, kDefaultWidth, kDefaultHeight);
    }
    return s_pSharedView;
}

CCEGLView* CCEGLView::existingOpenGLView()
{
    return s_pSharedView;
}

void CCEGLView::purgeSharedOpenGLView()
{
    CCEGLView* pView = s_pSharedView;
    s_pSharedView = NULL;
    delete pView;
}

bool CCEGLView::isOpenGLReady()
{
    return m_pImpl != NULL;
}

void CCEGLView::end()
{
    // The director is done; the program decides when the view goes (run() returns first).
    m_bEndRequested = true;
}

void CCEGLView::swapBuffers()
{
    if (!m_pImpl)
    {
        return;
    }
    if (m_bKeepsLastFrame && m_eBackend == kCCEGLViewWindow)
    {
        // a window's back buffer is gone after the swap
        readCurrentFrame(m_keptFrame, m_iKeptWidth, m_iKeptHeight);
    }
    m_pImpl->swapBuffers();
}

void CCEGLView::setFrameSize(float width, float height)
{
    if (m_pImpl && !m_pImpl->resize((int)width, (int)height))
    {
        CCLog("CCEGLView: cannot resize the frame to %gx%g", width, height);
        return;
    }
    CCEGLViewProtocol::setFrameSize(width, height);
}

void CCEGLView::setIMEKeyboardState(bool bOpen)
{
    m_bIMEKeyboardOpen = bOpen;
    if (m_pImpl)
    {
        m_pImpl->setTextInputActive(bOpen);
    }
}

void CCEGLView::pollInputEvents()
{
    if (m_pImpl && !m_pImpl->pollEvents(this))
    {
        m_bEndRequested = true;
    }
}

bool CCEGLView::makeCurrent()
{
    return m_pImpl && m_pImpl->makeCurrent();
}

void CCEGLView::setKeepsLastFrame(bool bKeep)
{
    m_bKeepsLastFrame = bKeep;
    if (!bKeep)
    {
        m_keptFrame.clear();
        m_iKeptWidth = m_iKeptHeight = 0;
    }
}

bool CCEGLView::readCurrentFrame(std::vector<unsigned char>& rgba, int& width, int& height)
{
    width = (int)m_obScreenSize.width;
    height = (int)m_obScreenSize.height;
    if (width <= 0 || height <= 0)
    {
        return false;
    }
    const size_t rowBytes = (size_t)width * 4;
    rgba.resize(rowBytes * (size_t)height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, &rgba[0]);
    if (glGetError() != GL_NO_ERROR)
    {
        return false;
    }
    // GL's rows run bottom to top; pictures run top to bottom.
    std::vector<unsigned char> row(rowBytes);
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    {
        unsigned char* a = &rgba[(size_t)top * rowBytes];
        unsigned char* b = &rgba[(size_t)bottom * rowBytes];
        std::copy(a, a + rowBytes, row.begin());
        std::copy(b, b + rowBytes, a);
        std::copy(row.begin(), row.end(), b);
    }
    return true;
}

bool CCEGLView::readFramePixels(std::vector<unsigned char>& rgba, int& width, int& height)
{
    if (!m_pImpl || !makeCurrent())
    {
        return false;
    }
    if (m_eBackend == kCCEGLViewWindow && m_bKeepsLastFrame && !m_keptFrame.empty())
    {
        rgba = m_keptFrame;
        width = m_iKeptWidth;
        height = m_iKeptHeight;
        return true;
    }
    return readCurrentFrame(rgba, width, height);
}

NS_CC_END
