#ifndef BASE_INFLATER_H
#define BASE_INFLATER_H

#include <cstddef>
#include <vector>

namespace base {

// Inflates a whole zlib or gzip stream (its header tells which) into memory. The output is
// bounded by a limit the caller chooses, so a small hostile input cannot make the program
// allocate without bound. Whatever follows the end of the stream is ignored.
class Inflater
{
public:
    enum class Result {
        Ok,
        Corrupt,         // not a whole stream: damaged, truncated, empty or needing a dictionary
        TooLarge,        // the output would grow past the limit
        OutOfMemory,     // zlib or the output buffer could not get memory
        VersionMismatch, // the zlib found at run time differs from the one built against
    };

    // The first output buffer when the caller has no better guess; it doubles as needed.
    static constexpr size_t kDefaultFirstGuess = 256u * 1024u;

    // On Ok, out holds exactly the inflated bytes (an empty stream gives none); on any other
    // result out is empty. firstGuess (0: the default) sizes the first output buffer.
    static Result inflate(const unsigned char* data, size_t length, size_t limit,
                          std::vector<unsigned char>& out, size_t firstGuess = 0);

    static const char* describe(Result result);
};

} // namespace base

#endif
