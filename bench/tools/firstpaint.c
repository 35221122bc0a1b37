/* Measures when a window first shows its picture on the screen, not merely when it is mapped.
 *
 * usage: firstpaint [-t TIMEOUT_MS] [-d TOLERANCE] TITLE X,Y WIDTHxHEIGHT COLOURS [PROGRAM ARG...]
 *
 * The patch: WIDTH x HEIGHT pixels at (X, Y) of the window's client area, expected to show COLOURS
 * (WIDTH * HEIGHT colours "rrggbb", comma-separated, row by row), each channel within TOLERANCE (default 0).
 *
 * Selects SubstructureNotify on the root window (without a window manager every top-level window is a
 * child of root). Without PROGRAM it then prints "ready" and waits for what the caller does; with PROGRAM
 * it forks and execs it (in its own session, its standard output sent to standard error so that this
 * tool's output is only its own lines; it gets SIGKILL if this tool dies) and prints
 * "started <T> <pid>", T taken just before the fork. Then it prints:
 *   "mapped <T> <window id>"  at the first MapNotify of a top-level window whose WM_NAME is TITLE;
 *   "painted <T>"             when the patch, read from the root window where the window is now (every
 *                             2 ms: the window may still move), shows COLOURS;
 *   with PROGRAM, "exec_to_map_ms <M> exec_to_paint_ms <P>".
 * T are CLOCK_MONOTONIC seconds. A program it started is ended then (SIGTERM to its process group,
 * SIGKILL after 3 s). Failures print one line and exit 1: "timeout mapped", "timeout painted; the patch
 * showed <colours>", "gone" (the window was destroyed), "ended exit|signal <n>" (the program ended first);
 * "exec failed: <reason>" and usage errors exit 2. Every wait ends TIMEOUT_MS (default 20000) after the
 * start. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "x_clock.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { poll_period_ns = 2000000, max_patch_pixels = 64, end_grace_seconds = 3 };

struct patch {
    int x, y, width, height, tolerance;
    unsigned long colours[max_patch_pixels];
};

struct launch {
    pid_t pid; /* 0 when the tool only watches */
    int running;
    double started;
};

static int x_error;

static int remember_x_error(Display *display, XErrorEvent *error)
{
    (void)display;
    x_error = error->error_code;
    return 0;
}

static void sleep_seconds(double seconds)
{
    struct timespec pause = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
    nanosleep(&pause, NULL);
}

static int parse_patch(const char *origin, const char *size, const char *colours, struct patch *patch)
{
    if (sscanf(origin, "%d,%d", &patch->x, &patch->y) != 2 ||
        sscanf(size, "%dx%d", &patch->width, &patch->height) != 2)
        return 0;
    int count = patch->width * patch->height;
    if (patch->width <= 0 || patch->height <= 0 || count > max_patch_pixels)
        return 0;
    const char *next = colours;
    for (int i = 0; i < count; ++i) {
        char *end = NULL;
        patch->colours[i] = strtoul(next, &end, 16);
        if (end - next != 6 || (*end != ',' && *end != '\0') || (*end == '\0') != (i == count - 1))
            return 0;
        next = end + 1;
    }
    return 1;
}

/* The program in its own session, so that the whole group can be ended, printing to standard error; it
 * dies with this tool. */
static pid_t start_program(char **command, double *started)
{
    int exec_status[2];
    if (pipe2(exec_status, O_CLOEXEC) != 0)
        return -1;
    pid_t parent = getpid();
    *started = monotonic_seconds();
    pid_t pid = fork();
    if (pid == 0) {
        close(exec_status[0]);
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(command[0], command);
        int failure = errno;
        (void)!write(exec_status[1], &failure, sizeof failure);
        _exit(127);
    }
    close(exec_status[1]);
    int failure = 0;
    ssize_t got = pid > 0 ? read(exec_status[0], &failure, sizeof failure) : -1;
    close(exec_status[0]);
    if (got > 0) {
        waitpid(pid, NULL, 0);
        fprintf(stdout, "exec failed: %s\n", strerror(failure));
        return -1;
    }
    return pid;
}

static void end_program(pid_t pid)
{
    if (kill(-pid, SIGTERM) != 0)
        return;
    for (double deadline = monotonic_seconds() + end_grace_seconds; monotonic_seconds() < deadline;) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        sleep_seconds(0.01);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

/* Whether the program started has ended; prints how. */
static int program_ended(struct launch *launch)
{
    int status;
    if (!launch->running || waitpid(launch->pid, &status, WNOHANG) != launch->pid)
        return 0;
    launch->running = 0;
    if (WIFSIGNALED(status))
        printf("ended signal %d\n", WTERMSIG(status));
    else
        printf("ended exit %d\n", WEXITSTATUS(status));
    return 1;
}

static int has_title(Display *display, Window window, const char *title)
{
    char *name = NULL;
    if (!XFetchName(display, window, &name) || name == NULL)
        return 0;
    int same = strcmp(name, title) == 0;
    XFree(name);
    return same;
}

/* The mapped window of that title and when it was mapped, or 0 after printing why there is none. */
static Window wait_for_map(Display *display, const char *title, struct launch *launch, double deadline,
                           double *mapped)
{
    struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && has_title(display, event.xmap.window, title)) {
                *mapped = monotonic_seconds();
                printf("mapped %.6f %lu\n", *mapped, (unsigned long)event.xmap.window);
                fflush(stdout);
                return event.xmap.window;
            }
        }
        if (program_ended(launch))
            return 0;
        double left = deadline - monotonic_seconds();
        if (left <= 0) {
            printf("timeout mapped\n");
            return 0;
        }
        poll(&connection, 1, left > 0.05 ? 50 : (int)(left * 1000) + 1);
    }
}

static int destroyed(Display *display, Window window)
{
    XEvent event;
    while (XCheckTypedEvent(display, DestroyNotify, &event))
        if (event.xdestroywindow.window == window)
            return 1;
    return 0;
}

static unsigned long channel(unsigned long pixel, unsigned long mask)
{
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return pixel & mask;
}

/* The patch as it is on the screen now, as "rrggbb" colours; 0 when it cannot be read (partly off the
 * screen, or the window gone). */
static int read_patch(Display *display, Window window, const struct patch *patch, unsigned long *colours)
{
    Window root = DefaultRootWindow(display), child;
    int x, y;
    x_error = 0;
    XTranslateCoordinates(display, window, root, patch->x, patch->y, &x, &y, &child);
    XImage *image = x_error ? NULL : XGetImage(display, root, x, y, (unsigned)patch->width,
                                               (unsigned)patch->height, AllPlanes, ZPixmap);
    if (image == NULL || x_error) {
        if (image != NULL)
            XDestroyImage(image);
        return 0;
    }
    for (int row = 0; row < patch->height; ++row)
        for (int column = 0; column < patch->width; ++column) {
            unsigned long pixel = XGetPixel(image, column, row);
            colours[row * patch->width + column] = channel(pixel, image->red_mask) << 16 |
                                                   channel(pixel, image->green_mask) << 8 |
                                                   channel(pixel, image->blue_mask);
        }
    XDestroyImage(image);
    return 1;
}

static int same_colour(unsigned long seen, unsigned long expected, int tolerance)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        int difference = (int)((seen >> shift) & 0xff) - (int)((expected >> shift) & 0xff);
        if (abs(difference) > tolerance)
            return 0;
    }
    return 1;
}

static int patch_matches(const struct patch *patch, const unsigned long *colours)
{
    for (int i = 0; i < patch->width * patch->height; ++i)
        if (!same_colour(colours[i], patch->colours[i], patch->tolerance))
            return 0;
    return 1;
}

static void print_colours(const char *prefix, const unsigned long *colours, int count)
{
    printf("%s", prefix);
    for (int i = 0; i < count; ++i)
        printf("%s%06lx", i ? "," : "", colours[i]);
    printf("\n");
}

/* The time the patch first showed its colours, or a negative number after printing why it did not. */
static double wait_for_paint(Display *display, Window window, const struct patch *patch, struct launch *launch,
                             double deadline)
{
    unsigned long seen[max_patch_pixels];
    int ever_read = 0;
    for (;;) {
        if (destroyed(display, window)) {
            printf("gone\n");
            return -1;
        }
        if (read_patch(display, window, patch, seen)) {
            double when = monotonic_seconds();
            ever_read = 1;
            if (patch_matches(patch, seen))
                return when;
        }
        if (program_ended(launch))
            return -1;
        if (monotonic_seconds() >= deadline) {
            if (ever_read)
                print_colours("timeout painted; the patch showed ", seen, patch->width * patch->height);
            else
                printf("timeout painted; the patch was never on the screen\n");
            return -1;
        }
        sleep_seconds(poll_period_ns / 1e9);
    }
}

static int usage(const char *name)
{
    fprintf(stderr, "usage: %s [-t TIMEOUT_MS] [-d TOLERANCE] TITLE X,Y WIDTHxHEIGHT COLOURS [PROGRAM ARG...]\n", name);
    return 2;
}

int main(int argc, char **argv)
{
    double timeout_ms = 20000;
    struct patch patch = {0};
    int option;
    while ((option = getopt(argc, argv, "+t:d:")) != -1) {
        if (option == 't')
            timeout_ms = atof(optarg);
        else if (option == 'd')
            patch.tolerance = atoi(optarg);
        else
            return usage(argv[0]);
    }
    if (argc - optind < 4 || !parse_patch(argv[optind + 1], argv[optind + 2], argv[optind + 3], &patch))
        return usage(argv[0]);
    const char *title = argv[optind];
    char **command = argc - optind > 4 ? argv + optind + 4 : NULL;

    Display *display = open_display();
    if (display == NULL) {
        fprintf(stderr, "firstpaint: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(remember_x_error);
    double deadline = monotonic_seconds() + timeout_ms / 1000.0;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    struct launch launch = {0, 0, 0};
    if (command) {
        launch.pid = start_program(command, &launch.started);
        if (launch.pid < 0)
            return 2;
        launch.running = 1;
        printf("started %.6f %ld\n", launch.started, (long)launch.pid);
    } else {
        printf("ready\n");
    }
    fflush(stdout);

    double mapped = 0, painted = -1;
    Window window = wait_for_map(display, title, &launch, deadline, &mapped);
    if (window != 0)
        painted = wait_for_paint(display, window, &patch, &launch, deadline);
    if (painted >= 0) {
        printf("painted %.6f\n", painted);
        if (command)
            printf("exec_to_map_ms %.1f exec_to_paint_ms %.1f\n", (mapped - launch.started) * 1000,
                   (painted - launch.started) * 1000);
    }
    fflush(stdout);
    if (launch.running)
        end_program(launch.pid);
    XCloseDisplay(display);
    return painted >= 0 ? 0 : 1;
}
