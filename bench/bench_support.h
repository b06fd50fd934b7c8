#pragma once

#include <span>
#include <string>
#include <string_view>

#include "knowledge/data_file_parser.h"

namespace zorva {

struct KnowledgeBase;

// A listener that lets every remark of the parse pass.
class QuietListener final : public DataFileListener {
 public:
  void invalidRecord(int, const ShortText&) override {}
  void replyBeforeFirstKey(int, const ShortText&) override {}
  void groupTextBeforeFirstKey(int, char, const ShortText&) override {}
};

// The folder of the shipped knowledge base, data/ in the source tree.
std::string shippedDataFolder();
// The bytes of data/ZORVA.DAT.
std::string shippedDataFile();
// The shipped knowledge base, parsed.
KnowledgeBase shippedKnowledgeBase();

// Patient lines as they are typed: mixed case, marks, some long, some
// matching no key.
std::span<const std::string_view> patientLines();

// Heap and inline bytes the loaded knowledge base holds: the vectors'
// capacities and every text's own buffer where it does not fit inline, and
// the key index.
std::size_t knowledgeBaseBytes(const KnowledgeBase& kb);

}  // namespace zorva
