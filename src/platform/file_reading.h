#pragma once

#include <cstddef>
#include <optional>
#include <string>

class QString;

// The whole content of a regular file of at most limit bytes, or nothing:
// anything but a regular file, a larger file and any failure give nothing.
// Opened without blocking, by the name's bytes, and checked on the open
// handle, so nothing can be swapped in between.
std::optional<std::string> readRegularFile(const QString& path, std::size_t limit);

// The first count bytes of a regular file (fewer when it is shorter), read
// as readRegularFile reads. Empty for anything else or on any failure.
std::string readFileStart(const QString& path, std::size_t count);
