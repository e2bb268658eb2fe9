/*
 * Reads a whole file into memory on construction and frees it on destruction; without data, text()
 * gives an empty string.
 */
#include "services/FileBytes.h"

#include "CCFileUtils.h"

USING_NS_CC;

namespace QZRM {

FileBytes::FileBytes(const char* path)
    : m_data(NULL)
    , m_size(0)
{
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    bool notify = fileUtils->isPopupNotify();
    // The flag belongs to the shared file utilities, so the value found is restored afterwards,
    // not simply switched on.
    fileUtils->setPopupNotify(false);
    m_data = fileUtils->getFileData(path, "rb", &m_size);
    fileUtils->setPopupNotify(notify);
}

FileBytes::~FileBytes()
{
    delete[] m_data;
}

std::string FileBytes::text() const
{
    // Passing the size keeps zero bytes inside the data.
    return m_data ? std::string(reinterpret_cast<const char*>(m_data), m_size) : std::string();
}

} // namespace QZRM
