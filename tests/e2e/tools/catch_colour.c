/* Watches one pixel of a window and, the moment it has a colour, captures the whole window: a colour the
   program shows for a few frames only (the wrong-answer cross) is seen even when taking a screenshot
   takes longer than those frames.
   Usage: catch_colour WINDOW X Y RED GREEN BLUE TOLERANCE MILLISECONDS
   Prints "WIDTH HEIGHT", a line end and the window's pixels as RGB bytes, row by row, and ends with 0;
   ends with 1 when the colour did not come within MILLISECONDS, 3 when the window is gone. */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int window_gone(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    exit(3);
}

static int channel(unsigned long pixel, unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return (int)((pixel >> shift) & mask);
}

static int near(int actual, int expected, int tolerance)
{
    return abs(actual - expected) <= tolerance;
}

static double now_ms(void)
{
    struct timespec clock;
    clock_gettime(CLOCK_MONOTONIC, &clock);
    return clock.tv_sec * 1000.0 + clock.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    if (argc != 9) {
        fprintf(stderr, "usage: %s WINDOW X Y RED GREEN BLUE TOLERANCE MILLISECONDS\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cannot open display\n");
        return 2;
    }
    XSetErrorHandler(window_gone);
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const int x = atoi(argv[2]), y = atoi(argv[3]), tolerance = atoi(argv[7]);
    const int wanted[3] = {atoi(argv[4]), atoi(argv[5]), atoi(argv[6])};
    const double deadline = now_ms() + atof(argv[8]);
    const struct timespec breath = {0, 1000000};
    for (;;) {
        XImage* dot = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = XGetPixel(dot, 0, 0);
        const int seen = near(channel(pixel, dot->red_mask), wanted[0], tolerance) &&
                         near(channel(pixel, dot->green_mask), wanted[1], tolerance) &&
                         near(channel(pixel, dot->blue_mask), wanted[2], tolerance);
        XDestroyImage(dot);
        if (seen)
            break;
        if (now_ms() > deadline)
            return 1;
        nanosleep(&breath, NULL);
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* shot = XGetImage(display, window, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height,
                             AllPlanes, ZPixmap);
    printf("%d %d\n", attributes.width, attributes.height);
    for (int row = 0; row < attributes.height; ++row)
        for (int column = 0; column < attributes.width; ++column) {
            const unsigned long pixel = XGetPixel(shot, column, row);
            putchar(channel(pixel, shot->red_mask));
            putchar(channel(pixel, shot->green_mask));
            putchar(channel(pixel, shot->blue_mask));
        }
    XDestroyImage(shot);
    XCloseDisplay(display);
    return 0;
}
