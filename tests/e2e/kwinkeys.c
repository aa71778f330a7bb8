// SPDX-License-Identifier: GPL-3.0-or-later
// Types keys into a headless KWin through org_kde_kwin_fake_input, for the
// end-to-end tests: KWin has no virtual-keyboard protocol, and it offers this
// one only to a client it trusts (a desktop file naming the interface, or a
// compositor started without permission checks). The seat's keyboard exists
// while this client is bound, so it runs for the whole test. Each line on
// stdin is one chord of Linux key codes in decimal, pressed in order and
// released in reverse ("56 62" is Alt+F4); every line is answered with "ok"
// once KWin has taken it, or "failed". Prints "ready" when the keyboard exists.

#include "fake-input-client.h"

#include <wayland-client.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// keyboard_key came with version 4, the newest both KWin 5.27 and 6.3 offer.
enum { KeyboardKeyVersion = 4, MaxChord = 8 };

static void OnGlobal(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                     uint32_t version)
{
    struct org_kde_kwin_fake_input **input = data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0
        && version >= KeyboardKeyVersion && !*input)
        *input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                                  KeyboardKeyVersion);
}

static void OnGlobalRemove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener RegistryListener = { OnGlobal, OnGlobalRemove };

// Each key is sent once KWin has handled the one before it, so that a chord's
// modifiers are down before its key.
static int SendKey(struct wl_display *display, struct org_kde_kwin_fake_input *input, uint32_t key,
                   enum wl_keyboard_key_state state)
{
    org_kde_kwin_fake_input_keyboard_key(input, key, state);
    return wl_display_roundtrip(display) >= 0;
}

static int Press(struct wl_display *display, struct org_kde_kwin_fake_input *input,
                 const char *line)
{
    uint32_t keys[MaxChord];
    int count = 0;
    for (const char *at = line;;) {
        while (*at == ' ')
            ++at;
        if (*at == '\0' || *at == '\n')
            break;
        char *end = NULL;
        errno = 0;
        const unsigned long key = strtoul(at, &end, 10);
        if (end == at || errno != 0 || key > 0xffff || count == MaxChord)
            return 0;
        keys[count++] = (uint32_t)key;
        at = end;
    }
    if (count == 0)
        return 0;
    int sent = 1;
    for (int i = 0; i < count; ++i)
        sent = SendKey(display, input, keys[i], WL_KEYBOARD_KEY_STATE_PRESSED) && sent;
    for (int i = count - 1; i >= 0; --i)
        sent = SendKey(display, input, keys[i], WL_KEYBOARD_KEY_STATE_RELEASED) && sent;
    return sent;
}

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwinkeys: no Wayland display\n");
        return 1;
    }
    struct org_kde_kwin_fake_input *input = NULL;
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &input);
    if (wl_display_roundtrip(display) < 0 || !input) {
        fprintf(stderr,
                "kwinkeys: KWin offers this client no org_kde_kwin_fake_input "
                "version %d\n",
                KeyboardKeyVersion);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "Quorvel end-to-end tests",
                                         "Presses keys in the window under test");
    if (wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "kwinkeys: KWin ended the connection\n");
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    puts("ready");

    char line[256];
    while (fgets(line, sizeof line, stdin))
        puts(Press(display, input, line) ? "ok" : "failed");
    org_kde_kwin_fake_input_destroy(input);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
