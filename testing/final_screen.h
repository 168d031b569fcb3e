#pragma once
// The screen a program leaves, kept however it ends: returned, ended through the machine or
// unwound by a hand-over (header-only). Made on the program's machine before the program
// runs; when it goes out of scope it copies the 25 x 80 cells, row by row.
//
//   const auto program = [this](platform::Machine& machine, const std::string& tail) {
//     vellicor_testing::FinalScreen keep{machine, final_};
//     vq9xx::programMain(machine, tail);
//   };

#include <vector>

#include "platform/machine/machine.h"

namespace vellicor_testing {

struct FinalScreen {
  platform::Machine& machine;
  std::vector<platform::Cell>& cells;
  ~FinalScreen() {
    cells.clear();
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c) cells.push_back(machine.video().cell(r, c));
  }
};

}  // namespace vellicor_testing
