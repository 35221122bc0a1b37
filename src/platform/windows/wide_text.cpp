/*
 * Converts between UTF-8 and UTF-16 with two calls each way: the first measures the result, the
 * second fills a string of that size.
 */
#include "platform/windows/wide_text.h"

#include <windows.h>

std::wstring wideFromUtf8(const std::string& utf8)
{
    // The conversion call treats a length of 0 as an error, so empty text returns early.
    if (utf8.empty())
        return std::wstring();
    // With the length given, no terminating null is counted: the two bytes of "ł" give a size of
    // 1.
    const int length = static_cast<int>(utf8.size());
    // The flag makes invalid bytes yield 0; without it they would be replaced and the name
    // silently changed.
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (size <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), size);
    return wide;
}

std::string utf8FromWide(const std::wstring& wide)
{
    if (wide.empty())
        return std::string();
    const int length = static_cast<int>(wide.size());
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return std::string();
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}
