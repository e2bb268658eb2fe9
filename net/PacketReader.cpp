/*
 * Turns a received body into a readable packet: open splits off the flag byte, undoes the
 * transform, inflates if needed and hands the result to the input stream, from which the read
 * methods then take fields in order. Each read moves the shared position, so callers must read
 * fields in the order the packet holds them.
 */
#include "net/PacketReader.h"

#include "net/GameWire.h"
#include "net/WireSettings.h"

#include "base/Log.h"

#include <cstring>

int PacketReader::open(unsigned char* body, uint32_t length)
{
    // Drops the previous packet first, so that a failed inflate leaves an empty input instead of
    // old fields.
    close();
    if (!body || length == 0)
    {
        return 0;
    }
    const unsigned char flag = body[0];
    unsigned char* payload = body + 1;
    const uint32_t payloadLength = length - 1;
    // Changes the caller's bytes, so the same body must not be opened twice.
    GameWire::transformInbound(payload, payloadLength);
    if (flag == WireSettings::kFlagPlain)
    {
        m_input.setBuffer(payload, static_cast<int>(payloadLength));
    }
    else if (GameWire::inflate(payload, payloadLength, m_inflated))
    {
        m_input.setBuffer(m_inflated.data(), static_cast<int>(m_inflated.size()));
    }
    // This consumes the packet id; the next read starts at the first field.
    return m_input.readShort();
}

void PacketReader::close()
{
    m_input.reset();
    m_inflated.clear();
}

int64_t PacketReader::readNumber(int size)
{
    switch (size)
    {
    case 1:
        return m_input.readByte();
    case 2:
        return m_input.readShort();
    case 4:
        return m_input.readInt();
    case 8:
        return m_input.readLong();
    default:
        return 0;
    }
}

std::string PacketReader::readString()
{
    const int length = m_input.readShort();
    if (length < 0)
    {
        base::Log::write("ConnectionManager::UnpackString fail");
        return std::string();
    }
    // Never more than the packet holds, whatever the length field claims.
    const int available = m_input.available();
    // A length field of 10 with 4 bytes left gives a 4-byte buffer.
    std::vector<unsigned char> bytes(static_cast<size_t>(length < available ? length : available));
    const int copied =
        bytes.empty() ? 0 : m_input.read(bytes.data(), static_cast<int>(bytes.size()));
    if (copied <= 0)
    {
        return std::string();
    }
    const char* text = reinterpret_cast<const char*>(bytes.data());
    // The buffer has no terminator of its own, so the scan is bounded by the bytes copied.
    return std::string(text, strnlen(text, static_cast<size_t>(copied)));
}

bool PacketReader::readImage(int& format, std::vector<unsigned char>& bytes)
{
    // Masking turns a -1 into 255, which the check below rejects. The format is overwritten even
    // when the method returns false, while bytes is resized only after both checks.
    format = m_input.read() & 0xFF;
    if (format != 0 && format != 1)
    {
        base::Log::write("ConnectionManager::UnpackImage eof");
        return false;
    }
    const int length = m_input.readInt();
    // A length beyond the packet is as corrupt as a non-positive one.
    if (length <= 0 || length > m_input.available())
    {
        base::Log::write("ConnectionManager::UnpackImage data error");
        return false;
    }
    bytes.resize(static_cast<size_t>(length));
    m_input.read(bytes.data(), length);
    return true;
}
