#pragma once

#include <tuple>

#include "interface/Icons.h"

// The look that all menus share: midnight-blue windows in gold frames, and sweet-like buttons. The game writes in
// white, so whatever lies under a label is dark.
namespace quorravel::art::kit {

using icon::Icon;
using icon::place;

inline constexpr Color rowColor = rgb(0x434c8f);
inline constexpr Color summonColors[] = {pal::sky, pal::pink, pal::green, pal::gold};

// A framed window that fills the canvas.
void window(Canvas& c, Color color = pal::navy);
// The same, with its title on a ribbon at the top.
void window(Canvas& c, const Words& title, Color ribbonColor = pal::red);
void ribbon(Canvas& c, double x, double y, double width, Color color);
// A sunken area for values and illustrations.
void well(Canvas& c, double x, double y, double width, double height);
// A small raised plate that fills the canvas.
void plate(Canvas& c, Color color = rowColor);
// An icon on a coloured square, with a smaller one in the corner if given.
void tile(Canvas& c, const Bounds& bounds, const Icon& icon, Color color, const Icon& badge = {});
// A fan of light behind something splendid.
void rays(Canvas& c, double x, double y, double radius, Color color, double degrees = 0);
void sparkles(Canvas& c, const Bounds& area, int count, int seed = 1);
// A dotted flight path.
void trail(Canvas& c, const Points& corners, Color color = pal::yellow);
// Gold lettering for headlines.
void headline(Canvas& c, const Words& words, double x, double y, double size, double maxWidth, Color color = pal::gold);
// A few centred lines of explanation.
void prose(Canvas& c, const Words& words, double y, double size = 24);
// An icon reduced to a dark shape: something not yet found.
Icon silhouette(const Icon& icon);

enum class Look { Normal, Pressed, Locked };

struct Face {
    Color color;
    Words words;
    Icon icon;
    bool stacked = false;  // The icon above the words instead of beside them.
};

void button(Canvas& c, const Bounds& bounds, const Face& face, Look look);
void button(Canvas& c, const Face& face, Look look);
// Adds "UI/btn_NAME_off.png" and "..._on.png", and "..._lock.png" for a button that can be locked.
void addButton(Catalogue& art, const char* name, int width, int height, const Face& face, bool lockable = false);
// Adds a tile for the two-column lists, with the margin that keeps it off its row's lower edge.
void addListIcon(Catalogue& art, const std::string& name, const Icon& icon, Color color, const Icon& badge = {});
// Adds a picture that is just the icon.
void addIcon(Catalogue& art, Sheet sheet, const std::string& name, int side, const Icon& icon);

}  // namespace quorravel::art::kit
