/* window_state TITLE: what Windows itself says of the first visible top-level
 * window whose title holds TITLE, in device pixels: whether it takes input,
 * its rectangle, its visible frame as the desktop window manager reports it
 * ("none" where that is not known) and its inside. Status 1 when there is no
 * such window. The end-to-end tests under wine read through it what no X
 * property shows. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <dwmapi.h>
#include <stdio.h>
#include <wchar.h>

static const wchar_t *wanted;
static HWND found;

static BOOL CALLBACK consider(HWND window, LPARAM unused)
{
    wchar_t title[512];
    (void)unused;
    if (!IsWindowVisible(window) || GetWindowTextW(window, title, 512) == 0)
        return TRUE;
    if (wcsstr(title, wanted) == NULL)
        return TRUE;
    found = window;
    return FALSE;
}

int wmain(int argc, wchar_t **argv)
{
    RECT window, frame, inside;
    POINT corner = {0, 0};
    if (argc != 2) {
        fwprintf(stderr, L"usage: window_state TITLE\n");
        return 2;
    }
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    wanted = argv[1];
    EnumWindows(consider, 0);
    if (found == NULL)
        return 1;
    GetWindowRect(found, &window);
    GetClientRect(found, &inside);
    ClientToScreen(found, &corner);
    wprintf(L"enabled %d window %ld %ld %ld %ld inside %ld %ld %ld %ld frame ", IsWindowEnabled(found) ? 1 : 0,
            window.left, window.top, window.right, window.bottom, corner.x, corner.y, corner.x + inside.right,
            corner.y + inside.bottom);
    if (DwmGetWindowAttribute(found, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame) == S_OK)
        wprintf(L"%ld %ld %ld %ld\n", frame.left, frame.top, frame.right, frame.bottom);
    else
        wprintf(L"none\n");
    return 0;
}
