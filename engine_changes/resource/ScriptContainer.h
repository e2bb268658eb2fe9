#ifndef ENGINE_CHANGES_RESOURCE_SCRIPTCONTAINER_H
#define ENGINE_CHANGES_RESOURCE_SCRIPTCONTAINER_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {

// The ".dt" script file container: a 4-byte header (compression flag, scheme, two unused
// bytes) and a body that is a scrambled, possibly zlib-compressed Lua chunk. Files whose
// scheme byte is not one of the container schemes (plain Lua text, precompiled Lua) are the
// chunk themselves. The scheme constants live in ResourceFormat.h.
class ScriptContainer
{
public:
    enum class Result {
        Ok,
        TooShort,      // a container scheme, but not even its header fits
        UnknownFlag,   // schemes 0 and 1 know only "plain" and "zlib"
        InflateFailed, // the compressed payload is not a whole zlib or gzip stream
        TooLarge,      // the chunk would not fit the int sizes of the Lua host
    };

    // Largest chunk the loader hands to Lua, compressed or not.
    static constexpr size_t kMaxChunkSize = 256u * 1024u * 1024u;

    // Turns the file bytes into the chunk, in place where the scheme allows. On Ok, data and
    // size describe the chunk (data may be a new array when the payload was inflated); on any
    // other result data has been freed and size is 0.
    static Result decode(std::unique_ptr<unsigned char[]>& data, size_t& size);

    // Writes a container of the given scheme around the chunk. Scheme 2 stores no compressed
    // payloads and cannot hold a chunk of 1 to 3 bytes (its first four bytes move to the end
    // of the file); other schemes than 0, 1 and 2 are refused. An empty chunk is stored plain
    // (an empty inflated payload reads as damage). False with a reason in error.
    static bool encode(const unsigned char* chunk, size_t size, unsigned char scheme, bool compress,
                       std::vector<unsigned char>& file, std::string& error);

    // A module name as require passes it, made into the relative file name: anything from
    // the last ".dt" on is dropped, every "." becomes "/", and ".dt" is appended.
    static std::string moduleFileName(const std::string& moduleName);

    static const char* describe(Result result);

private:
    static void unscrambleSubtraction(unsigned char* data, size_t size);
    static void unscrambleKeyed(unsigned char* data, size_t size);
    static Result inflate(std::unique_ptr<unsigned char[]>& data, size_t& size);
    static unsigned char subtractionValue(size_t fileOffset);
    static unsigned char keyByte(size_t payloadIndex);
};

} // namespace cocos2d

#endif
