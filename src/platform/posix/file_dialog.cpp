#include "platform/file_dialog.h"

#include "platform/posix/process_output.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <iostream>

namespace {

std::string withoutTrailingNewlines(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::optional<std::vector<std::string>> installedDialogCommand(sf::WindowHandle owner)
{
    for (const std::vector<std::string>& command : fileDialogCommands(owner))
        if (isProgramOnPath(command.front()))
            return command;
    return std::nullopt;
}

// The command without what attaches the dialog to the owner window.
std::vector<std::string> unattached(const std::vector<std::string>& command)
{
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] == "--attach")
            ++i;  // and the window id after it
        else if (command[i] != "--modal" && command[i].rfind("--attach=", 0) != 0)
            kept.push_back(command[i]);
    }
    return kept;
}

// Both programs end with 1 when the user cancels.
bool cancelled(const ProcessOutput& result)
{
    return result.exitedNormally && result.exitCode == 1;
}

// The process id a window names (_NET_WM_PID), or -1.
long windowProcess(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// The top-level windows: the root's children and, under a reparenting window manager, their children.
std::vector<Window> topLevelWindows(Display* display)
{
    std::vector<Window> windows;
    const auto addChildren = [display, &windows](Window parent) {
        Window root = None;
        Window parentOfParent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
            return std::vector<Window>{};
        std::vector<Window> found(children, children + count);
        if (children)
            XFree(children);
        windows.insert(windows.end(), found.begin(), found.end());
        return found;
    };
    for (const Window frame : addChildren(DefaultRootWindow(display)))
        addChildren(frame);
    return windows;
}

// Makes the dialog program's shown windows transient for the owner, as its --attach asks: zenity's file
// chooser (a GtkFileChooserNative from zenity 3.x on) takes the option but never applies it, so without
// this a window manager lets the dialog fall behind the map window. True once a shown window of the
// process has the owner.
bool attachShownWindows(Display* display, int pid, Window owner)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    bool attached = false;
    for (const Window window : topLevelWindows(display)) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.override_redirect ||
            attributes.map_state != IsViewable || windowProcess(display, window, pidAtom) != pid)
            continue;
        Window transientFor = None;
        if (!XGetTransientForHint(display, window, &transientFor) || transientFor != owner)
            XSetTransientForHint(display, window, owner);
        attached = true;
    }
    XFlush(display);
    return attached;
}

// A connection of our own that ignores X errors: a window may vanish between listing and reading it.
class OwnerHint {
public:
    explicit OwnerHint(sf::WindowHandle owner)
        : m_owner(owner)
    {
    }
    ~OwnerHint()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    OwnerHint(const OwnerHint&) = delete;
    OwnerHint& operator=(const OwnerHint&) = delete;

    // Looks for the shown windows of process `pid`, until one has been given the owner.
    void apply(int pid)
    {
        if (m_done || m_owner == 0 || pid <= 0 || !m_display)
            return;
        const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        m_done = attachShownWindows(m_display, pid, m_owner);
        XSync(m_display, False);
        XSetErrorHandler(previous);
    }

private:
    Window m_owner;
    Display* m_display = XOpenDisplay(nullptr);
    bool m_done = false;
};

}  // namespace

// The dialog program as a child process; none when no dialog program is installed. A dialog program that
// fails rather than asking (zenity from 3.90 on no longer knows --attach) is started once more, unattached;
// the window it shows is still made transient for the owner.
class RunningFileDialog::Session {
public:
    explicit Session(sf::WindowHandle owner)
        : m_ownerHint(owner)
    {
        if (const std::optional<std::vector<std::string>> command = installedDialogCommand(owner)) {
            m_dialog.emplace(*command);
            m_unattached = unattached(*command);
        } else {
            std::cout << "No file dialog found: install zenity or kdialog to add maps\n";
        }
    }

    std::optional<std::string> poll()
    {
        if (!m_dialog)
            return "";
        const std::optional<ProcessOutput> result = m_dialog->poll();
        if (!result) {
            m_ownerHint.apply(m_dialog->pid());
            return std::nullopt;
        }
        if (result->exitedNormally && result->exitCode == 0)
            return withoutTrailingNewlines(result->standardOutput);
        if (cancelled(*result) || !m_unattached)
            return "";
        m_dialog.reset();
        m_dialog.emplace(*m_unattached);
        m_unattached.reset();
        return std::nullopt;
    }

private:
    OwnerHint m_ownerHint;
    std::optional<RunningProcess> m_dialog;
    std::optional<std::vector<std::string>> m_unattached;  // until it has been tried
};

std::vector<std::vector<std::string>> fileDialogCommands(sf::WindowHandle owner)
{
    const std::string window = std::to_string(owner);
    return {
        {"zenity", "--file-selection", "--modal", "--attach=" + window, "--title=Wybierz mapke",
         "--file-filter=Image files (.png) | *.png *.PNG", "--file-filter=All files | *"},
        {"kdialog", "--attach", window, "--title", "Wybierz mapke", "--getopenfilename", ".",
         "*.png *.PNG|Image files (.png)\n*|All files"},
    };
}

bool fileDialogAvailable()
{
    return installedDialogCommand(sf::WindowHandle{}).has_value();
}

RunningFileDialog::RunningFileDialog(sf::WindowHandle owner)
    : m_session(std::make_unique<Session>(owner))
{
}

RunningFileDialog::~RunningFileDialog() = default;

std::optional<std::string> RunningFileDialog::poll()
{
    return m_session->poll();
}
