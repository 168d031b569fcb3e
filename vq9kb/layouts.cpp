#include "vq9kb/layouts.h"

#include "console/colours.h"
#include "toolkit/screen_text.h"

namespace vq9kb {
namespace {

constexpr platform::Micros kConfirmationTime = 2'000'000;

constexpr NationalLayout kLayouts[] = {
    {"Belgium", "keyb be,437 > nul", "The keyboard is now set for Belgium."},
    {"Canada", "keyb cf,850 > nul", "The keyboard is now set for French Canadian."},
    {"Denmark", "keyb dk,865 > nul", "The keyboard is now set for Denmark."},
    {"Finland/Sweden", "keyb su,437 > nul", "The keyboard is now set for Finland/Sweden."},
    {"France", "keyb fr,437 > nul", "The keyboard is now set for France."},
    {"Germany", "keyb gr,437 > nul", "The keyboard is now set for Germany."},
    {"Italy", "keyb it,437 > nul", "The keyboard is now set for Italy."},
    {"Latin America", "keyb la,850 > nul", "The keyboard is now set for Latin America."},
    {"Netherlands", "keyb nl,437 > nul", "The keyboard is now set for Netherlands"},
    {"Norway", "keyb no,865 > nul", "The keyboard is now set for Norway."},
    {"Portugal", "keyb po,860 > nul", "The keyboard is now set for Portugal."},
    {"Spain", "keyb sp,437 > nul", "The keyboard is now set for Spain."},
    {"Switzerland", "keyb sf,437 > nul", "The keyboard is now set for Switzerland."},
    {"United Kingdom", "keyb uk,437 > nul", "The keyboard is now set for the United Kingdom."},
};

}  // namespace

std::span<const NationalLayout> nationalLayouts() {
  return kLayouts;
}

void setNationalLayout(console::Console& con, int item) {
  const NationalLayout& layout = kLayouts[item - 1];
  // Nothing of the command's result is read: behind "> nul" a refusal is silent.
  con.machine().runCommand(std::string(layout.commandLine));
  toolkit::CENTER(con, layout.confirmation, 4);
  con.waitKey(kConfirmationTime);
  toolkit::WIPE(con, 1, 26, 0, 81, console::kBlue);
}

}  // namespace vq9kb
