#include "platform/atomic_file.h"
#include "platform/system_path.h"
#include "platform/windows/wide_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

namespace {

struct TextInBoth {
    const char* utf8;
    const wchar_t* wide;
};

// Each text as the program holds it and as Windows's own calls take it; the wide side is spelled out in
// code points, so that neither side comes from the same conversion as the other.
const TextInBoth textsInBoth[] = {
    {u8"", L""},
    {u8"Files/Maps/Polska.png", L"Files/Maps/Polska.png"},
    {u8"Łódź", L"\u0141\u00f3d\u017a"},
    {u8"zażółć gęślą jaźń", L"za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144"},
    {u8"ZAŻÓŁĆ", L"ZA\u017b\u00d3\u0141\u0106"},
    {u8"C:\\Users\\Łukasz\\Obrazy\\Łódź mapy\\mapa_ąę.png",
     L"C:\\Users\\\u0141ukasz\\Obrazy\\\u0141\u00f3d\u017a mapy\\mapa_\u0105\u0119.png"},
    {u8"Москва", L"\u041c\u043e\u0441\u043a\u0432\u0430"},
    {u8"Ελλάδα", L"\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"},
    {u8"東京", L"\u6771\u4eac"},
    // Outside the first 65536 code points: two UTF-16 units.
    {u8"mapa 🗺", L"mapa \xd83d\xddfa"},
};

TEST(WideText, EveryTextConvertsBothWays)
{
    for (const TextInBoth& text : textsInBoth) {
        EXPECT_EQ(wideFromUtf8(text.utf8), std::wstring(text.wide)) << text.utf8;
        EXPECT_EQ(utf8FromWide(text.wide), std::string(text.utf8)) << text.utf8;
        EXPECT_EQ(systemPath(text.utf8).wstring(), std::wstring(text.wide)) << text.utf8;
    }
}

TEST(WideText, TextNotValidInItsEncodingNamesNothing)
{
    for (const char* broken : {"\xc5", "mapa_\xc5.png", "\xff\xfe", "\xed\xa0\x80"})
        EXPECT_EQ(wideFromUtf8(broken), std::wstring()) << broken;
    // A lone half of a surrogate pair.
    EXPECT_EQ(utf8FromWide(L"mapa \xd83d.png"), std::string());
}

// What the program writes under a UTF-8 name is what Windows itself finds under the wide one.
TEST(WideText, AFileWrittenUnderItsUtf8NameHasItsWideName)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"mapownik-\u0141\u00f3d\u017a";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::string file = folder.u8string() + u8"\\mapa_ąę.png";
    ASSERT_TRUE(writeFileAtomically(file, "map"));
    const std::wstring wideFile = folder.wstring() + L"\\mapa_\u0105\u0119.png";
    EXPECT_NE(GetFileAttributesW(wideFile.c_str()), INVALID_FILE_ATTRIBUTES);
    std::filesystem::remove_all(folder);
}

}  // namespace
