#include "library/map_groups.h"

#include "temp_library.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Names = std::vector<std::string>;
using Groups = std::optional<std::vector<MapGroupEntry>>;

ChooserLine heading(const std::string& group) { return {true, group, -1}; }
ChooserLine mapLine(const std::string& group, int index) { return {false, group, index}; }

Groups parsed(const std::string& text)
{
    std::istringstream in(text);
    return parseMapGroups(in);
}

TEST(MapGroups, FileLinesAndBrokenFiles)
{
    EXPECT_EQ(parsed("Polska Polska\n\n  Europa\tEuropa  \r\nSwiat Swiat"),
              (std::vector<MapGroupEntry>{{"Polska", "Polska"}, {"Europa", "Europa"}, {"Swiat", "Swiat"}}));
    EXPECT_EQ(parsed(""), std::vector<MapGroupEntry>{});
    for (const char* broken : {"Polska\n", "Polska Polska\nEuropa\n", "Polska Polska extra\n",
                               "Ameryka_Pn_rzeki Ameryka Polnocna\n", "Polska Polska\nPolska Europa\n"})
        EXPECT_EQ(parsed(broken), std::nullopt) << broken;
}

struct OrderCase {
    const char* what;
    Names catalogue;
    Groups groups;
    std::vector<ChooserLine> lines;
};

class ChooserOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ChooserOrder, GroupsFollowTheFileAndOwnMapsComeLast)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(chooserLines(c.catalogue, c.groups), c.lines) << c.what;
}

const std::vector<MapGroupEntry> bundledGroups = {
    {"Polska", "Polska"}, {"Polska_rzeki", "Polska"}, {"Europa", "Europa"},
    {"Europa_morza", "Europa"}, {"Swiat", "Swiat"}, {"Swiat_oceany", "Swiat"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserOrder,
    ::testing::Values(
        OrderCase{"no group file: the catalogue's order, no headings", {"Swiat", "Polska", "Moja"}, std::nullopt,
                  {mapLine("", 0), mapLine("", 1), mapLine("", 2)}},
        OrderCase{"an old catalogue with maps appended: grouped by the file, not by the catalogue",
                  {"Polska", "Europa", "Swiat", "Polska_rzeki", "Swiat_oceany", "Europa_morza"}, bundledGroups,
                  {heading("Polska"), mapLine("Polska", 0), mapLine("Polska", 3), heading("Europa"),
                   mapLine("Europa", 1), mapLine("Europa", 5), heading("Swiat"), mapLine("Swiat", 2),
                   mapLine("Swiat", 4)}},
        OrderCase{"own maps at the end in the catalogue's order; a deleted bundled map and its empty group left out",
                  {"Zamki", "Swiat", "Polska", "Gory"}, bundledGroups,
                  {heading("Polska"), mapLine("Polska", 2), heading("Swiat"), mapLine("Swiat", 1),
                   heading("Moje_mapki"), mapLine("Moje_mapki", 0), mapLine("Moje_mapki", 3)}},
        OrderCase{"a group named again later keeps its first place", {"A", "B", "C"},
                  std::vector<MapGroupEntry>{{"A", "X"}, {"B", "Y"}, {"C", "X"}},
                  {heading("X"), mapLine("X", 0), mapLine("X", 2), heading("Y"), mapLine("Y", 1)}},
        OrderCase{"an empty file: every map is the user's", {"A", "B"}, std::vector<MapGroupEntry>{},
                  {heading("Moje_mapki"), mapLine("Moje_mapki", 0), mapLine("Moje_mapki", 1)}},
        OrderCase{"an empty catalogue", {}, bundledGroups, {}}));

class MapGroupsFile : public TempLibrary {};

TEST_F(MapGroupsFile, MissingOrBrokenFileOrdersNothing)
{
    EXPECT_EQ(readMapGroupsFile(data), std::nullopt);
    writeFile(mapGroupsFilePath, "Polska\n");
    EXPECT_EQ(readMapGroupsFile(data), std::nullopt);
    writeFile(mapGroupsFilePath, "Polska Polska\n");
    EXPECT_EQ(readMapGroupsFile(data), (std::vector<MapGroupEntry>{{"Polska", "Polska"}}));
}

}  // namespace
