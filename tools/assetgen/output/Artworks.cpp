/*
 * Packs pictures into texture sheets, each a PNG with a property list of its frames, and writes
 * loose pictures as files of their own. The layouts are planned from the picture sizes first; then
 * the pictures are drawn in parallel, and only when that is done are the sheets put together from
 * the drawn frames. Tile ids are indices into the picture list, so that list must keep its order
 * throughout.
 */
#include "output/Output.h"
#include "output/Packer.h"

#include <filesystem>
#include <optional>

namespace quorravel::art {
namespace {

constexpr int maxSheetSide = 2048;
constexpr int margin = 2;  // Repeated edge pixels, so that filtering never picks up a neighbour.

// The sheets that the game loads for one group. Several of a kind are numbered from 0.
struct Group {
    Sheet sheet;
    const char* name;
    std::size_t commonSheets = 1;
    // These come on top of the common ones: UI has one common sheet named UI, and UI-0 and UI-1
    // for each language.
    std::size_t sheetsPerLanguage = 0;
};

// A kind missing here, other than File, would be drawn but never put on a sheet.
constexpr Group groups[] = {
    {Sheet::Achievement, "Achievement"},
    {Sheet::BossCutIn, "BossCutIn", 1, 1},
    {Sheet::Character, "Character"},
    {Sheet::Item, "Item"},
    {Sheet::Map, "Map"},
    {Sheet::Monster, "Monster", 3},
    {Sheet::Pause, "Pause"},
    {Sheet::Skills, "Skills"},
    {Sheet::Stage, "Stage"},
    {Sheet::StageObject, "StageObject"},
    {Sheet::Story, "Story", 2},
    {Sheet::Trade, "Trade"},
    {Sheet::Tutorial, "Tutorial"},
    {Sheet::UI, "UI", 1, 2},
    {Sheet::Weapon, "Weapon"},
    {Sheet::WeaponList, "WeaponList"},
    {Sheet::DailyBonus, "DailyBonus", 1, 1},
};

struct PlannedSheet {
    std::string folder;
    std::string name;
    Page page;
};

// Lays out a group's common sheets, or those of one language.
void plan(const std::vector<Picture>& pictures, const Group& group, std::optional<Language> language,
          std::vector<PlannedSheet>& sheets) {
    std::vector<Tile> tiles;
    for (std::size_t id = 0; id < pictures.size(); ++id) {
        const Picture& picture = pictures[id];
        // Pictures with words go only to their own language's sheets and the rest only to the
        // common ones, as an empty language never equals a picture's.
        if (picture.sheet == group.sheet && (picture.worded ? picture.language == language : !language)) {
            // A picture of 100 by 50 takes up 104 by 54, and its frame starts 2 pixels in from the
            // tile's corner.
            tiles.push_back({id, picture.width + 2 * margin, picture.height + 2 * margin});
        }
    }
    std::vector<Page> pages = pack(tiles, maxSheetSide);
    const std::size_t count = language ? group.sheetsPerLanguage : group.commonSheets;
    if (pages.size() > count) {
        throw std::runtime_error(named("the %s sheets are full: no room for %zu pictures, such as %s", group.name,
                                       pages[count].tiles.size(), pictures[pages[count].tiles[0].id].name.c_str()));
    }
    // Fills up with empty pages, so that the planned number of sheets is written even if the
    // pictures need fewer.
    pages.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        sheets.push_back({named("Plist/%s/", language ? code(*language) : "Common"),
                          count > 1 ? named("%s-%zu", group.name, index) : group.name, pages[index]});
    }
}

std::string propertyList(const PlannedSheet& sheet, const std::vector<Picture>& pictures) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>frames</key>\n  <dict>\n";
    for (const Tile& tile : sheet.page.tiles) {
        const Picture& picture = pictures[tile.id];
        xml += named("    <key>%s</key>\n    <dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string></dict>\n",
                     picture.name.c_str(), tile.x + margin, tile.y + margin, picture.width, picture.height);
    }
    return xml + "  </dict>\n  <key>metadata</key>\n  <dict><key>textureFileName</key><string>" + sheet.name +
           ".png</string></dict>\n</dict>\n</plist>\n";
}

}  // namespace

void writeArtworks(const std::vector<Picture>& pictures, const std::string& folder) {
    std::vector<PlannedSheet> sheets;
    for (const Group& group : groups) {
        plan(pictures, group, std::nullopt, sheets);
        for (Language language : languages) {
            plan(pictures, group, language, sheets);
        }
    }

    // Comes after planning, so that a full sheet throws before the old output is deleted.
    std::filesystem::remove_all(folder);
    // Each job writes just its own element, so no lock is needed. Loose pictures leave theirs
    // empty, and no tile refers to them because File is not among the groups.
    std::vector<std::optional<Canvas>> frames(pictures.size());
    inParallel(pictures.size(), [&](std::size_t id) {
        const Picture& picture = pictures[id];
        if (picture.sheet == Sheet::File) {
            const auto file = std::filesystem::path(folder) / picture.name;
            std::filesystem::create_directories(file.parent_path());
            picture.draw().writePng(file);
        } else {
            frames[id] = picture.draw();
        }
    });
    inParallel(sheets.size(), [&](std::size_t index) {
        const PlannedSheet& sheet = sheets[index];
        Canvas texture(sheet.page.width, sheet.page.height);
        for (const Tile& tile : sheet.page.tiles) {
            texture.drawExtruded(*frames[tile.id], tile.x + margin, tile.y + margin, margin);
        }
        const std::string stem = folder + '/' + sheet.folder + sheet.name;
        // Goes first because writeFile() creates the folder that the PNG is then saved in.
        writeFile(stem + ".plist", propertyList(sheet, pictures));
        texture.writePng(stem + ".png");
    });
}

}  // namespace quorravel::art
