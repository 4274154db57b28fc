/* Starts a program as cmd starts a GUI program on Windows: in a console of
 * its own, with no standard handles handed to the child, so the child's
 * output reaches the console only if the child attaches to it. Then writes
 * what the console shows, line by line, and the child's exit code to the
 * standard output this harness was given (a file or pipe of the test).
 *
 *   console_parent.exe PROGRAM [ARGUMENT...]
 *
 * Exit status 0 when the child ran (its own status is in the output),
 * 1 when the console or the child could not be had. */
#include <windows.h>
#include <stdio.h>
#include <wchar.h>

static HANDLE report;

static void say(const char* text)
{
    DWORD written;
    WriteFile(report, text, (DWORD)strlen(text), &written, NULL);
}

static void sayWide(const wchar_t* text, int length)
{
    char bytes[4096];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, bytes, sizeof bytes - 1, NULL, NULL);
    bytes[size > 0 ? size : 0] = '\0';
    say(bytes);
}

static int failed(const char* what)
{
    char text[256];
    snprintf(text, sizeof text, "console_parent: %s failed (error %lu)\n", what, GetLastError());
    say(text);
    return 1;
}

int wmain(int argc, wchar_t** argv)
{
    report = GetStdHandle(STD_OUTPUT_HANDLE);
    if (argc < 2)
        return failed("no program named:");

    /* The child's command line: each argument quoted, none here holds a quote. */
    wchar_t commandLine[4096] = L"";
    for (int i = 1; i < argc; ++i) {
        if (wcslen(commandLine) + wcslen(argv[i]) + 4 >= sizeof commandLine / sizeof *commandLine)
            return failed("a command line that long:");
        wcscat(commandLine, i > 1 ? L" \"" : L"\"");
        wcscat(commandLine, argv[i]);
        wcscat(commandLine, L"\"");
    }

    /* A console of our own, as cmd has; the test's Unix streams stay in
     * `report`, which FreeConsole does not close. */
    FreeConsole();
    if (!AllocConsole())
        return failed("AllocConsole");

    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    /* Windows hands a GUI child no standard handles unless told to; wine
     * would pass ours on, so it is told: none. */
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = NULL;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return failed("CreateProcessW");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);

    HANDLE screen = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info))
        return failed("reading the console");
    /* What was written, a line a row; the cursor's own row only if written on. */
    const SHORT rows = info.dwCursorPosition.Y + (info.dwCursorPosition.X > 0 ? 1 : 0);
    for (SHORT row = 0; row < rows; ++row) {
        wchar_t line[1024];
        const SHORT width = info.dwSize.X < 1024 ? info.dwSize.X : 1024;
        DWORD read = 0;
        const COORD start = {0, row};
        if (!ReadConsoleOutputCharacterW(screen, line, (DWORD)width, start, &read))
            return failed("ReadConsoleOutputCharacterW");
        while (read > 0 && line[read - 1] == L' ')
            --read;
        sayWide(line, (int)read);
        say("\n");
    }
    char text[64];
    snprintf(text, sizeof text, "exit %lu\n", status);
    say(text);
    return 0;
}
