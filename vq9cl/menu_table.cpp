#include "vq9cl/menu_table.h"

namespace vq9cl {
namespace {

constexpr std::string_view kBarText =
    "  English-Metric   Metric-English   Time   Date   Numeric                  Exit ";

// "Numeric" opens from its "u".
constexpr toolkit::TitleHotOffset kTitleHotOffsets[] = {{kNumericMenu, 2}};

constexpr std::string_view kMenuTable = R"(
15,22
"Inches - Millimeters",1,1,0
"Inches - Meters",2,1,0
"Feet - Meters",1,1,0
"Miles - Kilometers",1,1,0
"~",0,0,0
"TSP - Milliliters",1,1,0
"TBS - Milliliters",2,1,0
"Pints - Liters",1,1,0
"Quarts - Liters",1,1,0
"Gallons - Liters",1,1,0
"~",0,0,0
"Ounces - Grams",1,1,0
"Pounds - Kilograms",3,1,0
"~",0,0,0
"Fahrenheit - Celsius",2,1,0
15,22
"Millimeters - Inches",15,1,0
"Meters - Inches",11,1,0
"Meters - Feet",10,1,0
"Kilometers - Miles",14,1,0
"~",0,0,0
"Milliliters - TSP",15,1,0
"Milliliters - TBS",16,1,0
"Liters - Pints",10,1,0
"Liters - Quarts",10,1,0
"Liters - Gallons",10,1,0
"~",0,0,0
"Grams - Ounces",9,1,0
"Kilograms - Pounds",15,1,0
"~",0,0,0
"Celsius - Fahrenheit",12,1,0
5,20
"Elapsed Time",1,1,0
"~",0,0,0
"Sec. Past Midnight",1,1,0
"~",0,0,0
"World Clock",1,1,0
10,22
"Julian Calculator",1,1,0
"Day Of Week",8,1,0
"~",0,0,0
"Calendar",1,1,0
"~",0,0,0
"Day Of Year",8,1,0
"Days In Month",9,1,0
"~",0,0,0
"Start Of Month",2,1,0
"Leap Year Calculator",1,1,0
0,0
)";

constexpr toolkit::MenuDefinition kDefinition{kBarText, kTitleHotOffsets, kMenuTable, 6,
                                              toolkit::kExitMenuTable};

}  // namespace

const toolkit::MenuDefinition& menuDefinition() {
  return kDefinition;
}

}  // namespace vq9cl
