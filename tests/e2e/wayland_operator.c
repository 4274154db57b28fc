/* Plays the operator on a headless Wayland compositor, which has no input
 * devices of its own: an ordinary client that adds a pointer and a keyboard
 * to the seat through the virtual input protocols wlroots compositors offer
 * (zwlr_virtual_pointer_manager_v1, zwp_virtual_keyboard_manager_v1). Both
 * stay for the client's whole life: a device made per command would come
 * and go with the seat's capabilities, and events sent before the program
 * has bound the new device are lost.
 *
 *   wayland_operator COMMAND_FIFO WIDTH HEIGHT
 *
 * WIDTH x HEIGHT is the extent of the compositor's layout. Lines read from
 * COMMAND_FIFO:
 *
 *   move X Y       pointer to a position of the layout
 *   click          left button pressed and released
 *   key CODE       an evdev key code pressed and released
 *   down CODE      an evdev key code held (Shift and Control also as modifiers)
 *   up CODE        and let go
 *
 * Each is answered on standard output with "done" (or "error ...") once the
 * compositor has handled it. The interfaces are spelled out here from the
 * protocols' published wire format: Debian ships no XML for them. */
#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

/* Only the requests used here need their types; the rest keep their places
 * so the opcodes stay right. */
static const struct wl_interface* no_types[8];
extern const struct wl_interface zwlr_virtual_pointer_v1_interface;
extern const struct wl_interface zwp_virtual_keyboard_v1_interface;
static const struct wl_interface* create_pointer_types[] = {&wl_seat_interface, &zwlr_virtual_pointer_v1_interface};
static const struct wl_interface* create_keyboard_types[] = {&wl_seat_interface, &zwp_virtual_keyboard_v1_interface};

static const struct wl_message pointer_requests[] = {
    {"motion", "uff", no_types},   {"motion_absolute", "uuuuu", no_types},
    {"button", "uuu", no_types},   {"axis", "uuf", no_types},
    {"frame", "", no_types},       {"axis_source", "u", no_types},
    {"axis_stop", "uu", no_types}, {"axis_discrete", "uufi", no_types},
    {"destroy", "", no_types},
};
const struct wl_interface zwlr_virtual_pointer_v1_interface = {"zwlr_virtual_pointer_v1", 1, 9,
                                                               pointer_requests,          0, NULL};
static const struct wl_message pointer_manager_requests[] = {
    {"create_virtual_pointer", "?on", create_pointer_types},
    {"destroy", "", no_types},
};
static const struct wl_interface pointer_manager_interface = {"zwlr_virtual_pointer_manager_v1", 1, 2,
                                                              pointer_manager_requests,          0, NULL};

static const struct wl_message keyboard_requests[] = {
    {"keymap", "uhu", no_types},
    {"key", "uuu", no_types},
    {"modifiers", "uuuu", no_types},
    {"destroy", "", no_types},
};
const struct wl_interface zwp_virtual_keyboard_v1_interface = {"zwp_virtual_keyboard_v1", 1, 4,
                                                               keyboard_requests,         0, NULL};
static const struct wl_message keyboard_manager_requests[] = {
    {"create_virtual_keyboard", "on", create_keyboard_types},
};
static const struct wl_interface keyboard_manager_interface = {"zwp_virtual_keyboard_manager_v1", 1, 1,
                                                               keyboard_manager_requests,         0, NULL};

enum { POINTER_MOTION_ABSOLUTE = 1, POINTER_BUTTON = 2, POINTER_FRAME = 4 };
enum { MANAGER_CREATE = 0 };
enum { KEYBOARD_KEYMAP = 0, KEYBOARD_KEY = 1, KEYBOARD_MODIFIERS = 2 };

struct globals {
    struct wl_seat* seat;
    struct wl_proxy* pointer_manager;
    struct wl_proxy* keyboard_manager;
};

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    struct globals* g = data;
    (void)version;
    if (strcmp(interface, "wl_seat") == 0 && !g->seat)
        g->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, pointer_manager_interface.name) == 0)
        g->pointer_manager = wl_registry_bind(registry, name, &pointer_manager_interface, 1);
    else if (strcmp(interface, keyboard_manager_interface.name) == 0)
        g->keyboard_manager = wl_registry_bind(registry, name, &keyboard_manager_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)((uint64_t)t.tv_sec * 1000u + (uint64_t)t.tv_nsec / 1000000u);
}

static int fail(const char* what)
{
    fprintf(stderr, "wayland_operator: %s\n", what);
    return 1;
}

/* The keymap every keyboard starts with (evdev rules, US layout), handed to
 * the compositor in a sealed memory file. */
static int send_keymap(struct wl_proxy* keyboard)
{
    struct xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    struct xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    struct xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                                        : NULL;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : NULL;
    int fd = -1, ok = 0;
    if (text) {
        size_t size = strlen(text) + 1;
        fd = memfd_create("keymap", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, text, size) == (ssize_t)size) {
            wl_proxy_marshal(keyboard, KEYBOARD_KEYMAP, (uint32_t)WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, (uint32_t)size);
            ok = 1;
        }
    }
    if (fd >= 0)
        close(fd);
    free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return ok;
}

/* Virtual keyboards do not derive modifiers from keys: the client states them. */
static uint32_t modifier_of(unsigned code)
{
    switch (code) {
    case KEY_LEFTSHIFT:
    case KEY_RIGHTSHIFT:
        return 1u; /* Shift in the evdev keymap */
    case KEY_LEFTCTRL:
    case KEY_RIGHTCTRL:
        return 4u; /* Control */
    default:
        return 0u;
    }
}

int main(int argc, char** argv)
{
    struct globals g = {NULL, NULL, NULL};
    struct wl_display* display;
    struct wl_registry* registry;
    struct wl_proxy *pointer, *keyboard;
    unsigned width, height;
    uint32_t modifiers = 0;
    char line[256];
    FILE* commands;

    if (argc != 4 || sscanf(argv[2], "%u", &width) != 1 || sscanf(argv[3], "%u", &height) != 1 || width == 0
        || height == 0) {
        fprintf(stderr, "usage: %s COMMAND_FIFO WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    /* Opened for writing as well, so the end of one writer is no end of input. */
    commands = fopen(argv[1], "r+");
    if (!commands)
        return fail(strerror(errno));
    display = wl_display_connect(NULL);
    if (!display)
        return fail("no Wayland compositor (WAYLAND_DISPLAY)");
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &g);
    wl_display_roundtrip(display);
    if (!g.seat)
        return fail("the compositor offers no seat");
    if (!g.pointer_manager || !g.keyboard_manager)
        return fail("the compositor offers no virtual pointer or keyboard");

    pointer = wl_proxy_marshal_constructor(g.pointer_manager, MANAGER_CREATE, &zwlr_virtual_pointer_v1_interface,
                                           g.seat, NULL);
    keyboard = wl_proxy_marshal_constructor(g.keyboard_manager, MANAGER_CREATE, &zwp_virtual_keyboard_v1_interface,
                                            g.seat, NULL);
    if (!send_keymap(keyboard))
        return fail("no keymap could be compiled");
    if (wl_display_roundtrip(display) < 0)
        return fail("the compositor refused the virtual devices");
    printf("ready\n");
    fflush(stdout);

    while (fgets(line, sizeof line, commands)) {
        unsigned x, y, code;
        uint32_t t = now_ms();
        line[strcspn(line, "\n")] = '\0';
        if (sscanf(line, "move %u %u", &x, &y) == 2) {
            wl_proxy_marshal(pointer, POINTER_MOTION_ABSOLUTE, t, x, y, width, height);
            wl_proxy_marshal(pointer, POINTER_FRAME);
        } else if (strcmp(line, "click") == 0) {
            wl_proxy_marshal(pointer, POINTER_BUTTON, t, (uint32_t)BTN_LEFT, (uint32_t)WL_POINTER_BUTTON_STATE_PRESSED);
            wl_proxy_marshal(pointer, POINTER_FRAME);
            wl_proxy_marshal(pointer, POINTER_BUTTON, t, (uint32_t)BTN_LEFT,
                             (uint32_t)WL_POINTER_BUTTON_STATE_RELEASED);
            wl_proxy_marshal(pointer, POINTER_FRAME);
        } else if (sscanf(line, "key %u", &code) == 1) {
            wl_proxy_marshal(keyboard, KEYBOARD_KEY, t, code, (uint32_t)WL_KEYBOARD_KEY_STATE_PRESSED);
            wl_proxy_marshal(keyboard, KEYBOARD_KEY, t, code, (uint32_t)WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (sscanf(line, "down %u", &code) == 1) {
            wl_proxy_marshal(keyboard, KEYBOARD_KEY, t, code, (uint32_t)WL_KEYBOARD_KEY_STATE_PRESSED);
            modifiers |= modifier_of(code);
            wl_proxy_marshal(keyboard, KEYBOARD_MODIFIERS, modifiers, 0u, 0u, 0u);
        } else if (sscanf(line, "up %u", &code) == 1) {
            wl_proxy_marshal(keyboard, KEYBOARD_KEY, t, code, (uint32_t)WL_KEYBOARD_KEY_STATE_RELEASED);
            modifiers &= ~modifier_of(code);
            wl_proxy_marshal(keyboard, KEYBOARD_MODIFIERS, modifiers, 0u, 0u, 0u);
        } else {
            printf("error: unknown command '%s'\n", line);
            fflush(stdout);
            continue;
        }
        if (wl_display_roundtrip(display) < 0)
            return fail("lost the compositor");
        printf("done\n");
        fflush(stdout);
    }
    return fail("the command FIFO ended");
}
