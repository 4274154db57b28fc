/* A Weston module that plays the operator on a headless compositor, which
 * has no input devices of its own: a seat with a pointer and a keyboard,
 * driven by lines written into a FIFO (TRANCHEX_DRIVER_FIFO), with answers
 * appended to a file (TRANCHEX_DRIVER_REPLY).
 *
 *   windows        one line "window X Y WIDTH HEIGHT TITLE" per toplevel
 *   move X Y       pointer to a position of the output
 *   click          left button pressed and released
 *   key CODE       an evdev key code pressed and released
 *   down CODE      an evdev key code held (a modifier)
 *   up CODE        and let go
 *   close          the compositor's close request to every toplevel
 *
 * Every command is answered with "done" (or "error ...") so the caller knows
 * the compositor has handled it. */
#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston.h>

/* Exported by libweston 10 but declared only in its private backend header. */
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec, const char* seat_name);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x, double y);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update_state);

struct driver {
    struct weston_compositor* compositor;
    struct weston_seat seat;
    int fifo;
    int keep_open;
    FILE* reply;
    char line[256];
    size_t used;
};

static void now(struct timespec* t) { clock_gettime(CLOCK_MONOTONIC, t); }

static void list_windows(struct driver* d)
{
    struct weston_view* view;

    wl_list_for_each(view, &d->compositor->view_list, link)
    {
        struct weston_desktop_surface* ds = weston_surface_get_desktop_surface(view->surface);
        struct weston_geometry g;
        const char* title;

        if (!ds)
            continue;
        g = weston_desktop_surface_get_geometry(ds);
        title = weston_desktop_surface_get_title(ds);
        fprintf(d->reply, "window %d %d %d %d %s\n", (int)view->geometry.x + g.x, (int)view->geometry.y + g.y, g.width,
                g.height, title ? title : "");
    }
}

static void close_windows(struct driver* d)
{
    struct weston_view* view;

    wl_list_for_each(view, &d->compositor->view_list, link)
    {
        struct weston_desktop_surface* ds = weston_surface_get_desktop_surface(view->surface);
        if (ds)
            weston_desktop_surface_close(ds);
    }
}

static void run(struct driver* d, const char* line)
{
    struct timespec t;
    double x, y;
    unsigned code;

    now(&t);
    if (strcmp(line, "windows") == 0) {
        list_windows(d);
    } else if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
        notify_motion_absolute(&d->seat, &t, x, y);
        notify_pointer_frame(&d->seat);
    } else if (strcmp(line, "click") == 0) {
        notify_button(&d->seat, &t, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
        notify_pointer_frame(&d->seat);
        notify_button(&d->seat, &t, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        notify_pointer_frame(&d->seat);
    } else if (sscanf(line, "key %u", &code) == 1) {
        notify_key(&d->seat, &t, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
        notify_key(&d->seat, &t, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
    } else if (sscanf(line, "down %u", &code) == 1) {
        notify_key(&d->seat, &t, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    } else if (sscanf(line, "up %u", &code) == 1) {
        notify_key(&d->seat, &t, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
    } else if (strcmp(line, "close") == 0) {
        close_windows(d);
    } else {
        fprintf(d->reply, "error unknown command: %s\n", line);
        fflush(d->reply);
        return;
    }
    fprintf(d->reply, "done\n");
    fflush(d->reply);
}

static int readable(int fd, uint32_t mask, void* data)
{
    struct driver* d = data;
    ssize_t n;
    char* end;

    (void)mask;
    n = read(fd, d->line + d->used, sizeof d->line - 1 - d->used);
    if (n <= 0)
        return 0;
    d->used += (size_t)n;
    d->line[d->used] = '\0';
    while ((end = strchr(d->line, '\n'))) {
        *end = '\0';
        run(d, d->line);
        d->used -= (size_t)(end + 1 - d->line);
        memmove(d->line, end + 1, d->used + 1);
    }
    if (d->used == sizeof d->line - 1)
        d->used = 0; /* an overlong line is dropped */
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int* argc, char* argv[])
{
    const char* fifo = getenv("TRANCHEX_DRIVER_FIFO");
    const char* reply = getenv("TRANCHEX_DRIVER_REPLY");
    struct driver* d;

    (void)argc;
    (void)argv;
    if (!fifo || !reply) {
        weston_log("weston_driver: TRANCHEX_DRIVER_FIFO and "
                   "TRANCHEX_DRIVER_REPLY must be set\n");
        return -1;
    }
    d = calloc(1, sizeof *d);
    if (!d)
        return -1;
    d->compositor = compositor;
    d->fifo = open(fifo, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    /* A writer of its own keeps the FIFO from reading as ended between the
     * caller's writes. */
    d->keep_open = open(fifo, O_WRONLY | O_CLOEXEC);
    d->reply = fopen(reply, "ae");
    if (d->fifo < 0 || d->keep_open < 0 || !d->reply) {
        weston_log("weston_driver: %s: %s\n", fifo, strerror(errno));
        return -1;
    }
    weston_seat_init(&d->seat, compositor, "driver");
    if (weston_seat_init_pointer(&d->seat) < 0 || weston_seat_init_keyboard(&d->seat, NULL) < 0)
        return -1;
    wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), d->fifo, WL_EVENT_READABLE, readable, d);
    return 0;
}
