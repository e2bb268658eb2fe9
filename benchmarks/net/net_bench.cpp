// Throughput of the game connection's byte work: cutting frames out of received bytes,
// the two body transforms and inflating, each beside a plain memcpy of the same bytes.
// Prints one line per measurement; takes a few seconds.

#include "net/GameDecoder.h"
#include "net/GameWire.h"
#include "net/Session.h"
#include "net/WireSettings.h"

#include "benchmarks/BenchmarkLoop.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Time given to each call of measure. A line of the report needs a figure for the step and one for
// the memcpy, so raising this lengthens the whole run in proportion.
const double kSecondsPerMeasurement = 0.5;

// Builds as many whole frames, back to back, as fit into totalBytes: a head byte, four length
// bytes, the body, a tail byte. A frame that would pass the limit is left out, so the decoder
// never meets a cut-off one at the end; the result is empty when not even one fits.
std::vector<unsigned char> framesOf(uint32_t bodyLength, size_t totalBytes)
{
    std::vector<unsigned char> frames;
    while (frames.size() + bodyLength + WireSettings::kFrameOverhead <= totalBytes)
    {
        frames.push_back(WireSettings::kFrameHead);
        // The length goes out highest byte first: 30720 is 0x7800 and becomes 00 78 00 after a
        // first 00.
        for (int shift = 24; shift >= 0; shift -= 8)
        {
            frames.push_back(static_cast<unsigned char>((bodyLength >> shift) & 0xFF));
        }
        for (uint32_t i = 0; i < bodyLength; ++i)
        {
            // The cast keeps the low eight bits, so the bytes run 0, 31, 62 up to 248, then 23. As
            // 31 is odd, all 256 values come up before the pattern repeats.
            frames.push_back(static_cast<unsigned char>(i * 31));
        }
        frames.push_back(WireSettings::kFrameTail);
    }
    return frames;
}

// Megabytes per second of the step.
double measure(size_t bytesPerRun, const std::function<void()>& step)
{
    // A megabyte here is 1024 * 1024 bytes. The caller chooses which bytes count, and must give
    // the memcpy beside it the same number for the percentage to mean anything.
    return static_cast<double>(bytesPerRun) /
           benchmarks::secondsPerRun(kSecondsPerMeasurement, step) / (1024.0 * 1024.0);
}

void report(const std::string& name, double megabytesPerSecond, double memcpyMegabytesPerSecond)
{
    std::printf("%-40s %10.1f MB/s   memcpy %10.1f MB/s   (%.1f%% of memcpy)\n", name.c_str(),
                megabytesPerSecond, memcpyMegabytesPerSecond,
                100.0 * megabytesPerSecond / memcpyMegabytesPerSecond);
}

// The target is allocated before the timed step, so the figure holds the copying alone.
double memcpySpeed(const std::vector<unsigned char>& source)
{
    std::vector<unsigned char> target(source.size());
    return measure(source.size(), [&]() {
        std::memcpy(target.data(), source.data(), source.size());
        // Emits no instruction, but tells the compiler that the copied bytes may be read here.
        // Without it the copy could be dropped as dead work.
        asm volatile("" : : "r"(target.data()) : "memory");
    });
}

void benchDecoder(uint32_t bodyLength)
{
    std::vector<unsigned char> frames = framesOf(bodyLength, 4u << 20);
    GameDecoder decoder;
    Session none;
    std::vector<unsigned char> delivered(frames.size());
    // As the receive loop does: cut each frame and copy its body out for the main thread,
    // here into one buffer as large as the memcpy's target.
    double speed = measure(frames.size(), [&]() {
        // Both positions start over in each run, so every run cuts the same frames and writes over
        // the same part of delivered. The bodies are shorter than the frames they came in, so they
        // fit.
        size_t offset = 0;
        size_t out = 0;
        uint32_t header = 0, body = 0, frame = 0;
        while (offset < frames.size() &&
               decoder.decode(none, frames.data() + offset,
                              static_cast<uint32_t>(frames.size() - offset), header, body,
                              frame) == 1)
        {
            std::memcpy(delivered.data() + out, frames.data() + offset + header, body);
            out += body;
            // Steps over the whole frame, not just the body, to land on the next head byte. The
            // loop ends when the input is used up or decode returns anything but 1.
            offset += frame;
        }
        asm volatile("" : : "r"(delivered.data()) : "memory");
    });
    report("decode and copy out, body " + std::to_string(bodyLength) + " B", speed,
           memcpySpeed(frames));
}

// One memcpy rate serves both lines, as both work on a body of the same size. The buffer is not
// refilled between runs: each call gets what the one before it left there.
void benchTransforms()
{
    std::vector<unsigned char> body(WireSettings::kMaxBodyLength);
    for (size_t i = 0; i < body.size(); ++i)
    {
        body[i] = static_cast<unsigned char>(i);
    }
    double memcpyRate = memcpySpeed(body);
    report("outbound transform, 30720 B body",
           measure(body.size(),
                   [&]() {
                       GameWire::transformOutbound(body.data(), static_cast<uint32_t>(body.size()));
                   }),
           memcpyRate);
    report("inbound transform, 30720 B body",
           measure(body.size(),
                   [&]() {
                       GameWire::transformInbound(body.data(), static_cast<uint32_t>(body.size()));
                   }),
           memcpyRate);
}

void benchInflate()
{
    std::string packet;
    // The text repeats after 97 * 13 = 1261 items, so it packs well. The last item may carry it a
    // few bytes past 200000, which is why the label prints the real size.
    for (int i = 0; packet.size() < 200000; ++i)
    {
        packet += "item " + std::to_string(i % 97) + " level " + std::to_string(i % 13) + ";";
    }
    // compressBound gives room for the worst case. compress2 takes packedLength as the space
    // available and leaves the packed size in it, to which the vector is then cut.
    uLongf packedLength = compressBound(packet.size());
    std::vector<unsigned char> packed(packedLength);
    compress2(packed.data(), &packedLength, reinterpret_cast<const Bytef*>(packet.data()),
              packet.size(), 6);
    packed.resize(packedLength);
    // Kept outside the step so that the runs share one output vector.
    std::vector<unsigned char> out;
    std::vector<unsigned char> plain(packet.begin(), packet.end());
    report("inflate " + std::to_string(packed.size()) + " B to " + std::to_string(packet.size()) +
               " B (output rate)",
           measure(packet.size(),
                   [&]() {
                       GameWire::inflate(packed.data(), static_cast<uint32_t>(packed.size()), out);
                   }),
           memcpySpeed(plain));
}

}

int main()
{
    // Small bodies show the cost per frame, large ones the cost per byte: the 4 MiB hold about
    // 190000 frames of 16 bytes, but only 136 of 30720.
    for (uint32_t bodyLength : {16u, 256u, 4096u, 30720u})
    {
        benchDecoder(bodyLength);
    }
    benchTransforms();
    benchInflate();
    return 0;
}
