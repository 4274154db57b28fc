#pragma once

#include <QString>

#include <cstdio>

// The command's name, which its messages on standard error start with.
inline constexpr char programCommand[] = "tranchex";

// True when the whole text reached the stream: standard output or standard
// error, or on Windows the console the program was started from where they
// go nowhere.
bool printText(std::FILE* stream, const QString& text);

// "tranchex: TEXT" and a line end on standard error.
void printError(const QString& text);
