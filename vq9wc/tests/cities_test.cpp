// The "Cities" items under a script, each with the list's file before and after: a city
// added by a part of its zone's name, removed, moved, the default list back; the refusals;
// a list that cannot be saved stays in memory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "vq9wc/city_list.h"
#include "vq9wc/tests/vq9wc_run.h"

namespace {

using ::testing::HasSubstr;
using Cities = vq9wc::testing::Vq9wcRun;

const std::string kThree = "Tokyo,Asia/Tokyo\r\nParis,Europe/Paris\r\nLima,America/Lima\r\n";

std::string defaultListText() {
  return vq9wc::cityListText(vq9wc::defaultCities());
}

TEST_F(Cities, AddACityFindsAZoneByAPartOfItsNameAndOffersItsLastPart) {
  ASSERT_FALSE(listBytes());
  run("key Alt+c\nkey a\ntype york\nkey Enter\nsnap\nkey Enter\nsnap\nend\n");
  EXPECT_THAT(row(0, 12), HasSubstr("New York"));
  EXPECT_THAT(row(1, 17), HasSubstr("New York              10:00 a.m.  Mon Jan 04  UTC-05:00"));
  EXPECT_EQ(listBytes(), defaultListText() + "New York,America/New_York\r\n");
}

TEST_F(Cities, SeveralMatchesComeInAPickListAndALinkKeepsItsOwnName) {
  writeList(kThree);
  // "samoa" finds the links Pacific/Samoa and US/Samoa; a blank matches "_" in "new york".
  run("key Alt+c\nkey a\ntype samoa\nkey Enter\nsnap\nkey Down Enter\nsnap\nkey Enter\n"
      "key Alt+c\nkey a\ntype NEW YORK\nkey Enter\nkey Enter\nend\n");
  EXPECT_THAT(row(0, 5), HasSubstr("Pacific/Samoa"));
  EXPECT_THAT(row(0, 6), HasSubstr("US/Samoa"));
  EXPECT_THAT(row(1, 12), HasSubstr("Samoa"));
  EXPECT_EQ(listBytes(), kThree + "Samoa,US/Samoa\r\nNew York,America/New_York\r\n");
}

TEST_F(Cities, ACommaTypedInTheNameBecomesABlank) {
  writeList(kThree);
  run("key Alt+c\nkey a\ntype kolkata\nkey Enter\ntype Delhi,IN\nkey Enter\nend\n");
  EXPECT_EQ(listBytes(), kThree + "Delhi IN,Asia/Kolkata\r\n");
}

TEST_F(Cities, NoMatchBeepsAndSaysSoUntilAKeyAndChangesNothing) {
  options_.environment["VELLICOR_SOUND"] = "on";  // the transcript records the tones
  writeList(kThree);
  run("key Alt+c\nkey a\ntype atlantis\nkey Enter\nsnap\nkey x\nsnap\nend\n");
  EXPECT_THAT(row(0, 11), HasSubstr("No time zone matches atlantis."));
  EXPECT_THAT(last_.transcript, HasSubstr("tone 1000"));
  EXPECT_THAT(row(1, 5), HasSubstr("Tokyo"));
  EXPECT_EQ(listBytes(), kThree);
}

TEST_F(Cities, EscOrAnEmptyAnswerEndsTheItemWithoutAChange) {
  writeList(kThree);
  run("key Alt+c\nkey a\nkey Esc\nkey Alt+c\nkey a\nkey Enter\nkey Alt+c\nkey a\ntype samoa\n"
      "key Enter\nkey Esc\nkey Alt+c\nkey r\nkey Esc\nsnap\nend\n");
  EXPECT_THAT(row(0, 5), HasSubstr("Tokyo"));
  EXPECT_EQ(listBytes(), kThree);
}

TEST_F(Cities, WithEighteenCitiesTheListIsFull) {
  std::string eighteen;
  for (int i = 0; i < 18; ++i) eighteen += "City " + std::to_string(i) + ",Asia/Tokyo\r\n";
  writeList(eighteen);
  run("key Alt+c\nkey a\nsnap\nkey x\nend\n");
  EXPECT_THAT(row(0, 11), HasSubstr("The list is full (18 cities): remove one first."));
  EXPECT_EQ(listBytes(), eighteen);
}

TEST_F(Cities, RemoveAndMoveActOnTheChosenCity) {
  struct Case {
    const char* keys;
    std::string after;
  } cases[] = {
      {"key Alt+c\nkey r\nkey Down Enter\n", "Tokyo,Asia/Tokyo\r\nLima,America/Lima\r\n"},
      {"key Alt+c\nkey u\nkey Down Enter\n",
       "Paris,Europe/Paris\r\nTokyo,Asia/Tokyo\r\nLima,America/Lima\r\n"},
      {"key Alt+c\nkey d\nkey Down Enter\n",
       "Tokyo,Asia/Tokyo\r\nLima,America/Lima\r\nParis,Europe/Paris\r\n"},
      {"key Alt+c\nkey u\nkey Enter\n", kThree},      // the first does not move up
      {"key Alt+c\nkey d\nkey End Enter\n", kThree},  // the last not down
  };
  for (const Case& c : cases) {
    writeList(kThree);
    run(std::string(c.keys) + "end\n");
    EXPECT_EQ(listBytes(), c.after) << c.keys;
  }
}

TEST_F(Cities, DefaultListAsksFirst) {
  writeList(kThree);
  run("key Alt+c\nkey l\nsnap\nkey n\nend\n");
  EXPECT_THAT(row(0, 11), HasSubstr("Replace the list with the default cities (Y/N)?"));
  EXPECT_EQ(listBytes(), kThree);
  run("key Alt+c\nkey l\nkey y\nsnap\nend\n");
  EXPECT_EQ(listBytes(), defaultListText());
  EXPECT_THAT(row(0, 5), HasSubstr("Honolulu"));
}

TEST_F(Cities, AListThatCannotBeSavedStaysInMemory) {
  writeList(kThree);
  // A folder where the temporary file would go: the write is refused.
  std::filesystem::create_directory(driveC() / "vq9wc.tmp");
  run("key Alt+c\nkey r\nkey Enter\nsnap\nkey x\nsnap\nend\n");
  EXPECT_THAT(row(0, 11), HasSubstr("The city list cannot be saved (Permission denied)."));
  EXPECT_THAT(row(1, 5), HasSubstr("Paris"));
  EXPECT_THAT(row(1, 6), HasSubstr("Lima"));
  EXPECT_EQ(listBytes(), kThree);
}

}  // namespace
