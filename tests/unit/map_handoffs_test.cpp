#include "app/globals.h"
#include "editor/map_handoffs.h"
#include "fake_dialog_library.h"

namespace {

class MapHandoffs : public FakeDialogLibrary {
protected:
    void SetUp() override
    {
        FakeDialogLibrary::SetUp();
        writeFile("Files/Names/Polska.txt", "Krakow 120 45\nGdansk 80 10\n");
    }

    void TearDown() override
    {
        punkty_o.clear();
        punkty_r.clear();
        FakeDialogLibrary::TearDown();
    }

    void pickInDialog(const std::string& path) { installFakeZenity("echo '" + path + "'"); }

    template <typename Handoff>
    bool runCapturing(Handoff handoff)
    {
        ::testing::internal::CaptureStdout();
        const bool result = handoff();
        output = ::testing::internal::GetCapturedStdout();
        return result;
    }

    bool add(const std::vector<std::string>& mapNames)
    {
        return runCapturing([&] { return prepareAddMapHandoff(mapNames); });
    }

    bool edit(const std::string& mapName)
    {
        return runCapturing([&] { return prepareEditMapHandoff(mapName); });
    }

    static void expectPolskaPoints()
    {
        ASSERT_EQ(punkty_o.size(), 2u);
        ASSERT_EQ(punkty_r.size(), 2u);
        EXPECT_EQ(punkty_o[0], EditorPointOf(120, 45, "Krakow"));
        EXPECT_EQ(punkty_o[1], EditorPointOf(80, 10, "Gdansk"));
        EXPECT_EQ(punkty_r[1].getPosition(), sf::Vector2f(80.0f, 10.0f));
        EXPECT_EQ(punkty_r[1].getOrigin(), sf::Vector2f(3.5f, 3.5f));
        EXPECT_EQ(punkty_r[1].getSize(), sf::Vector2f(7.0f, 7.0f));
        EXPECT_EQ(punkty_r[1].getFillColor(), sf::Color::Green);
        EXPECT_EQ(punkty_r[1].getOutlineColor(), sf::Color(0, 0, 119, 155));
        EXPECT_EQ(punkty_r[1].getOutlineThickness(), 2.0f);
    }

    static std::pair<sf::Vector2i, std::string> EditorPointOf(int x, int y, const std::string& name)
    {
        return {{x, y}, name};
    }

    std::string output;
};

TEST_F(MapHandoffs, NewImageIsHandedOverWithoutPoints)
{
    pickInDialog("/home/u/moje.mapy/Europa.png");
    EXPECT_TRUE(add({"Polska", "Swiat"}));
    EXPECT_EQ(readFile("Files/newdir.txt"), "/home/u/moje.mapy/Europa.png\n");
    EXPECT_TRUE(punkty_o.empty());
    EXPECT_TRUE(punkty_r.empty());
    EXPECT_EQ(output, "");
}

TEST_F(MapHandoffs, ImageNamedLikeACatalogueMapStartsFromItsPoints)
{
    pickInDialog("/home/u/Polska.png");
    EXPECT_TRUE(add({"Swiat", "Polska"}));
    EXPECT_EQ(readFile("Files/newdir.txt"), "/home/u/Polska.png\n");
    expectPolskaPoints();
}

TEST_F(MapHandoffs, RefusedPicksLeaveEverythingAsItWas)
{
    struct Case {
        const char* dialog;
        const char* output;
    };
    const Case cases[] = {
        {"exit 1", ""},
        {"echo /home/u/MAPA.PNG", ""},
        {"echo '/home/u/mapa polski.png'", "The map name \"mapa polski\" contains whitespace; rename the image to one word\n"},
        {"echo /home/u/.png", "The map name \"\" cannot be used, it may not be empty, contain / or \\ or be . or ..\n"},
    };
    writeFile("Files/newdir.txt", "previous");
    for (const Case& c : cases) {
        installFakeZenity(c.dialog);
        EXPECT_FALSE(add({"Polska"})) << c.dialog;
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(readFile("Files/newdir.txt"), "previous");
        EXPECT_TRUE(punkty_o.empty());
    }
}

TEST_F(MapHandoffs, AddGoesOnWhenTheHandoffFileOrAPointsFileFails)
{
    std::filesystem::create_directory("Files/newdir.txt.tmp");
    std::filesystem::remove("Files/Names/Polska.txt");
    pickInDialog("/home/u/Polska.png");
    EXPECT_TRUE(add({"Polska"}));
    EXPECT_EQ(output, "Unable to open newdir.txt\nunable to openFiles/Names/Polska.txt");
    EXPECT_TRUE(punkty_o.empty());
}

TEST_F(MapHandoffs, EditHandsOverTheLibraryImageWithItsPoints)
{
    EXPECT_TRUE(edit("Polska"));
    EXPECT_EQ(readFile("Files/newdir.txt"), "Files/Maps/Polska.png");
    expectPolskaPoints();
    EXPECT_EQ(output, "");
}

TEST_F(MapHandoffs, EditFailsWhenTheHandoffFileOrThePointsFileFails)
{
    std::filesystem::create_directory("Files/newdir.txt.tmp");
    EXPECT_FALSE(edit("Polska"));
    EXPECT_EQ(output, "unable to open Files/newdir.txt");
    EXPECT_TRUE(punkty_o.empty());

    std::filesystem::remove("Files/newdir.txt.tmp");
    EXPECT_FALSE(edit("Brak"));
    EXPECT_EQ(output, "unable to openFiles/Names/Brak.txt");
    EXPECT_EQ(readFile("Files/newdir.txt"), "Files/Maps/Brak.png");
}

// The editor reads points like the quiz screen does, so it starts from exactly the points the quiz shows
// and a save keeps the good points that follow a broken one.
TEST_F(MapHandoffs, ABrokenPointIsSkippedAndTheLaterPointsKept)
{
    writeFile("Files/Names/Polska.txt", "Zly 1 x Krakow 120 45 Gdansk 80 10");
    EXPECT_TRUE(edit("Polska"));
    expectPolskaPoints();
    EXPECT_EQ(output, "Polska.txt: skipped 1 point(s) whose coordinates are not numbers\n");
}

}  // namespace
