#pragma once

#include <string>
#include <unordered_map>

namespace quorravel {

/// The bytes of a whole save: an SQLite database with one table, `store(key TEXT PRIMARY KEY, value TEXT)`, made and
/// read in memory, so that the file on disk is only ever written whole.
namespace SaveImage {

enum class Reading {
    /// The values were read.
    Sound,
    /// An SQLite database without the table of values, such as another program's.
    Foreign,
    /// Not a database, or one that is damaged or whose table is of another shape.
    Damaged,
};

/// The values as one database. Empty when SQLite cannot make it, which only a lack of memory causes.
std::string write(const std::unordered_map<std::string, std::string>& values);

/// Checks every page of the bytes and reads their values. An empty file is a sound save that holds nothing. Other
/// tables beside the values, as older versions of the game kept, are left alone.
Reading read(const std::string& bytes, std::unordered_map<std::string, std::string>& values, bool* sealed = nullptr);

}  // namespace SaveImage

}  // namespace quorravel
