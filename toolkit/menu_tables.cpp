#include "toolkit/menu_tables.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace toolkit {
namespace {

// One record of the table: its fields, quoted texts without their quotes.
struct Record {
  int line = 0;
  std::vector<std::string> fields;
  std::vector<bool> quoted;
};

[[noreturn]] void badTable(int line, const std::string& what) {
  throw std::logic_error("menu table line " + std::to_string(line) + ": " + what);
}

Record parseRecord(std::string_view text, int line) {
  Record record{line, {}, {}};
  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && text[at] == ' ') ++at;
    std::string field;
    bool quoted = false;
    if (at < text.size() && text[at] == '"') {
      const std::size_t end = text.find('"', at + 1);
      if (end == std::string_view::npos) badTable(line, "unterminated text");
      field = std::string(text.substr(at + 1, end - at - 1));
      quoted = true;
      at = end + 1;
      while (at < text.size() && text[at] == ' ') ++at;
    } else {
      const std::size_t end = std::min(text.find(',', at), text.size());
      field = std::string(text.substr(at, end - at));
      while (!field.empty() && field.back() == ' ') field.pop_back();
      at = end;
    }
    record.fields.push_back(std::move(field));
    record.quoted.push_back(quoted);
    if (at >= text.size()) break;
    if (text[at] != ',') badTable(line, "expected a comma");
    ++at;
  }
  return record;
}

// The records of table appended to records; its lines are counted on from line.
void readRecords(std::string_view table, int& line, std::vector<Record>& records) {
  while (!table.empty()) {
    ++line;
    const std::size_t end = std::min(table.find('\n'), table.size());
    std::string_view text = table.substr(0, end);
    table.remove_prefix(std::min(end + 1, table.size()));
    if (text.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    records.push_back(parseRecord(text, line));
  }
}

std::int16_t numberField(const Record& record, std::size_t index) {
  const std::string& field = record.fields[index];
  int value = 0;
  const auto [end, failure] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (record.quoted[index] || failure != std::errc() || end != field.data() + field.size() ||
      value < -32768 || value > 32767) {
    badTable(record.line, "\"" + field + "\" is not a 16-bit number");
  }
  return static_cast<std::int16_t>(value);
}

// Reads records in order, as the start-up reads its table.
class TableReader {
 public:
  // The records of table, then those of rest, as one table.
  TableReader(std::string_view table, std::string_view rest) {
    int line = 0;
    readRecords(table, line, records_);
    readRecords(rest, line, records_);
  }

  const Record& next(std::size_t fieldCount, const char* kind) {
    if (at_ >= records_.size()) badTable(lastLine(), std::string("missing ") + kind + " record");
    const Record& record = records_[at_++];
    if (record.fields.size() != fieldCount) {
      badTable(record.line,
               std::string("a ") + kind + " record has " + std::to_string(fieldCount) + " fields");
    }
    return record;
  }
  bool done() const { return at_ == records_.size(); }
  int lastLine() const { return records_.empty() ? 0 : records_.back().line; }

 private:
  std::vector<Record> records_;
  std::size_t at_ = 0;
};

void readMenu(TableReader& reader, int menu, MenuArrays& arrays) {
  const Record& header = reader.next(2, "header");
  const std::int16_t count = numberField(header, 0);
  if (count < 0 || count > kMaxMenuItems) badTable(header.line, "item count out of range");
  arrays.itemCount[menu] = count;
  arrays.boxWidth[menu] = numberField(header, 1);
  for (int item = 1; item <= count; ++item) {
    const Record& record = reader.next(4, "item");
    if (!record.quoted[0]) badTable(record.line, "the item text must be quoted");
    arrays.itemText[menu][item] = record.fields[0];
    arrays.itemHot[menu][item] = numberField(record, 1);
    arrays.itemEnabled[menu][item] = numberField(record, 2);
    arrays.itemMark[menu][item] = numberField(record, 3);
  }
}

}  // namespace

MenuArrays loadMenus(const MenuDefinition& definition) {
  if (definition.menuCount < 1 || definition.menuCount > kMaxMenus) {
    throw std::logic_error("menu count out of range");
  }
  MenuArrays arrays;
  for (int menu = 1; menu <= kMaxMenus; ++menu) arrays.titleHot[menu] = 1;
  for (const TitleHotOffset& offset : definition.titleHotOffsets) {
    arrays.titleHot.at(static_cast<std::size_t>(offset.menu)) =
        static_cast<std::int16_t>(offset.position);
  }
  TableReader reader(definition.menuTable, definition.lastMenuTable);
  for (int menu = 1; menu <= definition.menuCount; ++menu) readMenu(reader, menu, arrays);
  if (!reader.done()) badTable(reader.lastLine(), "records left after the last menu");
  arrays.barText = std::string(definition.barText);
  return arrays;
}

}  // namespace toolkit
