#include "ui/standard_streams.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cerrno>
#include <optional>

#ifdef Q_OS_WIN
namespace {

bool goesSomewhere(std::FILE* stream)
{
    const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console the program was started from, or INVALID_HANDLE_VALUE where
// there is none (started from Explorer or the Start menu).
HANDLE parentConsole()
{
    static const HANDLE console = [] {
        // Access denied: attached already, as wine attaches a GUI child to
        // its parent's console.
        if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED)
            return INVALID_HANDLE_VALUE;
        return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    }();
    return console;
}

// A GUI program is handed no standard streams by cmd or PowerShell: its help,
// version and errors are written on the console it was started from, in
// UTF-16, as the console takes them whatever its code page. Empty where the
// stream goes somewhere (a file, a pipe), which keeps it.
std::optional<bool> printOnConsole(std::FILE* stream, const QString& text)
{
    if (goesSomewhere(stream))
        return std::nullopt;
    const HANDLE console = parentConsole();
    if (console == INVALID_HANDLE_VALUE)
        return std::nullopt;
    DWORD written = 0;
    const auto length = static_cast<DWORD>(text.size());
    if (WriteConsoleW(console, text.utf16(), length, &written, nullptr) && written == length)
        return true;
    errno = EIO;
    return false;
}

} // namespace
#endif

bool printText(std::FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    if (const std::optional<bool> onConsole = printOnConsole(stream, text))
        return *onConsole;
#endif
    const bool written = std::fputs(text.toLocal8Bit().constData(), stream) >= 0;
    return std::fflush(stream) == 0 && written && std::ferror(stream) == 0;
}

void printError(const QString& text)
{
    printText(stderr, QString::fromLatin1(programCommand) + QStringLiteral(": ") + text + QLatin1Char('\n'));
}
