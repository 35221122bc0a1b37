// Checks the maps shipped in the repository's Files/ folder: every catalogue entry has its files, every
// point can be typed and clicked, and the program's own reader loads each map as it is.
#include "library/catalogue.h"
#include "library/library_reader.h"
#include "library/map_groups.h"
#include "library/map_image.h"
#include "library/map_versions.h"
#include "library/points_file.h"
#include "menu/chooser_page.h"
#include "menu/chooser_rows.h"
#include "menu/palette.h"
#include "program_font.h"
#include "temp_library.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path bundledFiles = std::filesystem::path(MAPOWNIK_SOURCE_DIR) / "Files";

constexpr int edgeMargin = 3;
constexpr double minPointDistance = 20.0;
constexpr unsigned maxWidth = 1600;
constexpr unsigned maxHeight = 1000;
constexpr unsigned minLongSide = 900;
// The deeper zooms a map may declare; a map not listed in map-zoom.txt needs none.
const std::set<int> declarableZooms = {2, 4, 8};
// What a school course asks of the library: every continent, Poland, the large countries' divisions.
constexpr std::size_t fewestMaps = 40;
constexpr std::size_t fewestPoints = 1500;

std::filesystem::path pointsFileOf(const std::string& map) { return bundledFiles / "Names" / (map + ".txt"); }
std::filesystem::path imageOf(const std::string& map) { return bundledFiles / "Maps" / (map + ".png"); }

std::vector<std::string> bundledCatalogue()
{
    std::ifstream in(bundledFiles / "mapnames.txt");
    return parseCatalogue(in);
}

std::vector<std::string> linesOf(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct DeclaredZooms {
    std::map<std::string, int> zoomOf;
    std::vector<std::string> problems;
};

// Files/map-zoom.txt: "<map> <zoom>" for each map that needs the view zoomed in to keep its points apart.
DeclaredZooms bundledZooms()
{
    std::ifstream in(bundledFiles / "map-zoom.txt");
    DeclaredZooms declared;
    std::string map;
    int zoom = 0;
    while (in >> map >> zoom)
        if (!declared.zoomOf.emplace(map, zoom).second)
            declared.problems.push_back(map + " declared twice");
    if (!in.eof())
        declared.problems.push_back("unreadable after " + map);
    return declared;
}

int zoomOf(const std::string& map)
{
    const std::map<std::string, int> zooms = bundledZooms().zoomOf;
    const auto found = zooms.find(map);
    return found == zooms.end() ? 1 : found->second;
}

MapPoints bundledPoints(const std::string& map)
{
    std::ifstream in(pointsFileOf(map));
    return parsePoints(in);
}

sf::Vector2u bundledImageSize(const std::string& map)
{
    sf::Image image;
    return image.loadFromFile(imageOf(map).string()) ? image.getSize() : sf::Vector2u(0, 0);
}

// The PNG header's bit depth: the byte after the width and height of the IHDR chunk.
int pngBitDepth(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char header[25] = {};
    in.read(header, sizeof header);
    const bool isPng = in && std::string(header + 1, 3) == "PNG" && std::string(header + 12, 4) == "IHDR";
    return isPng ? static_cast<unsigned char>(header[24]) : -1;
}

// A bundled map's points: at least `fewest` of them, those of `among` there and those of `notAmong` not.
struct ExpectedPoints {
    std::string map;
    std::size_t fewest;
    std::vector<std::string> among;
    std::vector<std::string> notAmong;
};

std::string pointLabel(const MapPoints& points, std::size_t i)
{
    return points.names[i] + " (" + std::to_string(points.xs[i]) + ", " + std::to_string(points.ys[i]) + ")";
}

// Every name of `among` is a point of the map and none of `notAmong` is.
void expectNamesOn(const std::string& map, const MapPoints& points, const std::vector<std::string>& among,
                   const std::vector<std::string>& notAmong)
{
    const auto has = [&](const std::string& name) {
        return std::find(points.names.begin(), points.names.end(), name) != points.names.end();
    };
    for (const std::string& name : among)
        EXPECT_TRUE(has(name)) << name << " missing on " << map;
    for (const std::string& name : notAmong)
        EXPECT_FALSE(has(name)) << name << " on " << map;
}

void expectPoints(const ExpectedPoints& expected)
{
    const MapPoints points = bundledPoints(expected.map);
    EXPECT_GE(points.names.size(), expected.fewest) << expected.map;
    expectNamesOn(expected.map, points, expected.among, expected.notAmong);
}

TEST(BundledCatalogue, StartsWithPolskaEuropaSwiat)
{
    const std::vector<std::string> catalogue = bundledCatalogue();
    ASSERT_GE(catalogue.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(catalogue.begin(), catalogue.begin() + 3),
              (std::vector<std::string>{"Polska", "Europa", "Swiat"}));
    EXPECT_EQ(std::set<std::string>(catalogue.begin(), catalogue.end()).size(), catalogue.size());
}

TEST(BundledCatalogue, CoversACourseWithFortyMapsAndFifteenHundredPoints)
{
    const std::vector<std::string> catalogue = bundledCatalogue();
    std::size_t points = 0;
    for (const std::string& map : catalogue)
        points += linesOf(pointsFileOf(map)).size();
    EXPECT_GE(catalogue.size(), fewestMaps);
    EXPECT_GE(points, fewestPoints);
}

TEST(BundledCatalogue, ZoomsAreDeclaredForItsMapsAsTwoFourOrEight)
{
    ASSERT_TRUE(std::filesystem::is_regular_file(bundledFiles / "map-zoom.txt"));
    const DeclaredZooms declared = bundledZooms();
    EXPECT_EQ(declared.problems, std::vector<std::string>{});
    const std::vector<std::string> catalogue = bundledCatalogue();
    for (const auto& [map, zoom] : declared.zoomOf) {
        EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), map), catalogue.end()) << map;
        EXPECT_EQ(declarableZooms.count(zoom), 1u) << map << " " << zoom;
    }
}

// The world maps carry every sovereign state and every capital but Palestine's and the Vatican's (a
// fifth of a pixel from Rome even at 8x), among them those that once gave way to their neighbours
// for room; each continent's maps carry every state and capital of it, and its political map the
// dependent territories a school atlas names there, whose seats are on no capitals map.
TEST(BundledCatalogue, WorldAndContinentMapsCarryEveryStateAndCapital)
{
    const ExpectedPoints maps[] = {
        {"Swiat_panstwa", 196, {"Czechy", "Wegry", "Izrael", "Belgia", "Malta", "Andora", "Luksemburg", "Barbados", "Watykan"}, {"Grenlandia", "Hongkong"}},
        {"Swiat_stolice", 194, {"Londyn", "Seul", "Amsterdam", "Praga", "Budapeszt", "Bruksela", "Valletta", "Male", "Rzym"}, {"Watykan"}},
        {"Europa", 46, {"Monako", "San_Marino", "Andora", "Vaduz", "Valletta", "Rzym"}, {}},
        {"Europa_panstwa", 47, {"Watykan", "San_Marino", "Monako", "Wlochy"}, {}},
        {"Europa_mikropanstwa", 10, {"Watykan", "Rzym", "San_Marino", "Monako", "Andora", "Vaduz", "Luksemburg"}, {}},
        {"Afryka_stolice", 54, {"Brazzaville", "Kinszasa"}, {}},
        {"Azja_stolice", 49, {"Bejrut", "Damaszek"}, {"Hongkong"}},
        {"Ameryka_Pn_stolice", 23, {"Bridgetown", "Castries", "Kingstown", "Basseterre", "Roseau", "Saint_Johns", "Saint_Georges"}, {"Nuuk", "San_Juan"}},
        {"Oceania_stolice", 14, {"Tarawa", "Yaren", "Funafuti"}, {}},
        {"Oceania_panstwa", 14, {"Nauru", "Tuvalu"}, {}},
        {"Azja_panstwa", 51, {"Hongkong", "Chiny"}, {}},
        {"Ameryka_Pn_panstwa", 25, {"Grenlandia", "Portoryko", "Barbados", "Saint_Lucia"}, {}},
        {"Ameryka_Sr_panstwa", 21, {"Portoryko"}, {}},
        {"Ameryka_Sr_stolice", 20, {}, {"San_Juan"}},
        {"Ameryka_Pd_panstwa", 13, {"Gujana_Francuska"}, {"Francja"}},
        {"Ameryka_Pd_stolice", 12, {}, {"Cayenne"}},
    };
    for (const ExpectedPoints& expected : maps)
        expectPoints(expected);
}

// The maps of the divisions' capitals carry a seat for every division, two where two cities share it,
// and none for a division governed from outside itself or whose seat's name cannot be typed.
TEST(BundledCatalogue, DivisionCapitalMapsCarryEverySeat)
{
    const ExpectedPoints maps[] = {
        {"Polska_stolice", 18, {"Warszawa", "Bydgoszcz", "Torun", "Gorzow_Wielkopolski", "Zielona_Gora"}, {}},
        {"Niemcy_stolice", 16, {"Berlin", "Poczdam", "Moguncja", "Wiesbaden", "Brema", "Hamburg"}, {}},
        {"Austria_stolice", 9, {"Wieden", "Eisenstadt", "Sankt_Polten"}, {}},
        {"Wlochy_stolice", 19, {"Rzym", "Trydent", "Aosta", "Wenecja"}, {"LAquila", "Aquila"}},
        {"Hiszpania_stolice", 18, {"Madryt", "Santa_Cruz_de_Tenerife", "Las_Palmas", "Pampeluna"}, {"Ceuta", "Melilla"}},
        {"Francja_stolice", 13, {"Paryz", "Ajaccio", "Orlean"}, {}},
        {"Ukraina_stolice", 26, {"Kijow", "Symferopol", "Sewastopol", "Kropywnycki", "Dniepr"}, {}},
        {"Holandia_stolice", 11, {"Haga", "Haarlem", "Lelystad"}, {"Amsterdam", "sHertogenbosch"}},
        {"Belgia_stolice", 11, {"Bruksela", "Leuven", "Wavre", "Arlon"}, {}},
        {"Slowacja_stolice", 8, {"Bratyslawa", "Banska_Bystrzyca", "Preszow"}, {}},
        {"Czechy_stolice", 13, {"Praga", "Iglawa"}, {}},
    };
    for (const ExpectedPoints& expected : maps)
        expectPoints(expected);
}

// A map of the divisions' capitals asks one seat for each division its division map asks (but those a
// pupil cannot type), the seat of government and not the largest city, and no capital of the country
// that is not a division's seat.
TEST(BundledCatalogue, DivisionCapitalMapsCarryTheSeatOfEveryDivision)
{
    const struct {
        std::string map;
        std::string divisionMap;
        std::size_t leftOut;
        std::vector<std::string> among;
        std::vector<std::string> notAmong;
    } maps[] = {
        {"USA_stolice", "USA_stany", 0, {"Saint_Paul", "Carson_City", "Juneau", "Honolulu", "Albany", "Sacramento"},
         {"Waszyngton", "Nowy_Jork", "Los_Angeles"}},
        {"Kanada_stolice", "Kanada_prowincje", 1, {"Toronto", "Quebec", "Victoria", "Iqaluit"}, {"Ottawa", "Vancouver"}},
        {"Meksyk_stolice", "Meksyk_stany", 0, {"Meksyk", "Tlaxcala", "Puebla", "Durango"}, {"Ciudad_Juarez"}},
        {"Brazylia_stolice", "Brazylia_stany", 0, {"Brasilia", "Sao_Paulo", "Palmas"}, {}},
        {"Argentyna_stolice", "Argentyna_prowincje", 0, {"Buenos_Aires", "La_Plata", "Corrientes", "Resistencia", "Ushuaia"},
         {}},
        {"Australia_stolice", "Australia_stany", 0, {"Canberra", "Sydney", "Hobart", "Darwin"}, {}},
        {"Kolumbia_stolice", "Kolumbia_departamenty", 1, {"Bogota", "Medellin", "Armenia", "Leticia"}, {"San_Andres"}},
        {"Peru_stolice", "Peru_regiony", 0, {"Lima", "Huacho", "Callao", "Cusco"}, {}},
        {"Wenezuela_stolice", "Wenezuela_stany", 0, {"Caracas", "La_Guaira", "Maracaibo"}, {}},
        {"Ekwador_stolice", "Ekwador_prowincje", 0, {"Quito", "Guayaquil"}, {"Puerto_Baquerizo_Moreno"}},
        {"Gwatemala_stolice", "Gwatemala_departamenty", 0, {"Gwatemala", "Quetzaltenango"}, {}},
        {"Urugwaj_stolice", "Urugwaj_departamenty", 0, {"Montevideo", "Salto"}, {}},
        {"Paragwaj_stolice", "Paragwaj_departamenty", 0, {"Asuncion", "Encarnacion"}, {}},
        {"Boliwia_stolice", "Boliwia_departamenty", 0, {"Sucre", "La_Paz", "Santa_Cruz_de_la_Sierra"}, {}},
    };
    for (const auto& expected : maps) {
        const MapPoints points = bundledPoints(expected.map);
        EXPECT_EQ(points.names.size() + expected.leftOut, bundledPoints(expected.divisionMap).names.size())
            << expected.map;
        expectNamesOn(expected.map, points, expected.among, expected.notAmong);
    }
}

TEST(BundledCatalogue, EveryNameEndsBeforeItsRowsEditIcon)
{
    sf::Texture icon;
    ASSERT_TRUE(icon.create(25, 25));
    const std::vector<std::string> catalogue = bundledCatalogue();
    const ChooserRows page =
        makeChooserRows(catalogue, chooserLines(catalogue, std::nullopt),
                        mapLabelColours(buildMapPalette(), catalogue.size()), programFont(), icon, icon, 1000);
    ASSERT_EQ(page.rows.size(), catalogue.size());
    for (const ChooserRow& row : page.rows)
        EXPECT_LT(row.labelBounds.left + row.labelBounds.width, row.editBounds.left) << row.name;
}

// The group file lists the catalogue's maps, each once, so no bundled map lands among a user's own; every
// heading and every row of the grouped page fits the menu's width.
TEST(BundledCatalogue, EveryMapHasOneGroupAndEveryHeadingFits)
{
    std::ifstream in(bundledFiles / "map-groups.txt");
    const std::optional<std::vector<MapGroupEntry>> groups = parseMapGroups(in);
    ASSERT_TRUE(groups.has_value()) << "map-groups.txt is missing or broken";
    const std::vector<std::string> catalogue = bundledCatalogue();
    std::vector<std::string> grouped;
    for (const MapGroupEntry& entry : *groups)
        grouped.push_back(entry.map);
    EXPECT_EQ(std::set<std::string>(grouped.begin(), grouped.end()),
              std::set<std::string>(catalogue.begin(), catalogue.end()));
    EXPECT_EQ(grouped.size(), catalogue.size());

    sf::Texture icon;
    ASSERT_TRUE(icon.create(25, 25));
    const std::vector<ChooserLine> lines = chooserLines(catalogue, groups);
    const ChooserRows page = makeChooserRows(catalogue, lines, mapLabelColours(buildMapPalette(), catalogue.size()),
                                             programFont(), icon, icon, 1000);
    const auto ownMap = [](const ChooserLine& line) { return line.group == ownMapsGroup; };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), ownMap), 0);
    for (const ChooserHeading& heading : page.headings) {
        const sf::FloatRect bounds = chooserHeadingText(heading, programFont()).getGlobalBounds();
        EXPECT_LT(bounds.left + bounds.width, static_cast<float>(menuDesignSize.x) - 20.f) << heading.text;
    }
    for (const ChooserRow& row : page.rows)
        EXPECT_LT(row.labelBounds.left + row.labelBounds.width, row.editBounds.left) << row.name;
}

class BundledMap : public ::testing::TestWithParam<std::string> {};

TEST_P(BundledMap, HasItsPointsFileAndImage)
{
    EXPECT_TRUE(std::filesystem::is_regular_file(pointsFileOf(GetParam())));
    EXPECT_TRUE(std::filesystem::is_regular_file(imageOf(GetParam())));
}

// A map changed without tools/maps/record-versions.js would not replace users' unedited older copies.
TEST_P(BundledMap, IsListedAmongTheShippedVersions)
{
    const MapVersionsReading list = readMapVersions(bundledFiles);
    ASSERT_EQ(list.problem, "");
    const auto whole = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_TRUE(list.versions.shipped(GetParam(), MapFileKind::Points, whole(pointsFileOf(GetParam()))));
    EXPECT_TRUE(list.versions.shipped(GetParam(), MapFileKind::Image, whole(imageOf(GetParam()))));
}

TEST_P(BundledMap, EveryLineIsATypableNameAndTwoCoordinates)
{
    static const std::regex pointLine("[A-Za-z_-]+ [0-9]+ [0-9]+");
    const std::vector<std::string> lines = linesOf(pointsFileOf(GetParam()));
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_match(line, pointLine)) << "line: " << line;
}

TEST_P(BundledMap, NamesAreUnique)
{
    const MapPoints points = bundledPoints(GetParam());
    std::set<std::string> seen;
    for (const std::string& name : points.names)
        EXPECT_TRUE(seen.insert(name).second) << name << " appears twice";
}

TEST_P(BundledMap, ImageIsAnEightBitPngOfAllowedSize)
{
    EXPECT_EQ(pngBitDepth(imageOf(GetParam())), 8);
    const sf::Vector2u size = bundledImageSize(GetParam());
    EXPECT_LE(size.x, maxWidth);
    EXPECT_LE(size.y, maxHeight);
    EXPECT_GE(std::max(size.x, size.y), minLongSide);
}

TEST_P(BundledMap, PointsLieInsideTheImageAwayFromItsEdges)
{
    const sf::Vector2u size = bundledImageSize(GetParam());
    ASSERT_GT(size.x, 0u);
    const MapPoints points = bundledPoints(GetParam());
    const int lastX = static_cast<int>(size.x) - 1 - edgeMargin;
    const int lastY = static_cast<int>(size.y) - 1 - edgeMargin;
    for (std::size_t i = 0; i < points.names.size(); ++i) {
        EXPECT_TRUE(points.xs[i] >= edgeMargin && points.xs[i] <= lastX) << pointLabel(points, i);
        EXPECT_TRUE(points.ys[i] >= edgeMargin && points.ys[i] <= lastY) << pointLabel(points, i);
    }
}

// 20 pixels of the screen at the deepest zoom the map declares.
TEST_P(BundledMap, PointsAreFarEnoughApartToClickAtTheirZoom)
{
    const MapPoints points = bundledPoints(GetParam());
    const double minDistance = minPointDistance / zoomOf(GetParam());
    for (std::size_t i = 0; i < points.names.size(); ++i)
        for (std::size_t j = i + 1; j < points.names.size(); ++j) {
            const double distance = std::hypot(points.xs[i] - points.xs[j], points.ys[i] - points.ys[j]);
            EXPECT_GE(distance, minDistance) << pointLabel(points, i) << " and " << pointLabel(points, j);
        }
}

// The map copied into a scratch library, made current in its settings, and read as a quiz run reads it.
class BundledMapInProgram : public TempLibrary, public ::testing::WithParamInterface<std::string> {};

TEST_P(BundledMapInProgram, LoadsThroughTheLibraryReader)
{
    const std::vector<std::string> catalogue = bundledCatalogue();
    const auto index = std::find(catalogue.begin(), catalogue.end(), GetParam()) - catalogue.begin();
    std::filesystem::copy_file(bundledFiles / "mapnames.txt", data.path(catalogueFilePath));
    std::filesystem::copy_file(pointsFileOf(GetParam()), data.path(pointsFilePath(GetParam())));
    std::filesystem::copy_file(imageOf(GetParam()), data.path(mapImagePath(GetParam())));
    writeFile("Files/Settings.txt", "1 0 0 " + std::to_string(index) + " 0 0 400 1000\n");

    ::testing::internal::CaptureStdout();
    const std::optional<LibraryForRun> library = readLibraryForRun(data);
    const sf::Image image = mapImageOrPlaceholder(decodeMapImage(data, GetParam()), GetParam(), sf::Texture::getMaximumSize());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    ASSERT_TRUE(library);
    EXPECT_EQ(library->currentMap, GetParam());
    EXPECT_EQ(library->points.names.size(), linesOf(pointsFileOf(GetParam())).size());
    EXPECT_EQ(library->points.skippedPoints, 0);
    EXPECT_EQ(library->points.leftoverTokens, 0);
    EXPECT_EQ(image.getSize(), bundledImageSize(GetParam()));
}

// The physical maps: each point on the feature it names, as the picture shows it.
sf::Image bundledImage(const std::string& map)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(imageOf(map).string())) << map;
    return image;
}

const sf::Color physicalSea(0xb4, 0xda, 0xf2);
const sf::Color physicalLand(0xe8, 0xe3, 0xcc);
const sf::Color ice(0xf6, 0xf8, 0xf8);

// Within the few levels that smoothing leaves where neighbouring countries meet.
bool isNear(sf::Color pixel, sf::Color colour)
{
    const auto near = [](sf::Uint8 a, sf::Uint8 b) { return std::abs(a - b) <= 3; };
    return near(pixel.r, colour.r) && near(pixel.g, colour.g) && near(pixel.b, colour.b);
}

// River ink, thinned over the land by smoothing: a blue darker than the sea's.
bool isRiverInk(sf::Color pixel) { return pixel.r <= 150 && pixel.b >= pixel.r + 40; }

bool isOpenSea(const sf::Image& image, int x, int y, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius &&
                image.getPixel(static_cast<unsigned>(x + dx), static_cast<unsigned>(y + dy)) != physicalSea)
                return false;
    return true;
}

TEST(BundledPhysicalMaps, EveryRiverPointLiesOnADrawnRiver)
{
    for (const std::string map : {"Polska_rzeki", "Europa_rzeki", "Swiat_rzeki", "Afryka_rzeki", "Azja_rzeki", "Ameryka_Pd_rzeki",
                                     "Ameryka_Pn_rzeki"}) {
        const sf::Image image = bundledImage(map);
        const MapPoints points = bundledPoints(map);
        EXPECT_FALSE(points.names.empty()) << map;
        for (std::size_t i = 0; i < points.names.size(); ++i) {
            const sf::Color pixel = image.getPixel(static_cast<unsigned>(points.xs[i]), static_cast<unsigned>(points.ys[i]));
            EXPECT_TRUE(isRiverInk(pixel)) << map << ": " << pointLabel(points, i);
        }
    }
}

TEST(BundledPhysicalMaps, EveryLakePointLiesOnWater)
{
    struct Case {
        std::string map;
        std::size_t lakes;
    };
    for (const Case& expected : {Case{"Polska_jeziora", 9}, Case{"Europa_jeziora", 10}, Case{"Swiat_jeziora", 9}}) {
        const sf::Image image = bundledImage(expected.map);
        const MapPoints points = bundledPoints(expected.map);
        EXPECT_EQ(points.names.size(), expected.lakes) << expected.map;
        for (std::size_t i = 0; i < points.names.size(); ++i)
            EXPECT_EQ(image.getPixel(static_cast<unsigned>(points.xs[i]), static_cast<unsigned>(points.ys[i])), physicalSea)
                << expected.map << ": " << pointLabel(points, i);
    }
}

// The generator keeps 6 pixels of sea around a water point; the coast's smoothing may take one.
constexpr int openSeaRadius = 5;

// A water point is one on the sea's colour: it must have open sea around it, and every other point
// (a continent's) lies on land.
TEST(BundledPhysicalMaps, WaterPointsLieOnOpenSeaAndTheOthersOnLand)
{
    struct Case {
        std::string map;
        std::size_t waters;
        std::size_t points;
    };
    for (const Case& expected : {Case{"Swiat_oceany", 5, 12}, Case{"Europa_morza", 25, 25}, Case{"Swiat_morza", 30, 30}}) {
        const sf::Image image = bundledImage(expected.map);
        const MapPoints points = bundledPoints(expected.map);
        std::size_t waters = 0;
        for (std::size_t i = 0; i < points.names.size(); ++i) {
            const sf::Color pixel = image.getPixel(static_cast<unsigned>(points.xs[i]), static_cast<unsigned>(points.ys[i]));
            if (pixel == physicalSea) {
                ++waters;
                EXPECT_TRUE(isOpenSea(image, points.xs[i], points.ys[i], openSeaRadius)) << expected.map << ": " << pointLabel(points, i);
            } else {
                EXPECT_TRUE(isNear(pixel, physicalLand) || isNear(pixel, ice)) << expected.map << ": " << pointLabel(points, i);
            }
        }
        EXPECT_EQ(waters, expected.waters) << expected.map;
        EXPECT_EQ(points.names.size(), expected.points) << expected.map;
    }
}

// A lake narrower than a dozen pixels (Tanganika on Africa's map) has no more water than this around
// its most open pixel.
constexpr int offTheShoreRadius = 1;

// The maps of land features (peaks, ranges, regions, parks, deserts, islands, peninsulas), some with
// waters, lakes or rivers beside them: a point on the sea's colour is a water's or a lake's, off the
// shore, one in river ink a river's, and every other lies on land, plain or shaded.
TEST(BundledPhysicalMaps, LandFeaturePointsLieOnLand)
{
    struct Case {
        std::string map;
        std::size_t land;
        std::size_t waters;
        std::size_t rivers;
    };
    for (const Case& expected :
         {Case{"Polska_gory", 18, 0, 0}, Case{"Polska_parki", 23, 0, 0}, Case{"Polska_regiony_hist", 14, 0, 0},
          Case{"Polska_krainy", 22, 0, 0}, Case{"Polska_wybrzeze", 5, 6, 0}, Case{"Europa_gory", 27, 0, 0},
          Case{"Europa_wyspy_polwyspy", 24, 0, 0}, Case{"Swiat_gory", 20, 0, 0}, Case{"Swiat_pustynie", 17, 0, 0},
          Case{"Swiat_wyspy", 23, 0, 0}, Case{"Swiat_polwyspy", 19, 0, 0}, Case{"Afryka_fizyczna", 12, 3, 9},
          Case{"Azja_fizyczna", 19, 2, 12}, Case{"Ameryka_Pn_fizyczna", 12, 3, 9}, Case{"Ameryka_Pd_fizyczna", 8, 1, 7},
          Case{"Australia_fizyczna", 8, 2, 2}, Case{"Europa_fizyczna", 19, 0, 22}, Case{"Azja_wyspy_polwyspy", 22, 0, 0},
          Case{"Europa_krainy", 18, 0, 0}, Case{"Azja_gory", 15, 0, 0}, Case{"Afryka_gory", 7, 0, 0}, Case{"Ameryka_Pn_gory", 12, 0, 0},
          Case{"Ameryka_Pd_gory", 7, 0, 0}, Case{"Ameryka_Pn_wyspy", 10, 0, 0},
          Case{"Afryka_wyspy_polwyspy", 10, 0, 0}, Case{"Ameryka_Pd_wyspy", 5, 0, 0}}) {
        const sf::Image image = bundledImage(expected.map);
        const MapPoints points = bundledPoints(expected.map);
        std::size_t land = 0;
        std::size_t waters = 0;
        std::size_t rivers = 0;
        for (std::size_t i = 0; i < points.names.size(); ++i) {
            const sf::Color pixel = image.getPixel(static_cast<unsigned>(points.xs[i]), static_cast<unsigned>(points.ys[i]));
            if (pixel == physicalSea) {
                ++waters;
                EXPECT_TRUE(isOpenSea(image, points.xs[i], points.ys[i], offTheShoreRadius)) << expected.map << ": " << pointLabel(points, i);
            } else if (isRiverInk(pixel)) {
                ++rivers;
            } else {
                ++land;
                // The land's colours, plain or shaded by height, are never the blue of water.
                EXPECT_LT(pixel.b, pixel.r + 40) << expected.map << ": " << pointLabel(points, i);
            }
        }
        EXPECT_EQ(land, expected.land) << expected.map;
        EXPECT_EQ(waters, expected.waters) << expected.map;
        EXPECT_EQ(rivers, expected.rivers) << expected.map;
    }
}

// A strait's point lies on its water, which a narrow strait's smoothing may tint towards the land's
// colour but never past halfway: more blue than the land's warm colour.
TEST(BundledPhysicalMaps, StraitPointsLieOnWater)
{
    const sf::Image image = bundledImage("Europa_ciesniny");
    const MapPoints points = bundledPoints("Europa_ciesniny");
    EXPECT_EQ(points.names.size(), 10u);
    for (std::size_t i = 0; i < points.names.size(); ++i) {
        const sf::Color pixel = image.getPixel(static_cast<unsigned>(points.xs[i]), static_cast<unsigned>(points.ys[i]));
        EXPECT_GE(pixel.b, pixel.r + 30) << pointLabel(points, i);
    }
}

// Test names allow letters and digits only; a map name that had other characters keeps its index so
// that two such names cannot collide.
std::string mapTestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    std::copy_if(info.param.begin(), info.param.end(), std::back_inserter(name),
                 [](unsigned char c) { return std::isalnum(c) != 0; });
    return name.size() == info.param.size() ? name : name + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Files, BundledMap, ::testing::ValuesIn(bundledCatalogue()), mapTestName);
INSTANTIATE_TEST_SUITE_P(Files, BundledMapInProgram, ::testing::ValuesIn(bundledCatalogue()), mapTestName);

}  // namespace
