#include "platform/file_dialog.h"
#include "platform/windows/wide_text.h"
#include "platform/working_directory.h"

#include <windows.h>
#include <commdlg.h>

#include <atomic>
#include <thread>

namespace {

std::string pickFileWithDialog(HWND owner)
{
    wchar_t path[1260] = {0};
    static const wchar_t filter[] = L"Image files (.png)\0*.PNG\0All files\0*.*\0";
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = 1260;
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (GetOpenFileNameW(&dialog) != TRUE)
        return "";
    return utf8FromWide(path);
}

BOOL CALLBACK cancelDialog(HWND window, LPARAM)
{
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

}  // namespace

// The common dialog is no process of its own: it runs on a thread of this one, and may change the
// process's working directory while the user browses. Nothing names a file while it is open (the windows
// ignore their input then), and the directory is restored before the pick is handed on.
class RunningFileDialog::Session {
public:
    explicit Session(HWND owner)
        : m_workingDirectory(currentWorkingDirectory()),
          m_thread([this, owner] {
              m_threadId = GetCurrentThreadId();
              m_path = pickFileWithDialog(owner);
              m_done = true;
          })
    {
    }

    ~Session()
    {
        while (!m_done) {
            if (m_threadId != 0)
                EnumThreadWindows(m_threadId, cancelDialog, 0);
            Sleep(20);
        }
        finish();
    }

    std::optional<std::string> poll()
    {
        if (!m_done)
            return std::nullopt;
        finish();
        return m_path;
    }

private:
    void finish()
    {
        if (!m_thread.joinable())
            return;
        m_thread.join();
        restoreWorkingDirectory(m_workingDirectory);
    }

    const std::string m_workingDirectory;
    std::string m_path;
    std::atomic<DWORD> m_threadId{0};
    std::atomic<bool> m_done{false};
    std::thread m_thread;  // last, so that it starts once everything it uses is made
};

RunningFileDialog::RunningFileDialog(sf::WindowHandle owner)
    : m_session(std::make_unique<Session>(owner))
{
}

RunningFileDialog::~RunningFileDialog() = default;

std::optional<std::string> RunningFileDialog::poll()
{
    return m_session->poll();
}

std::vector<std::vector<std::string>> fileDialogCommands(sf::WindowHandle)
{
    return {};
}

bool fileDialogAvailable()
{
    return true;
}
