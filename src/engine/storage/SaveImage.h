#pragma once

#include <string>
#include <unordered_map>

namespace quorravel {

/// The bytes of a whole save: an SQLite database with the table `store(key TEXT PRIMARY KEY, value TEXT)`, made and
/// read in memory, so that the file on disk is only ever written whole. Beside it, `seal(checksum)`, a view that reads
/// as a table of one row, holds a checksum of the values, which finds the damage that SQLite's own check of the pages
/// cannot see: a value's text spoiled within its page still reads, only as another text.
namespace SaveImage {

enum class Reading {
    /// The values were read.
    Sound,
    /// An SQLite database without the table of values, such as another program's.
    Foreign,
    /// Not a database, or one that is damaged, whose table is of another shape, or whose values no longer match their
    /// checksum.
    Damaged,
};

/// The values as one database, with their checksum. Empty when SQLite cannot make it, which only a lack of memory
/// causes.
std::string write(const std::unordered_map<std::string, std::string>& values);

/// Checks every page of the bytes, reads their values and checks them against their checksum. An empty file is a sound
/// save that holds nothing. A save without a checksum, as older versions of the game wrote and as a player leaves one
/// changed by hand, is read as it is; so is one that another tool turned to WAL mode. Other tables beside the values,
/// as older versions kept, are left alone. `sealed` is set to whether the save carried a checksum and its values
/// matched it.
Reading read(const std::string& bytes, std::unordered_map<std::string, std::string>& values, bool* sealed = nullptr);

}  // namespace SaveImage

}  // namespace quorravel
