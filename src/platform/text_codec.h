#pragma once

#include <QString>
#include <string>

// The state holds Windows-1252 texts; Qt shows Unicode.
QString fromWindows1252(const std::string& text);
// Characters without a Windows-1252 form become "?".
std::string toWindows1252(const QString& text);
