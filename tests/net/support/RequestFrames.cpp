/*
 * Builds one finished request frame for tests that need its exact bytes.
 */
#include "net/support/RequestFrames.h"

#include "net/CByteArrayOutputStream.h"
#include "net/GameWire.h"
#include "net/WireSettings.h"

namespace nettest {

std::string requestFrame(int packetId, const std::string& fields)
{
    CByteArrayOutputStream frame;
    frame.write(WireSettings::kFrameHead);
    // Holds the place of the body length, which finishFrame() fills in once the body is complete.
    frame.writeInt(0);
    frame.writeShort(packetId);
    frame.writeBytes(reinterpret_cast<const unsigned char*>(fields.data()),
                     static_cast<int>(fields.size()), 0, static_cast<int>(fields.size()));
    GameWire::finishFrame(frame);
    return std::string(reinterpret_cast<const char*>(frame.getBuffer()),
                       static_cast<size_t>(frame.size()));
}

} // namespace nettest
