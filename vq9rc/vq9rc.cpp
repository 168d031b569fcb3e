#include "vq9rc/vq9rc.h"

#include "toolkit/mouse_pointer.h"
#include "toolkit/program_frame.h"
#include "vq9rc/calculators.h"
#include "vq9rc/character_chart.h"
#include "vq9rc/menu_table.h"

namespace vq9rc {
namespace {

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

// The calculator of an item of "Bases", "Roman" or "Floats", if the item has one.
std::optional<Calculator> calculatorOf(int menu, int item) {
  switch (menu * 10 + item) {
    case kBasesMenu * 10 + kDecimal:
      return baseCalculator(10);
    case kBasesMenu * 10 + kHexadecimal:
      return baseCalculator(16);
    case kBasesMenu * 10 + kOctal:
      return baseCalculator(8);
    case kBasesMenu * 10 + kBinary:
      return baseCalculator(2);
    case kBasesMenu * 10 + kAnyBase:
      return anyBaseCalculator();
    case kRomanMenu * 10 + kArabicToRoman:
      return arabicToRomanCalculator();
    case kRomanMenu * 10 + kRomanToArabic:
      return romanToArabicCalculator();
    case kFloatsMenu * 10 + kSingleToBits:
      return decimalToBitsCalculator(Precision::Single);
    case kFloatsMenu * 10 + kDoubleToBits:
      return decimalToBitsCalculator(Precision::Double);
    case kFloatsMenu * 10 + kBitsToSingle:
      return bitsToFloatCalculator(Precision::Single);
    case kFloatsMenu * 10 + kBitsToDouble:
      return bitsToFloatCalculator(Precision::Double);
    default:
      return std::nullopt;
  }
}

}  // namespace

void dispatch(console::Console& con, Session& session, int menu, int item) {
  platform::Machine& machine = con.machine();
  if (menu == kCharactersMenu) {  // a title without items: whatever the engine returned
    characterChart(con, session.chosenCharacter);
    return;
  }
  if (menu == kExitMenu) {
    if (item == toolkit::kExitToDos) toolkit::endToDos(con);
    if (item == toolkit::kExitToMain) toolkit::RUNPROGRAM(con, ":\\vqhome\\vq910");
    return;
  }
  if (const std::optional<Calculator> calculator = calculatorOf(menu, item)) {
    toolkit::MOUSEOFF(machine);
    runCalculator(con, *calculator);
    toolkit::MOUSEON(machine);
  }
}

void programMain(platform::Machine& machine, const std::string& commandTail) {
  console::Console con(machine);
  toolkit::MenuProgram program = toolkit::startMenuProgram(con, commandTail, menuDefinition());
  mainLoop(con, program.menus, program.args);
}

}  // namespace vq9rc
