/* LD_PRELOAD shim that counts the frames a program displays, per GLX drawable.
 *
 * Interposes glXSwapBuffers. Once a second (checked at each swap) and at exit it appends one line
 * "<CLOCK_MONOTONIC seconds> <drawable> <swaps so far>" per drawable to the file named by
 * BENCH_SWAP_LOG, so the counts survive a program ended by a signal. Before the first count it writes
 * "renderer <GL_RENDERER string>". A window's drawable is the X window itself. With BENCH_SWAP_EACH set
 * it also appends "swap <CLOCK_MONOTONIC seconds> <drawable>" after every swap, for figures that need
 * the time of one frame. */
#define _GNU_SOURCE
#include <X11/Xlib.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef unsigned long Drawable_id;
typedef void (*SwapBuffers)(Display *, Drawable_id);
typedef const unsigned char *(*GetString)(unsigned int);

enum { max_drawables = 64, gl_renderer = 0x1F01 };

static Drawable_id drawables[max_drawables];
static unsigned long swaps[max_drawables];
static int drawable_count;
static double last_report;
static int renderer_written;
static int each_swap;

static double monotonic_seconds(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static int open_log(void)
{
    const char *path = getenv("BENCH_SWAP_LOG");
    return path ? open(path, O_WRONLY | O_APPEND | O_CREAT, 0644) : -1;
}

static void write_renderer(void)
{
    GetString get_string = (GetString)dlsym(RTLD_DEFAULT, "glGetString");
    const unsigned char *renderer = get_string ? get_string(gl_renderer) : NULL;
    int log = open_log();
    if (log < 0)
        return;
    dprintf(log, "renderer %s\n", renderer ? (const char *)renderer : "unknown");
    close(log);
}

static void write_counts(double now)
{
    if (drawable_count == 0)
        return;
    int log = open_log();
    if (log < 0)
        return;
    for (int i = 0; i < drawable_count; ++i)
        dprintf(log, "%.6f %lu %lu\n", now, drawables[i], swaps[i]);
    close(log);
}

static void write_swap(double now, Drawable_id drawable)
{
    int log = open_log();
    if (log < 0)
        return;
    dprintf(log, "swap %.6f %lu\n", now, drawable);
    close(log);
}

static void count_swap(Drawable_id drawable)
{
    int i = 0;
    while (i < drawable_count && drawables[i] != drawable)
        ++i;
    if (i == drawable_count) {
        if (drawable_count == max_drawables)
            return;
        drawables[drawable_count++] = drawable;
    }
    ++swaps[i];
}

void glXSwapBuffers(Display *display, Drawable_id drawable)
{
    static SwapBuffers real_swap;
    if (!real_swap)
        real_swap = (SwapBuffers)dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (!renderer_written) {
        renderer_written = 1;
        each_swap = getenv("BENCH_SWAP_EACH") != NULL;
        write_renderer();
    }
    real_swap(display, drawable);
    count_swap(drawable);
    double now = monotonic_seconds();
    if (each_swap)
        write_swap(now, drawable);
    if (now - last_report >= 1.0) {
        last_report = now;
        write_counts(now);
    }
}

__attribute__((destructor)) static void write_final_counts(void)
{
    write_counts(monotonic_seconds());
}
