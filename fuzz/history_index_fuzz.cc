// Any first line of the history index: it names a log or is found damaged.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "records/history_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zorva;
  const std::string_view line(reinterpret_cast<const char*>(bytes), size);
  const std::optional<IndexEntry> entry = interpretIndexLine(line);
  // A line found damaged ends the run here; the checks below hold only for an accepted entry.
  if (!entry) return 0;
  require(entry->logNumber >= 1 && entry->logNumber <= kLastLogNumber, "a log number lies in 1 to 99999");
  // Three letters and at most five digits, as in 99999, make the 8 characters.
  require(entry->logName.size() <= 8 && entry->logName.starts_with("LOG"), "a log name is LOG and the number text");
  // Numbers are compared, not names, since the name read may lack the padding.
  require(interpretIndexLine(paddedLogName(entry->logNumber))->logNumber == entry->logNumber,
          "the padded name reads back as the same number");
  return 0;
}
