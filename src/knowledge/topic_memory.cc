/*
 * Keeps the group numbers of earlier topics in the slots of the caller's TopicMemory and turns one
 * of them into a remark that brings the topic up again. rememberTopic fills slots, while
 * recallTopic reads one, may free it, and wraps the topic's name in a drawn remark. recallTopic
 * draws until it hits a used slot, so it must be called only while available is true; with every
 * slot free it would never return.
 */
#include "knowledge/topic_memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "common/packed_texts.h"
#include "common/random.h"
#include "knowledge/knowledge_base.h"

namespace zorva {

namespace {

// Must equal the -1 that TopicMemory's own initializer uses, since a new memory is free without
// passing through emptyTopicMemory.
constexpr std::int16_t kFreeSlot = -1;

// A remark about a topic: the patient's name (after a space) when it has
// one, the text before the topic, the topic, the text after it.
struct TopicRemark {
  // Rows with the name start their text with a comma, the others with a space, because the name
  // brings the leading space with it.
  bool withName;
  std::string_view before;
  std::string_view after;
};

// The size must match the number of rows: with fewer rows the rest would be blank remarks that
// recallTopic could still draw.
constexpr std::array<TopicRemark, 29> kTopicRemarks = {{
    {false, " I THINK WE SHOULD RETURN TO SPEAK ABOUT THE ISSUE OF ", ""},
    {false, " WOULD YOU LIKE TO SPEAK AGAIN ABOUT ", "?"},
    {false, " LET'S GET BACK TO ", ", WHICH YOU HAVE MENSIONED QUITE A WHILE AGO"},
    {true, ", HOW WOULD YOU LIKE TO TALK ABOUT ", " AGAIN?"},
    {false, " WHAT DO YOU THINK IS THE CONNECTION BETWEEN THIS, AND ", "?"},
    {false, " CAN WE SPEAK ONCE MORE ABOUT ", "?"},
    {true, ", I WANT TO KNOW WHAT ELSE YOU HAVE TO SAY ABOUT ", ""},
    {false, " LET'S DISCUSS FURTHER THE ISSUE OF ", ""},
    {false, " HOW ABOUT TALKING A LITTLE MORE ABOUT ", "?"},
    {true, ", EARLIER YOU SPOKE ABOUT ", ", DON'T YOU THINK IT IS RELEVANT ANYMORE?"},
    {false, " I REMEMBER YOU WERE TALKING ABOUT ", ", HOW ABOUT GETTING BACK TO IT?"},
    {false, " LET'S GET BACK A BIT, YOU WERE TELLING ME ABOUT ", ""},
    {false, " IT IS IMPORTANT THAT WE CONTINUE TO DISCUSS ABOUT ", ""},
    {false, " I THINK WE SHOULD DISCUSS ", " MORE THOROUGHLY"},
    {false, " BUT WHAT ABOUT ", "? WE WERE DISCUSSING IT EARLIER"},
    {false, " IS THERE ANYTHING YOU WOULD LIKE TO SAY ABOUT ", " THAT WE WERE TALKING ABOUT BEFORE?"},
    {false, " WHAT ABOUT ", "? DON'T YOU WANT TO RETURN TO THAT SUBJECT?"},
    {false, " WILL IT INTEREST YOU TO SPEAK AGAIN ABOUT ", "?"},
    {false, " WE MIGHT FIND THE ANSWERS WE ARE LOOKING FOR IF WE RETURN TO THE TOPIC OF ", ""},
    {false, " I RECALL TALKING ABOUT ", " LATELY, LET'S GET BACK TO IT"},
    {false, " I AM NOT INTERESTED ANYMORE, BUT HOW ABOUT TALKING AGAIN OF ", ""},
    {true, ", DO YOU MIND SPEAKING A LITTLE MORE ABOUT ", "?"},
    {false, " YOU REALLY KEPT ME INTERESTED WHEN YOU SPOKE ABOUT ", "... CAN YOU DO IT AGAIN?"},
    {false, " I THINK WE HAVEN'T DISCUSSED ENOUGH ABOUT ", ""},
    {false, " WHAT ELSE CAN YOU SAY REGARDING ", ", THAT YOU HAVEN'T SAID BEFORE"},
    {false, " WE HAVE DISCUSSED ", " LATELY, HOW DOES THIS RELATE TO IT?"},
    {false, " WHAT ELSE COMES TO YOUR MIND WHEN WE SPEAK ABOUT ", "?"},
    {false, " DID YOU LIKE IT WHEN WE SPOKE ABOUT ", "?"},
    {false, " I THINK WE'RE MISSING THE POINT HERE, LET'S RETURN A LITTLE BACK TO THE SUBJECT OF ", ""},
}};

// The remarks as the program keeps them (the list above is read only as the
// program is compiled): the texts before and after the topic of each, packed,
// and which of them begin with the name.
constexpr std::array<std::string_view, 2 * kTopicRemarks.size()> kRemarkTexts =
    textsOfRows(kTopicRemarks, &TopicRemark::before, &TopicRemark::after);
constexpr PackedTexts<charsOf(kRemarkTexts), kRemarkTexts.size()> kRemarkText(kRemarkTexts);
constexpr std::array<bool, kTopicRemarks.size()> kWithName = [] {
  std::array<bool, kTopicRemarks.size()> withName{};
  for (std::size_t i = 0; i < kTopicRemarks.size(); ++i) withName[i] = kTopicRemarks[i].withName;
  return withName;
}();

ShortText topicRemark(int n, const ShortText& topic, const ShortText& patientName) {
  const std::size_t i = static_cast<std::size_t>(n - 1);
  ShortText line;
  if (kWithName[i]) line = ShortText(" ") + patientName.view();
  // Each row's two texts lie side by side: for n = 4, i is 3, so text 6 is ", HOW WOULD YOU LIKE
  // TO TALK ABOUT " and text 7 is " AGAIN?".
  line += kRemarkText[2 * i];
  line += topic.view();
  line += kRemarkText[2 * i + 1];
  return line;
}

}  // namespace

void emptyTopicMemory(TopicMemory& topics) {
  topics.slots.fill(kFreeSlot);
  topics.available = false;
}

void rememberTopic(int group, TopicMemory& topics, Random& random) {
  auto& slots = topics.slots;
  // A repeated topic takes no second slot, so it is no likelier to be recalled. group must not be
  // -1: a free slot would pass for a match and available would turn true with nothing stored.
  if (std::find(slots.begin(), slots.end(), group) == slots.end()) {
    auto freeSlot = std::find(slots.begin(), slots.end(), kFreeSlot);
    // A random number is drawn only when all slots are used, so filling a free slot leaves the
    // sequence of draws untouched.
    if (freeSlot != slots.end())
      *freeSlot = static_cast<std::int16_t>(group);
    else
      slots[random.random(kTopicSlots)] = static_cast<std::int16_t>(group);
  }
  topics.available = true;
}

bool anyTopicRemembered(const TopicMemory& topics) {
  return std::any_of(topics.slots.begin(), topics.slots.end(), [](std::int16_t slot) { return slot != kFreeSlot; });
}

ShortText recallTopic(const KnowledgeBase& kb, TopicMemory& topics, const ShortText& patientName, Random& random) {
  // Drawing again on a free slot makes every used slot equally likely.
  int slot;
  do slot = random.random(kTopicSlots);
  while (topics.slots[slot] == kFreeSlot);
  // The name is fetched before the slot may be freed, because the slot would then hold -1 instead
  // of a group number.
  const ShortText topic = kb.topicNameOf(topics.slots[slot]);

  if (random.random(5) >= 2) {  // forgotten three times in five
    topics.slots[slot] = kFreeSlot;
    // Freeing the only used slot turns available false; with another topic left it stays true.
    topics.available = anyTopicRemembered(topics);
  }

  // The draw gives 0 to 28; topicRemark counts from 1 and takes the added 1 off again.
  const int n = random.random(static_cast<int>(kTopicRemarks.size())) + 1;
  return topicRemark(n, topic, patientName);
}

}  // namespace zorva
