/* Reports when top-level windows with given names are mapped.
 *
 * usage: mapwatch TIMEOUT_MS TITLE...
 *
 * Selects SubstructureNotify on the root window (without a window manager every top-level window is a
 * child of root), prints "ready" once the selection is in force, then one line
 * "<CLOCK_MONOTONIC seconds> <window id> <title>" for the first MapNotify of a window of each title.
 * Exits 0 when every title has been seen; prints "timeout" and exits 1 when TIMEOUT_MS pass first. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "x_clock.h"

#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Index of the window's WM_NAME among the titles, or -1. */
static int title_index(Display *display, Window window, char **titles, int count)
{
    char *name = NULL;
    int found = -1;
    if (!XFetchName(display, window, &name) || name == NULL)
        return -1;
    for (int i = 0; i < count && found < 0; ++i)
        if (strcmp(name, titles[i]) == 0)
            found = i;
    XFree(name);
    return found;
}

static int wait_for_event(Display *display, double deadline)
{
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (XPending(display) == 0) {
        double left = deadline - monotonic_seconds();
        if (left <= 0)
            return 0;
        poll(&connection, 1, (int)(left * 1000) + 1);
    }
    return 1;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s TIMEOUT_MS TITLE...\n", argv[0]);
        return 2;
    }
    Display *display = open_display();
    if (display == NULL) {
        fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    char **titles = argv + 2;
    int count = argc - 2;
    int *seen = calloc((size_t)count, sizeof *seen);
    int left = count;
    double deadline = monotonic_seconds() + atof(argv[1]) / 1000.0;

    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    while (left > 0 && wait_for_event(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        double when = monotonic_seconds();
        int index = title_index(display, event.xmap.window, titles, count);
        if (index < 0 || seen[index])
            continue;
        seen[index] = 1;
        --left;
        printf("%.6f %lu %s\n", when, (unsigned long)event.xmap.window, titles[index]);
        fflush(stdout);
    }
    if (left > 0)
        printf("timeout\n");
    XCloseDisplay(display);
    return left > 0;
}
