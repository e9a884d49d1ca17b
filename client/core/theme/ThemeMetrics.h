#pragma once

#include <QString>

namespace lumivra {

// The interface's corner radii, in px, named by what wears them. Screens use
// these names (in style sheets through cssPx), never numbers of their own.
namespace theme_radius {
inline constexpr int checkBox = 5;    // a check box's square
inline constexpr int field = 8;       // text fields, small flat buttons
inline constexpr int button = 10;     // main buttons, segmented choices, larger text boxes
inline constexpr int innerBox = 10;   // a tinted or framed box inside a card
inline constexpr int box = 12;        // message bar, video, rows and icon squares inside a card
inline constexpr int card = 14;       // the cards of a list, chips
inline constexpr int pill = 16;       // rounded buttons, chat bubbles, the current tab
inline constexpr int dialog = 16;     // dialogs and framed sections
inline constexpr int actionTile = 18; // the portals' action tiles
inline constexpr int panel = 20;      // large cards, the home tiles, a bottom sheet's top
inline constexpr int navBar = 24;     // the floating navigation bar
inline constexpr int hero = 32;       // the daily tip card

// A circle, or a bar with round ends, `height` px high.
constexpr int roundEnds(int height) { return height / 2; }
} // namespace theme_radius

// The spacing scale, in px, smallest first: gaps between neighbours
// (setSpacing) and margins (setContentsMargins). 0 stays 0: it means none.
namespace theme_space {
inline constexpr int lines = 2;       // stacked lines of text: a title and its subtitle
inline constexpr int linesLoose = 3;  // the same in the home screen's feature cards
inline constexpr int tight = 4;       // a label and its field
inline constexpr int small = 6;
inline constexpr int gap = 8;         // neighbours in a row
inline constexpr int list = 10;       // the cards of a list
inline constexpr int block = 12;      // the blocks of a column
inline constexpr int beside = 14;     // an icon and the texts beside it
inline constexpr int inset = 16;      // inside a card or row; between form fields
inline constexpr int insetWide = 18;
inline constexpr int section = 20;    // groups of settings; inside a large card
inline constexpr int dialogTop = 22;
inline constexpr int page = 24;       // a page's or a dialog's edge
inline constexpr int wide = 28;       // columns of a wide grid
inline constexpr int top = 32;
} // namespace theme_space

// "20px", for style sheets.
inline QString cssPx(int px) { return QString::number(px) + QStringLiteral("px"); }

} // namespace lumivra
