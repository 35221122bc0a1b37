// Saving the settings, deleting a map, saving a map from the editor, the results and point memory, and
// preparing a data directory from the bundled library on a full disk: a small tmpfs is mounted, filled to the last
// block, and every file that was there before must still be there, byte for byte. Mounting needs root
// (CI runs as root); elsewhere these tests are skipped.

#include "editor/map_saving.h"
#include "library/bundled_maps_manifest.h"
#include "library/bundled_maps_upgrade.h"
#include "library/map_deletion.h"
#include "library/point_memory.h"
#include "library/results_file.h"
#include "library/settings.h"
#include "shared/program_state.h"
#include "file_snapshot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Writes zeros into `path` until the file system refuses; returns the errno of the refusal.
int fillUp(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, '\0');
    int error = 0;
    while (error == 0) {
        if (::write(fd, block.data(), block.size()) < 0)
            error = errno;
    }
    for (std::size_t bytes = block.size() / 2; bytes > 0; bytes /= 2)
        while (::write(fd, block.data(), bytes) > 0) {
        }
    ::close(fd);
    return error;
}

// The tmpfs is the data folder the tests work in.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(root);
        if (::mount("tmpfs", root.c_str(), "tmpfs", 0, "size=64k") != 0) {
            fs::remove(root);
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        }
        mounted_ = true;
        fs::create_directories(root / "Files" / "Names");
        fs::create_directories(root / "Files" / "Maps");
    }

    void TearDown() override
    {
        if (mounted_) {
            ::umount(root.c_str());
            fs::remove(root);
        }
    }

    // `path` inside the data folder.
    void write(const std::string& path, const std::string& content) const
    {
        std::ofstream(data.path(path), std::ios::binary) << content;
    }

    // Fills the disk, then frees `sparePages` pages of it; the library must be written before.
    void fillTheDisk(int sparePages = 0) const
    {
        for (int page = 0; page < sparePages; ++page)
            write("spare" + std::to_string(page), std::string(pageSize, 's'));
        ASSERT_EQ(fillUp(root / "filler"), ENOSPC);
        std::ofstream probe(root / "probe", std::ios::binary);
        probe << "x" << std::flush;
        ASSERT_FALSE(probe.good()) << "the disk still takes a byte";
        probe.close();
        fs::remove(root / "probe");
        for (int page = 0; page < sparePages; ++page)
            fs::remove(root / ("spare" + std::to_string(page)));
    }

    static constexpr std::size_t pageSize = 4096;

    FileContents libraryFiles() const { return snapshot(root / "Files"); }

    const fs::path root = fs::temp_directory_path() / ("mapownik-full-disk-" + std::to_string(::getpid()));
    const DataFolder data{root};
    ProgramState state{data};

private:
    bool mounted_ = false;
};

TEST_F(FullDisk, SettingsSaveKeepsTheOldFileAndReports)
{
    write("Files/Settings.txt", "1\n760\n684\n0\n0\n0\n276\n690\n");
    write("Files/mapnames.txt", "Polska\n");
    fillTheDisk();
    const FileContents before = libraryFiles();

    ::testing::internal::CaptureStdout();
    writeSettingsFile(state);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Unable to open Settings.txt\n");
    EXPECT_EQ(libraryFiles(), before);
}

TEST_F(FullDisk, MapDeletionKeepsTheCatalogueAndSettings)
{
    write("Files/Settings.txt", "1\n760\n684\n2\n1\n1\n276\n690\n");
    write("Files/mapnames.txt", "Polska\nGone\nEuropa\n");
    write("Files/Names/Polska.txt", "Warszawa 667 422\nKrakow 574 743\n");
    write("Files/Maps/Polska.png", std::string(3000, 'p'));
    write("Files/Names/Europa.txt", "Paryz 10 20\n");
    // The deleted map's files are empty, so removing them gives no room back for the new catalogue.
    write("Files/Names/Gone.txt", "");
    write("Files/Maps/Gone.png", "");
    fillTheDisk();
    FileContents expected = libraryFiles();
    expected.erase("Names/Gone.txt");
    expected.erase("Maps/Gone.png");

    ::testing::internal::CaptureStdout();
    deleteMap(data, "Gone");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to open mapnames.txt");
    EXPECT_EQ(libraryFiles(), expected);
}

// The lines a file of exactly one page would end with: what is added at its end needs a page the full disk
// does not have (a shorter file takes a line in its last page's free room).
std::string onePageOf(const std::string& start, const std::string& line)
{
    std::string content = start;
    while (content.size() + 2 * line.size() + 1 <= 4096)
        content += line;
    return content + std::string(4096 - content.size() - line.size() - 1, '#') + '\n' + line;  // '#': no record
}

TEST_F(FullDisk, ResultsAndPointMemoryKeepTheirOldFilesAndReport)
{
    const QuizResult result{"2026-12-16 09:15:35", "Polska", "Quiz latwy", "100", 61, 2};
    const LibraryRecords records{{"Polska", {{"Warszawa", {3, 2, 3, 20000}}}}};
    write(resultsFilePath, std::string(resultsHeader) + formatResultLine(result));
    write(memoryFilePath, formatMemory(records));
    write(memoryJournalPath, formatMemoryLines(records));
    fillTheDisk();
    const FileContents before = libraryFiles();

    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(foldMemoryJournal(data));
    EXPECT_FALSE(replaceMapRecords(data, "Polska", {{"Warszawa", {4, 3, 4, 20001}}, {"Krakow", {1, 0, 1, 20001}}}));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to write Pamiec.txt\nunable to write Pamiec.txt\n");
    EXPECT_EQ(libraryFiles(), before);
}

// A line added to the results file or the memory's journal that the disk has no room for: the file is cut
// back to what it was, byte for byte.
TEST_F(FullDisk, LinesAddedToAFullPageAreTakenBackAndReported)
{
    const QuizResult result{"2026-12-16 09:15:35", "Polska", "Quiz latwy", "100", 61, 2};
    const MapRecords records{{"Warszawa", {3, 2, 3, 20000}}};
    write(resultsFilePath, onePageOf(resultsHeader, formatResultLine(result)));
    write(memoryJournalPath, onePageOf("", formatMemoryLines({{"Polska", records}})));
    ASSERT_EQ(fs::file_size(data.path(resultsFilePath)), pageSize);
    ASSERT_EQ(fs::file_size(data.path(memoryJournalPath)), pageSize);
    fillTheDisk();
    const FileContents before = libraryFiles();

    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(appendResult(data, result));
    EXPECT_FALSE(journalRecords(data, "Polska", records));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unable to write Wyniki.txt\nunable to write Pamiec.txt\n");
    EXPECT_EQ(libraryFiles(), before);
}

// A save that needs more room than is left: with one spare page a rewrite that fits in one page goes
// through (the rename frees its old page), a bigger one fails.
struct EditorSaveCase {
    const char* name;
    int sparePages;
    bool catalogueListsTheMap;
    const char* imagePath;
    std::size_t newPoints;
    const char* message;
};

std::string manyNames(std::size_t count)
{
    std::string names;
    for (std::size_t i = 0; i < count; ++i)
        names += "Mapa" + std::to_string(i) + "\n";
    return names;
}

class EditorSaveOnFullDisk : public FullDisk, public ::testing::WithParamInterface<EditorSaveCase> {};

TEST_P(EditorSaveOnFullDisk, FailsAndKeepsEveryFile)
{
    const EditorSaveCase& c = GetParam();
    write("Files/Settings.txt", formatSettings(settingsOf(state)));
    write("Files/mapnames.txt", c.catalogueListsTheMap ? "Polska\n" : manyNames(600));
    write("Files/Names/Polska.txt", "Warszawa 667 422\nKrakow 574 743\n");
    write("Files/Maps/Polska.png", std::string(3000, 'p'));
    write("source.png", std::string(2 * pageSize, 'n'));
    state.editorPoints.assign(c.newPoints, {{12345, 67890}, {12345, 67890}, "Nowe_Miasto_Nad_Rzeka"});
    fillTheDisk(c.sparePages);
    const FileContents before = libraryFiles();

    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(saveEditedMap(data.path(c.imagePath), "Polska", state));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.message);
    EXPECT_EQ(libraryFiles(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorSaveOnFullDisk,
    ::testing::Values(
        EditorSaveCase{"NoRoomAtAll", 0, true, "Files/Maps/Polska.png", 2, "Unable to open Settings.txt\n"},
        EditorSaveCase{"CatalogueOutgrowsTheSparePage", 1, false, "Files/Maps/Polska.png", 2,
                       "Unable to open mapnames.txt"},
        EditorSaveCase{"ImageCopyOutgrowsTheSparePage", 1, true, "source.png", 2, ""},
        EditorSaveCase{"PointsFileOutgrowsTheSparePage", 1, true, "Files/Maps/Polska.png", 400, ""}),
    [](const ::testing::TestParamInfo<EditorSaveCase>& info) { return std::string(info.param.name); });

// The bundled map N is new to the data directory. With no room, nothing is written; with two spare pages
// N's image and points file are copied but the catalogue cannot be rewritten, so N is neither listed nor
// recorded. Once there is room again, the next run lists it.
struct UpgradeCase {
    const char* name;
    int sparePages;
    bool filesCopied;
    const char* unwritten;  // the file the console names
    const char* message;    // what the console says after it
};

class UpgradeOnFullDisk : public FullDisk, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeOnFullDisk, KeepsTheLibraryWholeAndTheNextRunAddsTheMap)
{
    const UpgradeCase& c = GetParam();
    fs::create_directories(root / "bundled/Files/Names");
    fs::create_directories(root / "bundled/Files/Maps");
    write("bundled/Files/mapnames.txt", "A\nN\n");
    write("bundled/Files/Maps/N.png", std::string(3000, 'n'));
    write("bundled/Files/Names/N.txt", "Punkt 1 2\n");
    write("Files/mapnames.txt", "A\n");
    write(bundledMapsManifestName, "A\n");
    fillTheDisk(c.sparePages);
    FileContents expected = libraryFiles();
    if (c.filesCopied) {
        expected["Maps/N.png"] = std::string(3000, 'n');
        expected["Names/N.txt"] = "Punkt 1 2\n";
    }

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(prepareDataDirectory(root / "bundled/Files", root), Preparation::ReadyWithProblems);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Cannot write " + data.path(c.unwritten) + c.message);
    EXPECT_EQ(libraryFiles(), expected);
    EXPECT_EQ(fileContent(root / bundledMapsManifestName), "A\n");

    fs::remove(root / "filler");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(prepareDataDirectory(root / "bundled/Files", root), Preparation::Ready);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "New bundled maps added at the end of the list: N\n");
    EXPECT_EQ(fileContent(root / "Files/mapnames.txt"), "A\nN\n");
    EXPECT_EQ(fileContent(root / "Files/Maps/N.png"), std::string(3000, 'n'));
    EXPECT_EQ(fileContent(root / bundledMapsManifestName), "A\nN\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeOnFullDisk,
    ::testing::Values(UpgradeCase{"NoRoomAtAll", 0, false, "Files/Maps/N.png",
                                  "; the bundled map N is not added (is the disk full?)\n"},
                      UpgradeCase{"RoomForTheMapButNotTheCatalogue", 2, true, "Files/mapnames.txt",
                                  "; the new bundled maps are added next time (is the disk full?)\n"}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

TEST_F(FullDisk, FirstCopyOfTheLibraryLeavesNothingBehind)
{
    fs::create_directories(root / "bundled/Files/Maps");
    write("bundled/Files/mapnames.txt", "N\n");
    write("bundled/Files/Maps/N.png", std::string(3000, 'n'));
    fs::create_directories(root / "data");
    fillTheDisk();

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(prepareDataDirectory(root / "bundled/Files", root / "data"), Preparation::NoLibrary);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Cannot copy the bundled library " +
                                                            data.path("bundled/Files") + " to " +
                                                            data.path("data/Files.partial") + " (is the disk full?)\n");
    EXPECT_TRUE(fs::is_empty(root / "data"));
}

}  // namespace
