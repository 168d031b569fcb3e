#pragma once
// The menu arrays of a menu program and the loading of its menu table. A program describes
// its bar and pull-downs as built-in data: the bar text, the title hot-letter offsets (set
// in code) and a menu table of text records, one per line, comma-separated:
//
//   15,22                        header: item count (0 = a title without a pull-down), box width
//   "Inches - Millimeters",1,1,0 item: text ("~" = separator), hot position, enabled, mark
//
// For each menu, in bar order, one header record is followed by exactly as many item
// records as it announces. Every array starts at index 0, which is never used.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

inline constexpr int kMaxMenus = 10;
inline constexpr int kMaxMenuItems = 15;
inline constexpr int kMaxHotPositions = 20;  // itemHot has room for 20 items per menu

// Character 255 shows as a blank but joins two words of the bar into one title.
inline constexpr char kTitleJoiner = '\xFF';
// An item text that begins with it is a separator line.
inline constexpr char kSeparatorMark = '~';

// Item mark states: 0 none; 1 / -1 a check item (1 = marked); 2 / -2 one item of a
// one-of-many group (2 = marked). A mark above 0 shows as a bullet.
inline constexpr int kCheckMarked = 1;
inline constexpr int kGroupMarked = 2;

struct MenuArrays {
  std::string barText;
  std::array<std::int16_t, kMaxMenus + 1> titleHot{};
  std::array<std::int16_t, kMaxMenus + 1> itemCount{};
  std::array<std::int16_t, kMaxMenus + 1> boxWidth{};
  std::array<std::array<std::string, kMaxMenuItems + 1>, kMaxMenus + 1> itemText{};
  std::array<std::array<std::int16_t, kMaxHotPositions + 1>, kMaxMenus + 1> itemHot{};
  std::array<std::array<std::int16_t, kMaxMenuItems + 1>, kMaxMenus + 1> itemEnabled{};
  std::array<std::array<std::int16_t, kMaxMenuItems + 1>, kMaxMenus + 1> itemMark{};
};

// A title hot-letter offset that differs from 1.
struct TitleHotOffset {
  int menu;
  int position;
};

// What a program declares: its bar, its title hot-letter offsets other than 1, its menu
// table text and how many menus that table holds (the number of titles of the bar). A
// program whose bar ends with the shared "Exit" menu names kExitMenuTable as lastMenuTable:
// its records are read after menuTable, and menuCount counts it.
struct MenuDefinition {
  std::string_view barText;
  std::span<const TitleHotOffset> titleHotOffsets;
  std::string_view menuTable;
  int menuCount;
  std::string_view lastMenuTable = {};
};

// The "Exit" menu of the programs that vq910 starts, and its two items (2 is a separator).
inline constexpr std::string_view kExitMenuTable = R"(
3,14
"Exit To DOS",9,1,0
"~",0,0,0
"Exit To Main",9,1,0
)";
inline constexpr int kExitToDos = 1;
inline constexpr int kExitToMain = 3;

// Fresh arrays loaded in the order of the start-up: every titleHot set to 1, then the
// offsets that differ; the table read record by record; the bar text last. A table that
// does not hold the records it announces is a defect of the program and throws
// std::logic_error naming the record.
MenuArrays loadMenus(const MenuDefinition& definition);

}  // namespace toolkit
