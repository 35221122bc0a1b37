/* What the measuring tools share: the clock they report and their connection to the X server. */
#ifndef BENCH_TOOLS_X_CLOCK_H
#define BENCH_TOOLS_X_CLOCK_H

#include <X11/Xlib.h>

#include <time.h>
#include <unistd.h>

/* CLOCK_MONOTONIC, which Python's time.monotonic() reads too. */
static inline double monotonic_seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

/* A busy server has been seen to refuse a connection once in a long benchmark: try for a second. */
static inline Display *open_display(void)
{
    Display *display = NULL;
    for (int attempt = 0; attempt < 10 && display == NULL; ++attempt) {
        if (attempt > 0)
            usleep(100000);
        display = XOpenDisplay(NULL);
    }
    return display;
}

#endif
