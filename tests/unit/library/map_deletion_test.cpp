#include "library/map_deletion.h"
#include "temp_library.h"

namespace {

class MapDeletion : public TempLibrary {
protected:
    void SetUp() override
    {
        TempLibrary::SetUp();
        writeFile("Files/Settings.txt", "old settings\n");
    }

    void addMap(const std::string& name)
    {
        writeFile("Files/Names/" + name + ".txt", "P 1 2\n");
        writeFile("Files/Maps/" + name + ".png", "png");
    }

    // The console output; `catalogueRewritten` keeps what deleteMap returned.
    std::string deleteCapturing(const std::string& name)
    {
        ::testing::internal::CaptureStdout();
        catalogueRewritten = deleteMap(data, name);
        return ::testing::internal::GetCapturedStdout();
    }

    bool catalogueRewritten = false;
};

TEST_F(MapDeletion, RemovesFilesAndEveryEntry)
{
    addMap("a");
    addMap("b");
    writeFile("Files/mapnames.txt", "a b\n\na\nc\n");
    EXPECT_EQ(deleteCapturing("a"), "");
    EXPECT_FALSE(exists("Files/Names/a.txt"));
    EXPECT_FALSE(exists("Files/Maps/a.png"));
    EXPECT_TRUE(exists("Files/Names/b.txt"));
    EXPECT_EQ(readFile("Files/mapnames.txt"), "b\nc\n");
    EXPECT_TRUE(catalogueRewritten);
    EXPECT_EQ(readFile("Files/Settings.txt"), "old settings\n") << "the caller saves the settings";
}

TEST_F(MapDeletion, ComparisonIsCaseSensitive)
{
    writeFile("Files/mapnames.txt", "Map\nmap\n");
    deleteCapturing("Map");
    EXPECT_EQ(readFile("Files/mapnames.txt"), "map\n");
}

TEST_F(MapDeletion, DeletingTheOnlyMapLeavesAnEmptyCatalogue)
{
    addMap("only");
    writeFile("Files/mapnames.txt", "only\n");
    deleteCapturing("only");
    EXPECT_TRUE(exists("Files/mapnames.txt"));
    EXPECT_EQ(readFile("Files/mapnames.txt"), "");
}

TEST_F(MapDeletion, MissingFilesAreReportedAndDeletionGoesOn)
{
    writeFile("Files/mapnames.txt", "gone\nkept\n");
    EXPECT_EQ(deleteCapturing("gone"), "didn't remove\n" + data.path("Files/Names/gone.txt") + "\ndidn't remove\n" +
                                          data.path("Files/Maps/gone.png") + "\n");
    EXPECT_EQ(readFile("Files/mapnames.txt"), "kept\n");
    EXPECT_TRUE(catalogueRewritten);
}

TEST_F(MapDeletion, UnreadableCatalogueKeepsSettings)
{
    addMap("a");
    EXPECT_EQ(deleteCapturing("a"), "unable to open mapnames.txt");
    EXPECT_FALSE(exists("Files/Names/a.txt"));
    EXPECT_FALSE(catalogueRewritten);
}

TEST_F(MapDeletion, UnwritableCatalogueKeepsOldCatalogueAndSettings)
{
    addMap("a");
    writeFile("Files/mapnames.txt", "a\nb\n");
    // A folder in the way of the temporary file makes the catalogue's replacement fail.
    std::filesystem::create_directory(data.path("Files/mapnames.txt.tmp"));
    EXPECT_EQ(deleteCapturing("a"), "unable to open mapnames.txt");
    EXPECT_EQ(readFile("Files/mapnames.txt"), "a\nb\n");
    EXPECT_FALSE(catalogueRewritten);
}

TEST_F(MapDeletion, UnsafeNameDeletesNothing)
{
    writeFile("Files/mapnames.txt", "a\n");
    writeFile("outside.txt", "keep");
    const std::string output = deleteCapturing("../../outside");
    EXPECT_NE(output.find("refusing to delete"), std::string::npos);
    EXPECT_TRUE(exists("outside.txt"));
    EXPECT_EQ(readFile("Files/mapnames.txt"), "a\n");
    EXPECT_FALSE(catalogueRewritten);
}

}  // namespace
