/*
 * Checks the two ways into the editor: adding a picked image and editing a map that is already in
 * the library. Both write the image path to the hand-off file and fill the list of points the
 * editor starts with. Adding also sets a notice for the window when a pick is refused, while
 * editing reports on the console alone. They differ on failure: adding goes on without the
 * hand-off file or the points, editing stops.
 */
#include "editor/map_handoffs.h"
#include "fake_dialog_library.h"

#include <SFML/Graphics/Image.hpp>

namespace {

class MapHandoffs : public FakeDialogLibrary {
protected:
    void SetUp() override
    {
        // Must come first: the lines below write into the data folder that the base class
        // prepares.
        FakeDialogLibrary::SetUp();
        writeFile("Files/Names/Polska.txt", "Krakow 120 45\nGdansk 80 10\n");
        installFakeZenity("exit 1");  // so an empty pick is a cancelled dialog
    }

    // A loadable image at `relative` in the test's folder; returns its full path.
    std::string loadableImage(const std::string& relative) const
    {
        const std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        sf::Image image;
        // A real image, because adding loads the picked file and refuses it when it cannot be
        // decoded. The size does not matter.
        image.create(3, 2, sf::Color::Green);
        image.saveToFile(path.string());
        return path.string();
    }

    template <typename Handoff>
    bool runCapturing(Handoff handoff)
    {
        ::testing::internal::CaptureStdout();
        // The hand-off runs between the start and the end of the capture, so output holds the text
        // of this call alone.
        const bool result = handoff();
        output = ::testing::internal::GetCapturedStdout();
        return result;
    }

    // What the dialog gave: `picked` (empty when nothing was picked).
    bool add(const std::string& picked, const std::vector<std::string>& mapNames)
    {
        // points and notice are the fixture's members and are filled by reference, so a test reads
        // them after the call.
        return runCapturing([&] { return prepareAddMapHandoff(data, picked, mapNames, points, notice); });
    }

    bool edit(const std::string& mapName)
    {
        return runCapturing([&] { return prepareEditMapHandoff(data, mapName, points); });
    }

    void expectPolskaPoints() const
    {
        ASSERT_EQ(points.size(), 2u);
        const struct {
            sf::Vector2i position;
            const char* name;
        } expected[] = {{{120, 45}, "Krakow"}, {{80, 10}, "Gdansk"}};
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(points[k].position, expected[k].position);
            // A loaded point has its marker exactly on its whole-pixel position, with no fraction
            // as a click on a scaled window can give.
            EXPECT_EQ(points[k].markerCentre, sf::Vector2f(expected[k].position));
            EXPECT_EQ(points[k].name, expected[k].name);
            EXPECT_EQ(points[k].status, EditorPointStatus::Named);
        }
    }

    std::vector<EditorPoint> points;
    Notice notice;

    std::string output;
};

TEST_F(MapHandoffs, NewImageIsHandedOverWithoutPoints)
{
    // The dot in the folder name must not cut the map name short: it is "Europa", which is not in
    // the catalogue, so there are no points to load.
    const std::string path = loadableImage("moje.mapy/Europa.png");
    EXPECT_TRUE(add(path, {"Polska", "Swiat"}));
    EXPECT_EQ(readFile("Files/newdir.txt"), path + "\n");
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(output, "");
    EXPECT_EQ(shownNotice(notice), "");
}

TEST_F(MapHandoffs, ImageNamedLikeACatalogueMapStartsFromItsPoints)
{
    // The image lies outside the library and shares only its name with a catalogue map. The
    // hand-off still holds the picked path, while the points come from Files/Names/Polska.txt.
    const std::string path = loadableImage("u/Polska.png");
    EXPECT_TRUE(add(path, {"Swiat", "Polska"}));
    EXPECT_EQ(readFile("Files/newdir.txt"), path + "\n");
    expectPolskaPoints();
}

// Every refusal but a cancelled dialog is shown in the window; the console keeps its own messages.
TEST_F(MapHandoffs, RefusedPicksLeaveEverythingAsItWasAndAreShown)
{
    struct Case {
        std::string picked;
        std::string output;
        std::string notice;
    };
    const Case cases[] = {
        {"", "", ""},
        {"/home/u/MAPA.PNG", "", "Wybierz obraz .png\n(koncowka malymi literami)"},
        {"/home/u/photo.jpg", "", "Wybierz obraz .png\n(koncowka malymi literami)"},
        {"/home/u/mapa polski.png", "The map name \"mapa polski\" contains whitespace; rename the image to one word\n",
         "Nazwa pliku ma spacje:\nzmien ja na jedno slowo\n(np. Mapa_Polski.png)"},
        {"/home/u/.png", "The map name \"\" cannot be used, it may not be empty, contain / or \\ or be . or ..\n",
         "Ta nazwa pliku nie moze\nbyc nazwa mapki"},
        {"/home/u/Brak.png", "unable to load the image /home/u/Brak.png\n",
         "Tego pliku nie da sie\notworzyc jako obrazu PNG"},
        // A path from the dialog is taken as it is; a relative one lies in the data folder.
        {"Files/Names/Polska.txt.png", "unable to load the image " + data.path("Files/Names/Polska.txt.png") + "\n",
         "Tego pliku nie da sie\notworzyc jako obrazu PNG"},
    };
    // An existing file with the right ending but text inside, so this row fails while decoding and
    // not because the file is absent.
    writeFile("Files/Names/Polska.txt.png", "Krakow 120 45\n");
    // Known content that would change if a refused pick still wrote the hand-off.
    writeFile("Files/newdir.txt", "previous");
    for (const Case& c : cases) {
        // Emptied for each row; otherwise the notice of the row before could pass for the one
        // expected now.
        notice = {};
        EXPECT_FALSE(add(c.picked, {"Polska"})) << c.picked;
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(shownNotice(notice), c.notice);
        EXPECT_EQ(readFile("Files/newdir.txt"), "previous");
        EXPECT_TRUE(points.empty());
    }
}

TEST_F(MapHandoffs, NoDialogProgramIsShown)
{
    // Takes away the fake program SetUp installed. The pick is empty as after a cancelled dialog,
    // but now the user has to be told why no dialog appeared.
    std::filesystem::remove(data.path("bin/zenity"));
    EXPECT_FALSE(add("", {"Polska"}));
    EXPECT_EQ(shownNotice(notice), "Brak okna wyboru plikow:\nzainstaluj zenity lub kdialog");
    EXPECT_FALSE(exists("Files/newdir.txt"));
}

TEST_F(MapHandoffs, AddGoesOnWhenTheHandoffFileOrAPointsFileFails)
{
    // A directory with the name of the temporary file keeps that file from being opened, so
    // writing the hand-off fails whatever rights the user has.
    std::filesystem::create_directory(data.path("Files/newdir.txt.tmp"));
    std::filesystem::remove(data.path("Files/Names/Polska.txt"));
    EXPECT_TRUE(add(loadableImage("u/Polska.png"), {"Polska"}));
    // Both messages appear, in the order of the steps: the failed hand-off does not keep the
    // points from being tried.
    EXPECT_EQ(output, "Unable to open newdir.txt\nunable to open" + data.path("Files/Names/Polska.txt"));
    EXPECT_TRUE(points.empty());
}

TEST_F(MapHandoffs, EditHandsOverTheLibraryImageWithItsPoints)
{
    EXPECT_TRUE(edit("Polska"));
    // The path is relative to the data folder and has no line end, while adding writes the picked
    // path followed by one.
    EXPECT_EQ(readFile("Files/newdir.txt"), "Files/Maps/Polska.png");
    expectPolskaPoints();
    EXPECT_EQ(output, "");
}

TEST_F(MapHandoffs, EditFailsWhenTheHandoffFileOrThePointsFileFails)
{
    std::filesystem::create_directory(data.path("Files/newdir.txt.tmp"));
    EXPECT_FALSE(edit("Polska"));
    EXPECT_EQ(output, "unable to open Files/newdir.txt");
    EXPECT_TRUE(points.empty());

    // With the obstacle gone the first step succeeds, so the next call gets as far as the points
    // file.
    std::filesystem::remove(data.path("Files/newdir.txt.tmp"));
    EXPECT_FALSE(edit("Brak"));
    EXPECT_EQ(output, "unable to open" + data.path("Files/Names/Brak.txt"));
    // The hand-off is written before the points are read, so it already names the new map although
    // the edit failed.
    EXPECT_EQ(readFile("Files/newdir.txt"), "Files/Maps/Brak.png");
}

// The editor reads points like the quiz screen does, so it starts from exactly the points the quiz shows
// and a save keeps the good points that follow a broken one.
TEST_F(MapHandoffs, ABrokenPointIsSkippedAndTheLaterPointsKept)
{
    // The second coordinate of "Zly" is the letter x. Reading has to go on with "Krakow" as the
    // next name; if it stopped or lost its place, the two good points would be gone at the next
    // save.
    writeFile("Files/Names/Polska.txt", "Zly 1 x Krakow 120 45 Gdansk 80 10");
    EXPECT_TRUE(edit("Polska"));
    expectPolskaPoints();
    EXPECT_EQ(output, "Polska.txt: skipped 1 point(s) whose coordinates are not numbers\n");
}

}  // namespace
