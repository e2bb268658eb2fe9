#ifndef SERVICES_FILEBYTES_H
#define SERVICES_FILEBYTES_H

#include <string>

namespace QZRM {

// The whole of one file, read through the engine's file layer (a relative resource path
// resolves there, the override copy first) without the engine's notification for a file that
// cannot be read: the services that use it treat a missing file as an ordinary answer. The
// bytes are one in-memory copy, freed with the object.
class FileBytes
{
public:
    explicit FileBytes(const char* path);
    ~FileBytes();

    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // False when the path names no readable regular file (a folder, say); an empty file reads.
    bool isRead() const { return m_data != NULL; }
    const unsigned char* data() const { return m_data; }
    unsigned long size() const { return m_size; }
    std::string text() const;

private:
    unsigned char* m_data;
    unsigned long m_size;
};

} // namespace QZRM

#endif
