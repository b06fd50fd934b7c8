#include "console/status_header.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/clock.h"
#include "common/outside.h"
#include "common/system_info.h"
#include "console/console.h"
#include "session/session_state.h"

namespace zorva {

namespace {

constexpr int kLabel = 15;
constexpr int kValue = 3;
constexpr int kLastWindowRow = 23;
constexpr std::string_view kYear = "2000";
constexpr int kHeapColumn = 34;
constexpr int kDiskColumn = 60;
constexpr std::int64_t kBytesPerMegabyte = 1048576;
// Row 2 has room for six digits in each figure: the heap's ". " must end
// before the disk figure at column 60, and the disk's "." must stay in
// column 80. A larger figure shows as the largest that fits.
constexpr std::int64_t kLargestShown = 999999;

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

std::int64_t shownFigure(std::int64_t figure) { return std::clamp<std::int64_t>(figure, 0, kLargestShown); }

}  // namespace

void drawStatusHeader(SessionState& state, Outside& outside) {
  Console& console = outside.console;
  const int row = console.cursorRow();
  const DateTime today = outside.clock.now();

  console.setWindow(1, 1, kScreenColumns, kScreenRows);
  console.moveCursor(1, 1);
  console.writeText(std::string(2 * kScreenColumns, ' '));

  HeaderWriter header(console);
  console.moveCursor(1, 1);
  header.label("Zorva V").value(state.versionMajor.view()).label(".").value(state.versionMinor.view());
  header.label(" (c) ").value(state.authorName.view()).label(" ").value(kYear).label(".");
  header.label(" Date: ").value(today.day).label("/").value(today.month).label("/").value(today.year);
  header.label(". ").label(datePadding(today.day, today.month));
  header.label("        Total Quotes: ").value(state.quoteCount).label(".");

  console.moveCursor(1, 2);
  header.label("Patient: ").value(state.patientNameShown.view()).label(".");

  // The free space inside the program's heap, as SystemInfo reports it: on
  // Linux the bytes the allocator holds free (not the machine's free memory,
  // which would not fit the field).
  console.moveCursor(kHeapColumn, 2);
  header.label("Free Heap Memory: ").value(shownFigure(outside.system.freeHeap())).label(". ");

  // The free disk space in 64 bits and whole megabytes; 0 when unknown (-1).
  const std::int64_t freeDisk = outside.system.freeDiskBytes();
  const std::string drive = state.currentDirectory.substr(0, 1);
  console.moveCursor(kDiskColumn, 2);
  header.label("MB Free in " + drive + ": ")
      .value(shownFigure(freeDisk < 0 ? 0 : freeDisk / kBytesPerMegabyte))
      .label(".");

  console.setWindow(1, state.windowTop, kScreenColumns, kLastWindowRow);
  console.moveCursor(1, row);
}

}  // namespace zorva
