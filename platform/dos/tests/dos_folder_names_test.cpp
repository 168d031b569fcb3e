// The folder names a drive keeps for its case-insensitive lookups: found without regard to
// case, read again when the folder changes, and correct however many folders are kept.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/dos/host_folder/folder_names.h"
#include "testing/dos_temp_tree.h"

namespace platform {
namespace {

constexpr long kLongAgo = 700'000'000;  // 1992: the listing is settled, so it is kept

struct Lookup {
  const char* name;
  std::optional<std::string> found;
};

TEST(FolderNameCache, FindsAnEntryWithoutRegardToCase) {
  vellicor_testing::TempTree tree;
  tree.file("ReadMe.TXT");
  tree.folder("Sub");
  tree.file("Gr\u00FC\u00DFe.txt");
  tree.touch(".", kLongAgo);
  FolderNameCache names;
  const Lookup lookups[] = {
      {"readme.txt", "ReadMe.TXT"},
      {"README.TXT", "ReadMe.TXT"},
      {"sub", "Sub"},
      {"missing", std::nullopt},
      {"readme", std::nullopt},
      {"GR\u00FC\u00DFE.TXT", "Gr\u00FC\u00DFe.txt"},  // as a shell passes it
      {"GR\x81\xE1"
       "E.TXT",
       "Gr\u00FC\u00DFe.txt"},  // as typed: code page 437
      {"GR\x81\x81"
       "E.TXT",
       std::nullopt},
  };
  for (int pass = 0; pass < 2; ++pass) {  // read, then kept
    for (const Lookup& lookup : lookups) {
      EXPECT_EQ(names.findIgnoringCase(tree.root(), lookup.name), lookup.found) << lookup.name;
    }
  }
  EXPECT_EQ(names.findIgnoringCase(tree.path("ReadMe.TXT"), "x"), std::nullopt);  // no folder
  EXPECT_EQ(names.findIgnoringCase(tree.path("gone"), "x"), std::nullopt);
}

TEST(FolderNameCache, AFolderThatChangedIsReadAgain) {
  vellicor_testing::TempTree tree;
  tree.file("OLD.TXT");
  tree.touch(".", kLongAgo);
  FolderNameCache names;
  EXPECT_EQ(names.findIgnoringCase(tree.root(), "new.txt"), std::nullopt);
  tree.file("New.Txt");  // the folder's time moves on
  EXPECT_EQ(names.findIgnoringCase(tree.root(), "new.txt"), "New.Txt");
}

TEST(FolderNameCache, ManyFoldersKeepEveryAnswerRight) {
  vellicor_testing::TempTree tree;
  constexpr int kFolders = 150;  // more than are kept at once
  for (int i = 0; i < kFolders; ++i) {
    tree.folder("D" + std::to_string(i));
    tree.file("D" + std::to_string(i) + "/File" + std::to_string(i));
    tree.touch("D" + std::to_string(i), kLongAgo);
  }
  FolderNameCache names;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < kFolders; ++i) {
      const std::string folder = tree.path("D" + std::to_string(i));
      EXPECT_EQ(names.findIgnoringCase(folder, "FILE" + std::to_string(i)),
                "File" + std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace platform
