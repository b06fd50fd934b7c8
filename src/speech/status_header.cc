#include "speech/status_header.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "common/outside.h"
#include "common/system_info.h"
#include "console/console.h"

namespace zorva {

namespace {

constexpr int kLabel = kWhite;
constexpr int kValue = kCyan;
constexpr int kLastWindowRow = 23;
constexpr std::string_view kYear = "2000";
constexpr int kHeapColumn = 34;
constexpr int kDiskColumn = 60;
constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = 1024 * kKilobyte;
constexpr std::int64_t kGigabyte = 1024 * kMegabyte;
// Row 2 has room for six characters in each figure: the heap's ". " must end
// before the disk figure at column 60, and the disk's "." must stay in column
// 80 of row 2.
constexpr std::int64_t kSixDigits = 999999;
constexpr std::int64_t kFiveDigits = 99999;

class HeaderWriter {
 public:
  explicit HeaderWriter(Console& console) : console_(console) {}
  HeaderWriter& label(std::string_view text) { return piece(kLabel, text); }
  HeaderWriter& value(std::string_view text) { return piece(kValue, text); }
  HeaderWriter& value(std::int64_t number) { return piece(kValue, std::to_string(number)); }

 private:
  HeaderWriter& piece(int color, std::string_view text) {
    console_.setTextColor(color);
    console_.writeText(text);
    return *this;
  }
  Console& console_;
};

// Two spaces when both the day and the month have one digit, one space when
// one of them has, none otherwise: what follows the date keeps its columns.
std::string_view datePadding(int day, int month) {
  const int shortOnes = (day < 10 ? 1 : 0) + (month < 10 ? 1 : 0);
  return std::string_view("  ").substr(0, shortOnes);
}

// The free heap as a byte count while it has six digits; beyond that in
// whole K, M or G (of 1024) with the letter after it, so that it still fits.
std::string heapFigure(std::int64_t bytes) {
  if (bytes < 0) return "0";
  if (bytes <= kSixDigits) return std::to_string(bytes);
  struct Unit {
    std::int64_t size;
    char letter;
  };
  constexpr Unit kUnits[] = {{kKilobyte, 'K'}, {kMegabyte, 'M'}, {kGigabyte, 'G'}};
  for (const Unit& unit : kUnits)
    if (bytes / unit.size <= kFiveDigits || unit.letter == 'G')
      return std::to_string(std::min(bytes / unit.size, kFiveDigits)) + unit.letter;
  return "0";
}

// The free disk space in whole megabytes, worked out in 64 bits; a drive
// with more than six digits of them is shown in whole gigabytes under a "GB"
// label instead. Unknown (-1) shows as 0.
struct DiskFigure {
  std::string_view unit;
  std::int64_t amount;
};
DiskFigure diskFigure(std::int64_t bytes) {
  if (bytes < 0) return {"MB", 0};
  if (bytes / kMegabyte <= kSixDigits) return {"MB", bytes / kMegabyte};
  return {"GB", std::min(bytes / kGigabyte, kSixDigits)};
}

// Both rows, in the whole screen's window.
void paintHeader(const HeaderFields& fields, Outside& outside) {
  Console& console = outside.console;
  const DateTime today = outside.clock.now();

  console.setWindow(1, 1, kScreenColumns, kScreenRows);
  console.moveCursor(1, 1);
  console.writeText(std::string(2 * kScreenColumns, ' '));

  HeaderWriter header(console);
  console.moveCursor(1, 1);
  header.label("Zorva V").value(fields.versionMajor).label(".").value(fields.versionMinor);
  header.label(" (c) ").value(fields.authorName).label(" ").value(kYear).label(".");
  header.label(" Date: ").value(today.day).label("/").value(today.month).label("/").value(today.year);
  header.label(". ").label(datePadding(today.day, today.month));
  header.label("        Total Quotes: ").value(fields.quoteCount).label(".");

  console.moveCursor(1, 2);
  header.label("Patient: ").value(fields.patientNameShown).label(".");

  // The memory still available to the program, as SystemInfo measures it
  // (on Linux what the allocator holds free plus what the system can still
  // give): a byte count while it fits, else scaled with its unit letter.
  console.moveCursor(kHeapColumn, 2);
  header.label("Free Heap Memory: ").value(heapFigure(outside.system.freeHeap())).label(". ");

  const DiskFigure disk = diskFigure(outside.system.freeDiskBytes());
  const std::string drive(fields.currentDirectory.substr(0, 1));
  console.moveCursor(kDiskColumn, 2);
  header.label(std::string(disk.unit) + " Free in " + drive + ": ").value(disk.amount).label(".");
}

}  // namespace

void drawStatusHeader(const HeaderFields& fields, Outside& outside) {
  Console& console = outside.console;
  const int row = console.cursorRow();
  // Where no one sees the screen between lines, the header is not redrawn;
  // it reads nothing that changes the conversation.
  if (console.showsFrames())
    paintHeader(fields, outside);
  else
    console.setTextColor(kLabel);
  console.setWindow(1, fields.windowTop, kScreenColumns, kLastWindowRow);
  console.moveCursor(1, row);
}

}  // namespace zorva
