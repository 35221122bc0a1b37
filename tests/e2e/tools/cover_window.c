/* Lays a black window over part of the screen, as another program's window moved over ours would, and
   takes it away again. Usage: cover_window X Y WIDTH HEIGHT
   Prints "covered" once the black window is on the screen, waits for a line (or the end) on its standard
   input, then unmaps the black window, prints "uncovered" and ends. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>

static void wait_for(Display* display, Window window, int type)
{
    XEvent event;
    do
        XWindowEvent(display, window, StructureNotifyMask | ExposureMask, &event);
    while (event.type != type);
}

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s X Y WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cannot open display\n");
        return 1;
    }
    XSetWindowAttributes attributes;
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.event_mask = StructureNotifyMask | ExposureMask;
    const Window cover = XCreateWindow(display, DefaultRootWindow(display), atoi(argv[1]), atoi(argv[2]),
                                       (unsigned)atoi(argv[3]), (unsigned)atoi(argv[4]), 0, CopyFromParent,
                                       InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(display, cover);
    wait_for(display, cover, Expose);
    XSync(display, False);
    printf("covered\n");
    fflush(stdout);

    int c;
    while ((c = getchar()) != EOF && c != '\n') {
    }
    XUnmapWindow(display, cover);
    wait_for(display, cover, UnmapNotify);
    XSync(display, False);
    printf("uncovered\n");
    fflush(stdout);
    XCloseDisplay(display);
    return 0;
}
