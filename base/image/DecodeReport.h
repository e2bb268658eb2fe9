#ifndef BASE_IMAGE_DECODEREPORT_H
#define BASE_IMAGE_DECODEREPORT_H

#include <string>

namespace base {

// What went wrong with one picture, said in one log line when its decoding ends: why it was
// refused, or what the library found damaged in a picture that still decoded (a JPEG cut short
// decodes with grey rows at its end). A consumer that stops the decoding (a texture that cannot
// take the rows) is no fault of the picture's and says nothing here. The picture decoder's own.
class DecodeReport
{
public:
    // format: the picture's kind as the line names it; name: its file, when it has one.
    DecodeReport(const char* format, const char* name);

    // The decoder's own reason for refusing the picture; the first one is said.
    void refuse(const std::string& reason);
    // What the library said of the picture; the first of them is said, with their count.
    void noteProblem(const std::string& message);
    void consumerStopped() { m_consumerStopped = true; }

    // Logs the line a refused or damaged picture takes: "image: NAME: reason" ("image: reason"
    // without a name); returns decoded.
    bool finish(bool decoded) const;

private:
    std::string m_format;
    std::string m_name;
    std::string m_refusal;
    std::string m_firstProblem;
    int m_problems = 0;
    bool m_consumerStopped = false;
};

} // namespace base

#endif
