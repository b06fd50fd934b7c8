#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorva {

// An open-addressing hash table of Slot values: a power of two of slots,
// probed one after another from the slot a key's hash names, kept at most
// half full so that a key that is not there is soon known to be missing.
// Slot says whether it is free (isFree()) and gives the hash of what it
// holds (hash()).
template <class Slot>
class SlotTable {
 public:
  explicit SlotTable(std::size_t slots = 16) : slots_(slots) {}

  // A power of two from 16 up that holds count entries at most half full.
  static std::size_t slotsFor(std::size_t count) {
    std::size_t slots = 16;
    while (slots < 2 * count + 2) slots *= 2;
    return slots;
  }

  // The slot whose entry holds(entry) accepts, or the free slot where such an
  // entry would go.
  template <class Holds>
  std::size_t find(std::uint64_t hash, Holds holds) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = startOf(hash, mask);; slot = (slot + 1) & mask)
      if (slots_[slot].isFree() || holds(slots_[slot])) return slot;
  }

  // Doubles the table when one more entry than count would fill it past half.
  void makeRoomFor(std::size_t count) {
    if (2 * count + 4 > slots_.size()) resize(slots_.size() * 2);
  }
  // Moves every entry into a table of slots slots (a power of two).
  void resize(std::size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    for (const Slot& entry : old)
      if (!entry.isFree()) slots_[find(entry.hash(), [](const Slot&) { return false; })] = entry;
  }

  Slot& operator[](std::size_t slot) { return slots_[slot]; }
  const Slot& operator[](std::size_t slot) const { return slots_[slot]; }
  std::size_t size() const { return slots_.size(); }
  std::size_t heapBytes() const { return slots_.capacity() * sizeof(Slot); }

 private:
  // The high bits of a Fibonacci product, so that hashes that differ only in
  // their high bits (node numbers) still spread.
  static std::size_t startOf(std::uint64_t hash, std::size_t mask) {
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  }

  std::vector<Slot> slots_;
};

}  // namespace zorva
