#include "platform/window_icon_file.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int rowsPerChunk = 32;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// libpng's reader over one file; reports its errors by longjmp to the caller's setjmp.
class PngRows {
public:
    explicit PngRows(std::FILE* file)
        : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning)),
          m_info(m_png ? png_create_info_struct(m_png) : nullptr)
    {
        if (m_png && m_info)
            png_init_io(m_png, file);
    }
    ~PngRows() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    bool ready() const { return m_png && m_info; }
    png_structp png() const { return m_png; }

    // Reads the header.
    void readHeader(png_uint_32& width, png_uint_32& height)
    {
        png_read_info(m_png, m_info);
        width = png_get_image_width(m_png, m_info);
        height = png_get_image_height(m_png, m_info);
    }

    // An interlaced image comes in passes over the whole picture, not row by row.
    bool interlaced() const { return png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE; }

    // Asks for 8-bit RGBA rows whatever the file stores; false when libpng cannot give them.
    bool askForRgbaRows(png_uint_32 width)
    {
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(m_png, m_info);
        return png_get_rowbytes(m_png, m_info) == std::size_t{width} * 4;
    }

private:
    // A broken icon leaves the window without one; the console is no place for libpng's reasons.
    [[noreturn]] static void quietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void quietWarning(png_structp, png_const_charp) {}

    png_structp m_png;
    png_infop m_info;
};

// The icon property's pixels: 0xAARRGGBB in a long each, as the property's 32-bit format is passed.
void appendArgb(const png_byte* rgba, png_uint_32 width, std::vector<long>& out)
{
    for (png_uint_32 x = 0; x < width; ++x, rgba += 4)
        out.push_back(static_cast<long>((static_cast<unsigned long>(rgba[3]) << 24) |
                                        (static_cast<unsigned long>(rgba[0]) << 16) |
                                        (static_cast<unsigned long>(rgba[1]) << 8) | rgba[2]));
}

// The buffers of one icon, made before libpng may jump back out of a read.
struct IconBuffers {
    std::vector<long> chunk;
    std::vector<png_byte> row;
};

// Reads the rows into the property in chunks. Unreadable on a header it cannot take or a broken file, in
// which case a partly written property may be left (the caller deletes it); an interlaced image is left
// to the toolkit. Nothing here outlives a jump back to the setjmp but what `buffers` holds.
IconFromFile streamIcon(PngRows& reader, IconBuffers& buffers, Display* display, Window window, Atom property)
{
    if (setjmp(png_jmpbuf(reader.png())))
        return IconFromFile::Unreadable;
    png_uint_32 width = 0, height = 0;
    reader.readHeader(width, height);
    if (reader.interlaced())
        return IconFromFile::UseToolkit;
    if (width == 0 || height == 0 || !reader.askForRgbaRows(width))
        return IconFromFile::Unreadable;
    buffers.chunk = {static_cast<long>(width), static_cast<long>(height)};
    buffers.row.resize(std::size_t{width} * 4);
    int mode = PropModeReplace;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(reader.png(), buffers.row.data(), nullptr);
        appendArgb(buffers.row.data(), width, buffers.chunk);
        if ((y + 1) % rowsPerChunk == 0 || y + 1 == height) {
            XChangeProperty(display, window, property, XA_CARDINAL, 32, mode,
                            reinterpret_cast<const unsigned char*>(buffers.chunk.data()),
                            static_cast<int>(buffers.chunk.size()));
            mode = PropModeAppend;
            buffers.chunk.clear();
        }
    }
    return IconFromFile::Set;
}

}  // namespace

IconFromFile setWindowIconFromPng(sf::WindowHandle window, const char* path)
{
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return IconFromFile::UseToolkit;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file)
        return IconFromFile::Unreadable;
    PngRows reader(file.get());
    IconBuffers buffers;
    const Atom property = XInternAtom(display.get(), "_NET_WM_ICON", False);
    const IconFromFile result =
        reader.ready() ? streamIcon(reader, buffers, display.get(), window, property) : IconFromFile::Unreadable;
    if (result == IconFromFile::Unreadable)
        XDeleteProperty(display.get(), window, property);
    return result;
}
