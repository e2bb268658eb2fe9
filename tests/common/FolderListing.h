#ifndef TESTS_COMMON_FOLDERLISTING_H
#define TESTS_COMMON_FOLDERLISTING_H

#include <map>
#include <string>
#include <vector>

namespace gctest {

// What a folder holds, to compare two states of it byte for byte: every file and folder below
// it by its path relative to the folder, a file as "SIZE CRC32" of its bytes, a folder as "/",
// anything else as "?". Empty when the folder is missing.
using FolderListing = std::map<std::string, std::string>;
FolderListing listFolder(const std::string& folder);

// The paths (relative to the folder) of the listing's entries whose last part holds `text`.
std::vector<std::string> entriesNamedLike(const FolderListing& listing, const std::string& text);

// The first difference of two listings in words, or "" when they are the same.
std::string firstDifference(const FolderListing& expected, const FolderListing& actual);

} // namespace gctest

#endif
