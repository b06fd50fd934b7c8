/*
 * Gives the benchmarks their fixed inputs, a parsed knowledge base and a set of typed lines, and
 * counts the memory such a base holds. The base is made in a chain: folder, file bytes, then
 * parse. Nothing is cached between calls, so each request for the base reads and parses the file
 * again.
 */
#include "bench_support.h"

#include <string>

#include "knowledge/data_file.h"
#include "knowledge/knowledge_base.h"
#include "platform/posix_files.h"

namespace zorva {

namespace {

// What a text costs beyond its own object: the buffer std::string allocates
// once it outgrows its inline room, with the terminating zero.
std::size_t heapBytes(const ShortText& text) {
  // An empty string's capacity is the inline room, so no library's figure is written in here.
  // Where that room is 15, a capacity of 15 costs 0 and one of 30 costs 31.
  const std::size_t inlineRoom = std::string().capacity();
  const std::size_t capacity = text.str().capacity();
  return capacity > inlineRoom ? capacity + 1 : 0;
}

template <typename T>
std::size_t vectorBytes(const std::vector<T>& items) {
  // Capacity rather than size, since room reserved by growth is held too.
  return items.capacity() * sizeof(T);
}

// The two adjacent literals of the seaside line join into one entry, making 16 in all.
constexpr std::string_view kPatientLines[] = {
    "Hello there, I am not sure why I came here today.",
    "My mother says I am too quiet, and my father never listens to me.",
    "I feel tired all the time, even when I sleep for ten hours.",
    "I think my boss hates me because I was late twice this week.",
    "Sometimes I dream that I am falling and nobody catches me.",
    "I want to be happy but I don't know how.",
    "Why do you ask so many questions?",
    "You are a computer, you can't understand what I feel!",
    "the weather has been grey for 3 weeks and it gets to me",
    "I'm afraid of losing my job; money is tight and my wife is worried.",
    "Perhaps I should talk to my friends more often.",
    "I remember when I was a child we went to the sea every summer, my brother and I, and we built "
    "castles in the sand until the tide came in and took them all away, and I cried.",
    "nothing much happened",
    "Are you listening to me, Zorva?",
    "I can't sleep, I keep thinking about the exam next Monday.",
    "My girlfriend left me for my best friend and I am angry at both of them.",
};

}  // namespace

std::string shippedDataFolder() { return std::string(ZORVA_SOURCE_DIR) + "/data"; }

std::string shippedDataFile() {
  const std::string path = shippedDataFolder() + "/ZORVA.DAT";
  PosixFiles files;
  return readDataFile(files, path, "").bytes;
}

KnowledgeBase shippedKnowledgeBase() {
  KnowledgeBase kb;
  QuietListener listener;
  (void)parseDataFile(shippedDataFile(), kb, listener);
  return kb;
}


// The array has static storage, so the span stays valid for the whole run.
std::span<const std::string_view> patientLines() { return kPatientLines; }

std::size_t knowledgeBaseBytes(const KnowledgeBase& kb) {
  // The sizes of the elements already include their text objects, so the loops below add only the
  // separate buffers and nothing is counted twice.
  std::size_t bytes = sizeof(KnowledgeBase) + vectorBytes(kb.keyList) + vectorBytes(kb.replyList) +
                      vectorBytes(kb.fallbackEcho) + vectorBytes(kb.topicName);
  for (const KeyNode& key : kb.keyList) bytes += heapBytes(key.text);
  for (const ReplyNode& reply : kb.replyList) bytes += heapBytes(reply.text);
  for (const ShortText& text : kb.fallbackEcho) bytes += heapBytes(text);
  for (const ShortText& text : kb.topicName) bytes += heapBytes(text);
  return bytes + kb.keyIndex.heapBytes();
}

}  // namespace zorva
