/*
 * Collects one outgoing frame in a byte stream. prepare lays down the head, a placeholder for the
 * length and the packet id; fields are appended after that, and finish hands the stream to
 * GameWire, which completes it. Fields must be added between prepare and finish, because a later
 * one would land behind the tail.
 */
#include "net/PacketWriter.h"

#include "net/GameWire.h"
#include "net/WireSettings.h"

#include "base/Log.h"

#include <string>

PacketWriter::PacketWriter(uint32_t capacity)
    : m_frame(capacity)
    , m_finished(false)
{}

void PacketWriter::reset()
{
    m_frame.reset();
    m_finished = false;
}

void PacketWriter::prepare(int packetId)
{
    reset();
    m_frame.write(WireSettings::kFrameHead);
    // the body length, written when the frame is finished
    m_frame.writeInt(0);
    // The id opens the body, so it counts towards the body length.
    m_frame.writeShort(packetId);
}

void PacketWriter::addNumber(int64_t value, int size)
{
    switch (size)
    {
    case 1:
        m_frame.writeByte(static_cast<int>(value));
        break;
    case 2:
        m_frame.writeShort(static_cast<int>(value));
        break;
    case 4:
        m_frame.writeInt(static_cast<int>(value));
        break;
    case 8:
        m_frame.writeLong(value);
        break;
    default:
        break;
    }
}

void PacketWriter::addString(const char* text, int length)
{
    if (!text || length < 0)
    {
        return;
    }
    if (length > WireSettings::kMaxTextLength)
    {
        // a cut length field would make the reader take the rest of the text as fields
        base::Log::write("ConnectionManager::PacketAddString refused " + std::to_string(length) +
                         " bytes: the length field holds at most " +
                         std::to_string(WireSettings::kMaxTextLength));
        return;
    }
    m_frame.writeString(text, length);
}

void PacketWriter::finish(bool framed)
{
    // A second pass would append another tail and transform the body again, so sending the same
    // frame repeatedly depends on this flag.
    if (m_finished)
    {
        return;
    }
    m_finished = true;
    if (framed)
    {
        GameWire::finishFrame(m_frame);
    }
}
