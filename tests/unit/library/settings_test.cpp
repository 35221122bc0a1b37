#include "library/settings.h"
#include "temp_library.h"

#include <sstream>

namespace {

Settings parse(const std::string& text)
{
    std::istringstream in(text);
    return parseSettings(in);
}

struct SettingsCase {
    const char* text;
    int tryb, screenX, screenY, ktoraMapka;
    bool shown;
    int trybMenu, screenX1, screenY1;
    bool complete;
    friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ParseSettings, ReadsValuesByIndex)
{
    const SettingsCase& c = GetParam();
    const Settings s = parse(c.text);
    EXPECT_EQ(static_cast<int>(s.mode), c.tryb);
    EXPECT_EQ(s.mapWindowSize, sf::Vector2i(c.screenX, c.screenY));
    EXPECT_EQ(s.currentMap, c.ktoraMapka);
    EXPECT_EQ(s.menuShown, c.shown);
    EXPECT_EQ(static_cast<int>(s.menuPage), c.trybMenu);
    EXPECT_EQ(s.menuWindowSize, sf::Vector2i(c.screenX1, c.screenY1));
    EXPECT_EQ(s.complete, c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseSettings,
    ::testing::Values(
        SettingsCase{"3\n900\n1000\n2\n0\n0\n400\n1000\n", 3, 900, 1000, 2, false, 0, 400, 1000, true},
        SettingsCase{"3 900 1000 2 1 1 400 1000", 3, 900, 1000, 2, true, 1, 400, 1000, true},
        SettingsCase{"1 900.7 -0.5 2.9 1 0 400 1000 77", 1, 900, 0, 2, true, 0, 400, 1000, true},
        SettingsCase{"2 800 600 0 2 0 400 1000", 2, 800, 600, 0, false, 0, 400, 1000, true},
        SettingsCase{"2 800 600 0 1.0000001 0 400 1000", 2, 800, 600, 0, false, 0, 400, 1000, true},
        // Short, garbage-cut and empty files keep the defaults for what is missing.
        SettingsCase{"3 500 400", 3, 500, 400, 0, false, 0, 400, 1000, false},
        SettingsCase{"3 500 x 7 1 1 1 1", 3, 500, 0, 0, false, 0, 400, 1000, false},
        SettingsCase{"", 1, 0, 0, 0, false, 0, 400, 1000, false},
        // Values that are not finite or do not fit an int are treated as missing.
        SettingsCase{"nan 1e309 -1e309 5e9 nan 0 400 1000", 1, 0, 0, 0, false, 0, 400, 1000, false}));

class SettingsFile : public TempLibrary {};

TEST_F(SettingsFile, ZapiszWritesEightLinesWithBoolAsDigit)
{
    setSavedVariables(3, 900, 1000, 2, false, 0, 400, 1000);
    writeSettingsFile(state);
    EXPECT_EQ(readFile("Files/Settings.txt"), "3\n900\n1000\n2\n0\n0\n400\n1000\n");

    state.choices.menuShown = true;
    state.map.size.x = -5;
    writeSettingsFile(state);
    EXPECT_EQ(readFile("Files/Settings.txt"), "3\n-5\n1000\n2\n1\n0\n400\n1000\n");
}

TEST_F(SettingsFile, WrittenFileReadsBackTheSameValues)
{
    setSavedVariables(2, 531, 595, 4, true, 1, 300, 750);
    writeSettingsFile(state);
    const std::optional<Settings> s = readSettingsFile(data);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->complete);
    EXPECT_EQ(s->mode, 2) << "the learning mode";
    EXPECT_EQ(s->mapWindowSize, sf::Vector2i(531, 595));
    EXPECT_EQ(s->currentMap, 4);
    EXPECT_TRUE(s->menuShown);
    EXPECT_EQ(s->menuPage, MenuPage::Chooser);
    EXPECT_EQ(s->menuWindowSize, sf::Vector2i(300, 750));
}

TEST_F(SettingsFile, MissingFileCannotBeRead)
{
    EXPECT_FALSE(readSettingsFile(data));
}

TEST_F(SettingsFile, IncompleteFileIsReportedOnce)
{
    writeFile("Files/Settings.txt", "1 2 3");
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(readSettingsFile(data));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Settings.txt does not hold eight usable numbers, the missing ones take default values\n");
}

TEST_F(SettingsFile, UnwritableFolderKeepsOldFileAndReports)
{
    std::filesystem::rename(root / "Files", root / "Elsewhere");
    ::testing::internal::CaptureStdout();
    writeSettingsFile(state);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Unable to open Settings.txt\n");
    EXPECT_FALSE(exists("Files/Settings.txt"));
}

}  // namespace
