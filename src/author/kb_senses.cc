/*
 * Tests whether labelled patient lines reach the group their label names. checkSenses turns the
 * label into a group number, types the line as the coverage check does, searches the keys and
 * compares the two groups. Misses and unreadable cases are collected apart, and writeSensesReport
 * merges them by line number. The report must be given the same KbCheck, since misses hold group
 * numbers that it turns back into names.
 */
#include "author/kb_senses.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "author/kb_line_coverage.h"
#include "common/visible_text.h"
#include "knowledge/key_search.h"

namespace zorva {

namespace {

constexpr std::string_view kFallbackLabel = "*";

// Strips spaces but not tabs. The result is a view into the caller's text, so it must be copied to
// outlive it.
std::string_view unpadded(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Each key as written in the data file, to its group: an ordinary group
// before a follow-up group with the same key, else the first in file order.
std::map<std::string, int, std::less<>> groupsByKey(const KnowledgeBase& kb) {
  // The transparent comparison lets checkSenses look up a string_view label without building a
  // string.
  std::map<std::string, int, std::less<>> groups;
  // emplace keeps the entry that is already there, so the pass over ordinary groups must come
  // first. A key held by follow-up group 3 and ordinary group 9 therefore maps to 9, whichever
  // stands first in the file.
  for (const bool followUp : {false, true})
    for (const KeyNode& key : kb.keyList)
      if (kb.isFollowUpGroup(key.groupNumber) == followUp)
        groups.emplace(std::string(unpadded(key.text.view())), key.groupNumber);
  return groups;
}

// The first key of each group, by group number.
std::vector<const KeyNode*> firstKeys(const KnowledgeBase& kb) {
  // One entry more than there are groups, so a group number is its own index. A group without keys
  // stays null, which groupName allows for.
  std::vector<const KeyNode*> first(kb.groupCount() + 1, nullptr);
  for (const KeyNode& key : kb.keyList)
    if (first[key.groupNumber] == nullptr) first[key.groupNumber] = &key;
  return first;
}

// "group 12 (MY MOTHER)": the group by its first key.
std::string groupName(const std::vector<const KeyNode*>& first, int group) {
  // A number out of range is still named, with empty brackets: group 0 gives "group 0 ()".
  const KeyNode* key = group >= 1 && group < static_cast<int>(first.size()) ? first[group] : nullptr;
  return "group " + std::to_string(group) + " (" + (key == nullptr ? "" : std::string(unpadded(key->text.view()))) + ")";
}

}  // namespace

KbSenses checkSenses(const KbCheck& check, std::string_view text) {
  const KnowledgeBase& kb = check.kb;
  KbSenses senses;
  const auto groups = groupsByKey(kb);
  const std::vector<const KeyNode*> first = firstKeys(kb);
  // The fallback is the last key in the list. With no keys at all the group is 0, which never
  // counts as reached.
  const int fallbackGroup = kb.keyList.empty() ? 0 : kb.keyList.back().groupNumber;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line end; the whole rest is then removed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Skipped lines have already been counted, so reported numbers match the file. The "#" must be
    // the first character: after a space it no longer marks a comment.
    if (unpadded(line).empty() || line.front() == '#') continue;

    // Only the first tab divides the line; later ones stay in the patient's text.
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      senses.errors.push_back({lineNumber, KbSeverity::Error, "no tab between the key and the patient's line"});
      continue;
    }
    // The label is not trimmed, while the keys in the map are, so "MOTHER" followed by a space
    // before the tab is an unknown key.
    const std::string_view label = line.substr(0, tab);
    const std::string typed(line.substr(tab + 1));
    int expected = 0;
    if (label == kFallbackLabel) {
      expected = fallbackGroup;
    } else if (const auto found = groups.find(label); found != groups.end()) {
      expected = found->second;
    } else {
      senses.errors.push_back(
          {lineNumber, KbSeverity::Error, "unknown key \"" + std::string(label) + "\": no group of the data file has it"});
      continue;
    }

    // Lines with errors have left the loop by now, so they do not lower the share of cases
    // reached.
    ++senses.cases;
    // Filled in as a miss from the start and dropped if the case is reached. The answering group
    // stays 0 when the line never gets to the search.
    SenseMiss miss{lineNumber, typed, expected, 0, ""};
    const TypedLine turn = typeLine(typed);
    if (turn.kind == TypedLine::Kind::Blank) {
      miss.answeredBy = "nothing: the line is screened as blank";
    } else if (turn.kind == TypedLine::Kind::ExitWord) {
      miss.answeredBy = "nothing: the exit word ends the program";
    } else if (const int found = firstKeyIn(turn.lines.patientLine, kb); found >= 0) {
      const KeyNode& key = kb.keyList[found];
      miss.answeredGroup = key.groupNumber;
      miss.answeredBy = groupName(first, key.groupNumber) + " with the key " + std::string(unpadded(key.text.view()));
    } else {
      miss.answeredGroup = fallbackGroup;
      miss.answeredBy = "the fallback, " + groupName(first, fallbackGroup);
    }
    // Without the second test, a "*" case with a blank line would count as reached in a knowledge
    // base without keys, as both groups are 0.
    if (miss.answeredGroup == expected && expected > 0)
      ++senses.reached;
    else
      senses.misses.push_back(std::move(miss));
  }
  return senses;
}

void writeSensesReport(const KbCheck& check, const KbSenses& senses, std::string_view fileName, std::ostream& out) {
  char share[16];
  // The 100.0 comes first so that the division is not done in integers: 3 of 4 gives 75.0%.
  std::snprintf(share, sizeof share, "%.1f%%", senses.cases == 0 ? 0.0 : 100.0 * senses.reached / senses.cases);
  out << "senses " << fileName << ": " << senses.cases << " cases, reached " << senses.reached << " (" << share
      << "), missed " << senses.misses.size() << ", errors " << senses.errors.size() << '\n';
  const std::vector<const KeyNode*> first = firstKeys(check.kb);
  std::vector<std::pair<int, std::string>> findings;
  for (const SenseMiss& miss : senses.misses)
    findings.emplace_back(miss.lineNumber, "miss: \"" + miss.line + "\" should reach " +
                                               groupName(first, miss.expectedGroup) + ", answered by " + miss.answeredBy);
  for (const KbFinding& error : senses.errors) findings.emplace_back(error.lineNumber, "error: " + error.message);
  // The two lists are each in line order, but joined end to end they are not. Sorting by line
  // number alone lets the author read the findings alongside the senses file.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [line, text] : findings) out << fileName << ':' << line << ": " << visibleText(text) << '\n';
}

}  // namespace zorva
