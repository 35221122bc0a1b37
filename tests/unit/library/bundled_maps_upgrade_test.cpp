// Preparing a data directory from a bundled library: the first copy, and later only the bundled maps the
// directory has never had. Every case checks every file of the data directory: what must change and
// that nothing else did.

#include "library/bundled_maps_manifest.h"
#include "library/bundled_maps_upgrade.h"
#include "library/map_groups.h"
#include "library/map_versions.h"
#include "file_snapshot.h"
#include "temp_library.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// The test's folder is a data directory (TempLibrary's Files/); the bundled library lies in bundled/Files in it.
constexpr const char* bundledFiles = "bundled/Files";
constexpr const char* bundledFolder = "bundled";

std::string bundledImage(const std::string& name)
{
    return "bundled image of " + name;
}

std::string bundledPoints(const std::string& name)
{
    return name + "_point 10 20\n";
}

std::string lines(const Names& names)
{
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

class BundledMapsUpgrade : public TempLibrary {
protected:
    void SetUp() override
    {
        TempLibrary::SetUp();
        fs::create_directories(root / bundledFiles / "Names");
        fs::create_directories(root / bundledFiles / "Maps");
    }

    // Lists `catalogue` as the bundled catalogue and gives every name in it both files, but those in `lacking`.
    void bundle(const std::string& catalogue, const Names& lacking = {}) const
    {
        writeFile(std::string(bundledFiles) + "/mapnames.txt", catalogue);
        std::istringstream names(catalogue);
        for (std::string name; names >> name;)
            if (std::find(lacking.begin(), lacking.end(), name) == lacking.end()) {
                writeFile(std::string(bundledFiles) + "/Maps/" + name + ".png", bundledImage(name));
                writeFile(std::string(bundledFiles) + "/Names/" + name + ".txt", bundledPoints(name));
            }
    }

    void addOwnMap(const std::string& name) const
    {
        writeFile("Files/Maps/" + name + ".png", "the user's own image of " + name);
        writeFile("Files/Names/" + name + ".txt", "Own 5 5\n");
    }

    FileContents dataFiles() const { return snapshot(root, bundledFolder); }

    // `dataDir` inside the test's folder; the console names the paths inside it as they are written here.
    Preparation prepare(std::string& console, const fs::path& dataDir = ".") const
    {
        ::testing::internal::CaptureStdout();
        const Preparation result = prepareDataDirectory(root / bundledFiles, root / dataDir);
        console = withoutTestFolder(::testing::internal::GetCapturedStdout());
        return result;
    }

    std::string withoutTestFolder(std::string text) const
    {
        const std::string folder = root.string() + "/";
        for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
            text.erase(at, folder.size());
        return text;
    }
};

struct UpgradeCase {
    const char* name;
    const char* bundled;                  // the bundled catalogue
    Names lackingBundledFiles;            // bundled maps whose image and points file are missing
    const char* catalogue;                // the data directory's catalogue; nullptr: none
    Names ownMaps;                        // the user's own maps' files in the data directory
    Names imageCopiedBefore;              // bundled images a killed run copied before it listed the map
    std::optional<std::string> manifest;  // nullopt: none, as in a directory made before the manifest
    Names copied;                         // the bundled maps expected to be copied in
    const char* catalogueAfter;           // nullptr: left as it was
    std::optional<Names> manifestAfter;   // nullopt: left as it was
    Preparation result;
    const char* console;                  // a part of the console output; "" for none at all
    friend void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }
};

class UpgradeCases : public BundledMapsUpgrade, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeCases, ChangesExactlyWhatItShould)
{
    const UpgradeCase& c = GetParam();
    bundle(c.bundled, c.lackingBundledFiles);
    if (c.catalogue)
        writeFile("Files/mapnames.txt", c.catalogue);
    for (const std::string& name : c.ownMaps)
        addOwnMap(name);
    for (const std::string& name : c.imageCopiedBefore)
        writeFile("Files/Maps/" + name + ".png", bundledImage(name));
    if (c.manifest)
        writeFile(bundledMapsManifestName, *c.manifest);
    FileContents expected = dataFiles();
    for (const std::string& name : c.copied) {
        expected["Files/Maps/" + name + ".png"] = bundledImage(name);
        expected["Files/Names/" + name + ".txt"] = bundledPoints(name);
    }
    if (c.catalogueAfter)
        expected["Files/mapnames.txt"] = c.catalogueAfter;
    if (c.manifestAfter)
        expected[bundledMapsManifestName] = lines(*c.manifestAfter);

    std::string console;
    EXPECT_EQ(prepare(console), c.result);
    EXPECT_EQ(dataFiles(), expected);
    if (*c.console)
        EXPECT_NE(console.find(c.console), std::string::npos) << console;
    else
        EXPECT_EQ(console, "");
}

const std::string binaryJunk("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02\x80", 20);

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeCases,
    ::testing::Values(
        UpgradeCase{"DirectoryFromBeforeTheManifestGetsOnlyTheMapsNewSinceThen",
                    "Polska Europa Swiat Europa_Srodkowa Rzeki Gory", {}, "Polska Swiat Europa_Srodkowa Moja", {"Moja"},
                    {}, std::nullopt, {"Rzeki", "Gory"}, "Polska\nSwiat\nEuropa_Srodkowa\nMoja\nRzeki\nGory\n",
                    Names{"Polska", "Europa", "Swiat", "Europa_Srodkowa", "Rzeki", "Gory"}, Preparation::Ready,
                    "count as given"},
        UpgradeCase{"NewMapsGoToTheCatalogueEndInBundledOrderOnce", "N1 A N2 B N1", {}, "B Moja\nA", {"Moja"}, {},
                    "A\nB\n", {"N1", "N2"}, "B\nMoja\nA\nN1\nN2\n", Names{"A", "B", "N1", "N2"}, Preparation::Ready,
                    "New bundled maps added at the end of the list: N1, N2\n"},
        UpgradeCase{"DeletedBundledMapStaysDeletedAndNothingIsWritten", "A B", {}, "A", {}, {}, "A B", {}, nullptr,
                    std::nullopt, Preparation::Ready, ""},
        UpgradeCase{"UsersListedMapOfTheSameNameIsUntouched", "A R", {}, "R\nA\n", {"R"}, {}, "A\n", {}, nullptr,
                    Names{"A", "R"}, Preparation::Ready, ""},
        UpgradeCase{"UsersUnlistedFilesOfTheSameNameAreUntouched", "R", {}, "A\n", {"R"}, {}, "", {}, nullptr,
                    Names{"R"}, Preparation::Ready, ""},
        UpgradeCase{"MapHalfCopiedByAKilledRunIsCompleted", "R", {}, "A\n", {}, {"R"}, "", {"R"}, "A\nR\n", Names{"R"},
                    Preparation::Ready, "added"},
        UpgradeCase{"NamesThatLeaveTheLibraryAreIgnoredInTheManifest", "A B", {}, "A\n", {}, {},
                    "A ../B .. /etc/passwd a\\b", {"B"}, "A\nB\n", Names{"A", "B"}, Preparation::Ready,
                    "ignoring 4 words that cannot be map names"},
        UpgradeCase{"BinaryJunkManifestLosesNothing", "N", {}, "Moja\n", {"Moja"}, {}, binaryJunk, {"N"},
                    "Moja\nN\n", Names{"\x89PNG", "\x1a", "N"}, Preparation::Ready,
                    "ignoring 2 words that cannot be map names"},
        UpgradeCase{"NamesThatLeaveTheLibraryAreIgnoredInTheBundledCatalogue", "../Zle N", {"../Zle"}, "A\n", {}, {},
                    "A\n", {"N"}, "A\nN\n", Names{"A", "N"}, Preparation::Ready, "added"},
        UpgradeCase{"BundledMapWithoutItsFilesIsReportedAndLeftForLater", "A Brak N", {"Brak"}, "A\n", {}, {}, "A\n",
                    {"N"}, "A\nN\n", Names{"A", "N"}, Preparation::ReadyWithProblems,
                    "The bundled map Brak lacks bundled/Files/Maps/Brak.png; it is not added\n"},
        UpgradeCase{"MissingCatalogueStopsTheUpgrade", "N", {}, nullptr, {}, {}, "A\n", {}, nullptr, std::nullopt,
                    Preparation::ReadyWithProblems, "Cannot read ./Files/mapnames.txt; no bundled maps are added\n"}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

// The chooser's groups come from the bundled library: brought over when they differ, the directory's own
// file kept when the bundle has none; a file that cannot be written is reported and the rest goes on.
TEST_F(BundledMapsUpgrade, MapGroupsFollowTheBundledLibrary)
{
    const std::string groups = std::string(bundledFiles) + "/map-groups.txt";
    const struct {
        const char* what;
        std::optional<std::string> bundledGroups;
        std::optional<std::string> givenGroups;  // in the data directory before
        bool groupsInTheWay;                     // a folder where the file goes
        std::optional<std::string> groupsAfter;
        Preparation result;
        const char* console;
    } cases[] = {
        {"new groups", "A Polska\nN Swiat\n", "A Polska\n", false, "A Polska\nN Swiat\n", Preparation::Ready, "N"},
        {"the first groups", "A Polska\n", std::nullopt, false, "A Polska\n", Preparation::Ready, ""},
        {"the same groups", "A Polska\n", "A Polska\n", false, "A Polska\n", Preparation::Ready, ""},
        {"no bundled groups", std::nullopt, "A Moje\n", false, "A Moje\n", Preparation::Ready, ""},
        {"a folder in the way", "A Polska\n", std::nullopt, true, std::nullopt, Preparation::ReadyWithProblems,
         "Cannot write ./Files/map-groups.txt; the chooser keeps its old groups\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        bundle(std::string("A") + (c.bundledGroups && c.bundledGroups->find('N') != std::string::npos ? " N" : ""));
        writeFile("Files/mapnames.txt", "A\n");
        writeFile(bundledMapsManifestName, "A\n");
        if (c.bundledGroups)
            writeFile(groups, *c.bundledGroups);
        if (c.givenGroups)
            writeFile(mapGroupsFilePath, *c.givenGroups);
        if (c.groupsInTheWay)
            fs::create_directories(root / mapGroupsFilePath);
        std::string console;
        EXPECT_EQ(prepare(console), c.result);
        if (c.groupsAfter)
            EXPECT_EQ(readFile(mapGroupsFilePath), *c.groupsAfter);
        else
            EXPECT_TRUE(fs::is_directory(root / mapGroupsFilePath));
        if (*c.console)
            EXPECT_NE(console.find(c.console), std::string::npos) << console;
        else
            EXPECT_EQ(console, "");
    }
}

TEST_F(BundledMapsUpgrade, MissingBundledCatalogueChangesNothing)
{
    writeFile("Files/mapnames.txt", "A\n");
    writeFile(bundledMapsManifestName, "A\n");
    const FileContents before = dataFiles();
    std::string console;
    EXPECT_EQ(prepare(console), Preparation::ReadyWithProblems);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(console, "Cannot read the bundled catalogue bundled/Files/mapnames.txt; no bundled maps are added\n");
}

// A manifest that cannot be read says nothing about the maps the user deleted: nothing is added, and the
// manifest is left for the user to look at.
struct UnreadableManifestCase {
    const char* name;
    void (*make)(const fs::path& dataDir);
    const char* problem;
};

class UnreadableManifest : public BundledMapsUpgrade, public ::testing::WithParamInterface<UnreadableManifestCase> {};

TEST_P(UnreadableManifest, ChangesNothing)
{
    bundle("A N");
    writeFile("Files/mapnames.txt", "A\n");
    GetParam().make(root);
    const FileContents before = dataFiles();
    std::string console;
    EXPECT_EQ(prepare(console), Preparation::ReadyWithProblems);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(console.rfind(std::string("Cannot read ./bundled-maps.txt (") + GetParam().problem + ")", 0), 0u)
        << console;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableManifest,
    ::testing::Values(
        UnreadableManifestCase{"FolderInItsPlace",
                               [](const fs::path& dataDir) {
                                   fs::create_directory(dataDir / bundledMapsManifestName);
                                   std::ofstream(dataDir / bundledMapsManifestName / "kept") << "A\n";
                               },
                               "a folder is in its place"},
        UnreadableManifestCase{"LargerThanAnyRealManifest",
                               [](const fs::path& dataDir) {
                                   std::ofstream(dataDir / bundledMapsManifestName) << std::string(maxManifestBytes + 1, 'A');
                               },
                               "it is larger than 1048576 bytes"},
        UnreadableManifestCase{"PipeThatWouldNeverEnd",
                               [](const fs::path& dataDir) { ::mkfifo((dataDir / bundledMapsManifestName).c_str(), 0644); },
                               "it is not a plain file"}),
    [](const ::testing::TestParamInfo<UnreadableManifestCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- corrected bundled maps

// Known values of 64-bit FNV-1a; the map generator's list (tools/maps/record-versions.js) uses the same.
TEST(MapVersions, FingerprintIsFnv1a64)
{
    EXPECT_EQ(fileFingerprint(""), "cbf29ce484222325");
    EXPECT_EQ(fileFingerprint("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(fileFingerprint(std::string("\0\xff", 2)), fileFingerprint(std::string("\0\xff", 2)));
    EXPECT_NE(fileFingerprint(std::string("\0\xff", 2)), fileFingerprint(std::string("\xff\0", 2)));
}

TEST(MapVersions, OnlyWellFormedLinesCount)
{
    std::istringstream in("A points 00000000000000aa\n"
                          "A image 00000000000000bb\n"
                          "A points 00000000000000cc extra\n"
                          "../A points 00000000000000dd\n"
                          "A points 00000000000000EE\n"
                          "A points 0aa\n"
                          "A sound 00000000000000ff\n"
                          "B image 0123456789abcdef");
    const MapVersions versions = parseMapVersions(in);
    EXPECT_EQ(versions.points, (std::map<std::string, std::set<std::string>>{{"A", {"00000000000000aa"}}}));
    EXPECT_EQ(versions.images, (std::map<std::string, std::set<std::string>>{{"A", {"00000000000000bb"}},
                                                                              {"B", {"0123456789abcdef"}}}));
}

std::string oldImage(const std::string& name) { return "older bundled image of " + name; }
std::string oldPoints(const std::string& name) { return name + "_point 11 21\n"; }

// The bundled library holds A, as the tests above; the versions list names both of A's files in their
// older and their current version.
class CorrectedBundledMaps : public BundledMapsUpgrade {
protected:
    void SetUp() override
    {
        BundledMapsUpgrade::SetUp();
        bundle("A");
        writeFile(std::string(bundledFiles) + "/map-versions.txt",
                  "A image " + fileFingerprint(oldImage("A")) + "\nA image " + fileFingerprint(bundledImage("A")) +
                      "\nA points " + fileFingerprint(oldPoints("A")) + "\nA points " +
                      fileFingerprint(bundledPoints("A")) + "\n");
        writeFile("Files/mapnames.txt", "A\n");
        writeFile(bundledMapsManifestName, "A\n");
    }

    void giveCopy(const std::string& image, const std::string& points) const
    {
        writeFile("Files/Maps/A.png", image);
        writeFile("Files/Names/A.txt", points);
    }
};

struct CorrectionCase {
    const char* name;
    std::string image;  // the user's copy of A
    std::string points;
    bool replaced;      // whether the copy becomes the bundled A
    friend void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }
};

class CorrectionCases : public CorrectedBundledMaps, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(CorrectionCases, ReplacesOnlyCopiesNeverEdited)
{
    const CorrectionCase& c = GetParam();
    giveCopy(c.image, c.points);
    FileContents expected = dataFiles();
    if (c.replaced) {
        expected["Files/Maps/A.png"] = bundledImage("A");
        expected["Files/Names/A.txt"] = bundledPoints("A");
    }
    std::string console;
    EXPECT_EQ(prepare(console), Preparation::Ready);
    EXPECT_EQ(dataFiles(), expected);
    EXPECT_EQ(console, c.replaced ? "Bundled maps brought up to their corrected version: A\n" : "");
    EXPECT_EQ(prepare(console), Preparation::Ready);
    EXPECT_EQ(console, "") << "a second run has nothing to do";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionCases,
    ::testing::Values(CorrectionCase{"OlderVersionIsBroughtUpToDate", oldImage("A"), oldPoints("A"), true},
                      CorrectionCase{"HalfReplacedByAKilledRunIsCompleted", bundledImage("A"), oldPoints("A"), true},
                      CorrectionCase{"OnlyTheImageOlder", oldImage("A"), bundledPoints("A"), true},
                      CorrectionCase{"EditedPointsAreKept", oldImage("A"), oldPoints("A") + "Moj_punkt 5 5\n", false},
                      CorrectionCase{"OwnImageIsKept", "the user's own image", oldPoints("A"), false},
                      CorrectionCase{"CurrentCopyIsLeftAlone", bundledImage("A"), bundledPoints("A"), false}),
    [](const ::testing::TestParamInfo<CorrectionCase>& info) { return std::string(info.param.name); });

TEST_F(CorrectedBundledMaps, DeletedMapIsNotBroughtBack)
{
    writeFile("Files/mapnames.txt", "");
    giveCopy(oldImage("A"), oldPoints("A"));  // files a deletion could not remove
    const FileContents before = dataFiles();
    std::string console;
    EXPECT_EQ(prepare(console), Preparation::Ready);
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(CorrectedBundledMaps, UnreadableVersionsListReplacesNothing)
{
    fs::remove(root / bundledFiles / "map-versions.txt");
    fs::create_directory(root / bundledFiles / "map-versions.txt");
    giveCopy(oldImage("A"), oldPoints("A"));
    const FileContents before = dataFiles();
    std::string console;
    EXPECT_EQ(prepare(console), Preparation::ReadyWithProblems);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(console, "Cannot read bundled/Files/map-versions.txt (it is not a plain file); no map of yours is "
                       "brought up to date\n");
}

// ---------------------------------------------------------------- the first copy

class FirstCopy : public BundledMapsUpgrade {
protected:
    void SetUp() override
    {
        BundledMapsUpgrade::SetUp();
        bundle("Polska Nowa ../Zle", {"../Zle"});
        writeFile(std::string(bundledFiles) + "/Settings.txt", "1\n760\n684\n0\n0\n0\n276\n690\n");
        fs::create_directories(root / bundledFiles / "Extra/Deeper");
        writeFile(std::string(bundledFiles) + "/Extra/Deeper/file", std::string("\0binary\xff", 8));
    }

    static constexpr const char* newData = "new/data";
};

TEST_F(FirstCopy, CopiesTheWholeLibraryAndListsItsMaps)
{
    std::string console;
    EXPECT_EQ(prepare(console, newData), Preparation::Ready);
    EXPECT_EQ(snapshot(root / newData / "Files"), snapshot(root / bundledFiles));
    EXPECT_EQ(readFile(std::string(newData) + "/" + bundledMapsManifestName), "Polska\nNowa\n");
    EXPECT_FALSE(exists(std::string(newData) + "/" + partialCopyName));
    EXPECT_NE(console.find("Your maps and settings live in new/data/Files\n"), std::string::npos) << console;
}

TEST_F(FirstCopy, StartsAfreshWhereAKilledCopyStopped)
{
    const std::string partial = std::string(newData) + "/" + partialCopyName;
    fs::create_directories(root / partial / "Maps");
    writeFile(partial + "/Maps/Polska.png", "half");
    writeFile(partial + "/stale", "left by the killed run");
    std::string console;
    EXPECT_EQ(prepare(console, newData), Preparation::Ready);
    EXPECT_EQ(snapshot(root / newData / "Files"), snapshot(root / bundledFiles));
    EXPECT_FALSE(exists(partial));
}

TEST_F(FirstCopy, MissingBundledLibraryLeavesNoLibrary)
{
    fs::remove_all(root / bundledFolder);
    std::string console;
    EXPECT_EQ(prepare(console, newData), Preparation::NoLibrary);
    EXPECT_FALSE(exists(std::string(newData) + "/Files"));
    EXPECT_FALSE(exists(std::string(newData) + "/" + partialCopyName));
    EXPECT_EQ(console, "Cannot read the bundled catalogue bundled/Files/mapnames.txt; the library was not copied to "
                       "new/data/Files\n");
}

TEST_F(FirstCopy, FileInThePlaceOfTheLibraryIsLeftAlone)
{
    fs::create_directories(root / newData);
    writeFile(std::string(newData) + "/Files", "not a folder");
    std::string console;
    EXPECT_EQ(prepare(console, newData), Preparation::NoLibrary);
    EXPECT_EQ(snapshot(root / newData), (FileContents{{"Files", "not a folder"}}));
    EXPECT_EQ(console, "new/data/Files is not a folder; the program cannot keep its library there\n");
}

TEST_F(FirstCopy, DataDirectoryThatCannotBeMadeLeavesNoLibrary)
{
    writeFile("new", "a file where a folder should be");
    std::string console;
    EXPECT_EQ(prepare(console, newData), Preparation::NoLibrary);
    EXPECT_EQ(readFile("new"), "a file where a folder should be");
    EXPECT_EQ(console.rfind("Cannot make the folder new/data: ", 0), 0u) << console;
}

}  // namespace
