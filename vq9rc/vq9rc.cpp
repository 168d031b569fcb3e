/*
 * Runs the converter from its start to its exit. programMain sets up the console and the menus and
 * enters mainLoop, which waits for the bar, lets the menu engine write the chosen menu and item
 * into its two variables and passes them to dispatch. That opens the chart, leaves the program or
 * runs a calculator found in a table. The session lives in mainLoop, so the chart's chosen
 * character outlasts each visit.
 */
#include "vq9rc/vq9rc.h"

#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "vq9rc/calculators.h"
#include "vq9rc/character_chart.h"
#include "vq9rc/menu_table.h"

namespace vq9rc {
namespace {

// The loop has no way out of its own; the program ends inside the calls it makes, such as those
// for the "Exit" menu.
[[noreturn]] void mainLoop(console::Console& con, toolkit::MenuArrays& menus,
                           const toolkit::PulldownArgs& args) {
  Session session;
  // One variable is both the menu the engine starts on and the one it chose, so each
  // opening starts at the bar used last.
  int menuNumber = kBasesMenu;
  for (;;) {
    toolkit::idleUntilActivated(con);
    int itemNumber = 0;  // no confirmation flash
    toolkit::runMenuEngine(con.machine(), menus, args, menuNumber, itemNumber);
    toolkit::MOUSEON(con.machine());
    dispatch(con, session, menuNumber, itemNumber);
    toolkit::redrawBar(con, menus.barText);
  }
}

// The calculator behind each item of "Bases", "Roman" and "Floats".
struct CalculatorItem {
  int menu;
  int item;
  // A plain function pointer, which lambdas without captures convert to, so the table can be
  // constexpr. It is called at each opening, which gives every visit a new calculator.
  Calculator (*make)();
};
constexpr CalculatorItem kCalculators[] = {
    {kBasesMenu, kDecimal, [] { return baseCalculator(10); }},
    {kBasesMenu, kHexadecimal, [] { return baseCalculator(16); }},
    {kBasesMenu, kOctal, [] { return baseCalculator(8); }},
    {kBasesMenu, kBinary, [] { return baseCalculator(2); }},
    {kBasesMenu, kAnyBase, anyBaseCalculator},
    {kRomanMenu, kArabicToRoman, arabicToRomanCalculator},
    {kRomanMenu, kRomanToArabic, romanToArabicCalculator},
    {kFloatsMenu, kSingleToBits, [] { return decimalToBitsCalculator(Precision::Single); }},
    {kFloatsMenu, kDoubleToBits, [] { return decimalToBitsCalculator(Precision::Double); }},
    {kFloatsMenu, kBitsToSingle, [] { return bitsToFloatCalculator(Precision::Single); }},
    {kFloatsMenu, kBitsToDouble, [] { return bitsToFloatCalculator(Precision::Double); }},
};

}  // namespace

void dispatch(console::Console& con, Session& session, int menu, int item) {
  platform::Machine& machine = con.machine();
  if (menu == kCharactersMenu) {  // a title without items: whatever the engine returned
    characterChart(con, session.chosenCharacter);
    return;
  }
  if (menu == kExitMenu) {
    if (item == toolkit::kExitToDos) toolkit::endToDos(con);
    // The path starts at the colon, without a drive letter; the hand-over itself comes out as
    // C:\vqhome\vq910.
    if (item == toolkit::kExitToMain) toolkit::RUNPROGRAM(con, ":\\vqhome\\vq910");
    return;
  }
  // A pair that is not in the table, such as the separator of "Bases", matches nothing and returns
  // to the loop. Each pair stands there once, so going on after a match runs no second calculator.
  for (const CalculatorItem& calculator : kCalculators) {
    if (calculator.menu != menu || calculator.item != item) continue;
    // The mouse is off only while a calculator runs. The chart returned earlier, with the mouse
    // still on, as it takes clicks.
    toolkit::MOUSEOFF(machine);
    runCalculator(con, calculator.make());
    toolkit::MOUSEON(machine);
  }
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  toolkit::MenuProgram program = toolkit::startMenuProgram(con, commandTail, menuDefinition());
  mainLoop(con, program.menus, program.args);
}

}  // namespace vq9rc
