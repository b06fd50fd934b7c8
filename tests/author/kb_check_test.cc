/*
 * Feeds small knowledge bases, written as lists of records, to checkKnowledgeBase and pins what
 * comes back: the findings with line and severity, the figures, and the lines where keys and
 * groups begin. A record's place in its list, counted from 1, is the line number that a finding
 * about it must carry. described and joined turn findings and fixtures into text, for matching and
 * for failure messages. Sound bases must give no finding, faulty ones the finding named. The tests
 * share no state, so each can be changed alone.
 */
#include "author/kb_check.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/fake_outside.h"

namespace zorva {
namespace {

// Findings as "LINE error|warning: message", for readable failures.
std::vector<std::string> described(const KbCheck& check) {
  // The order of check.findings is kept, so found[0] in a test is the first finding. The tests
  // match the shape made here, as in "5 error: key ...", so a change to it must be carried into
  // them.
  std::vector<std::string> out;
  for (const KbFinding& f : check.findings)
    out.push_back(std::to_string(f.lineNumber) + (f.severity == KbSeverity::Error ? " error: " : " warning: ") +
                  f.message);
  return out;
}

// The last line gets its line break too, so that a fixture and the findings printed after it stay
// apart in a failure message.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(KbCheckTest, CleanFileHasNoFindingsAndItsFigures) {
  const KbCheck check = checkKnowledgeBase(crlf({
      "# a small base",
      "K MY MOTHER",
      "K MY MOM",
      "M IS ON MY MIND",
      "S YOUR MOTHER",
      "R TELL ME MORE ABOUT \\.",
      "R YOUR MOTHER *?",
      "K BYE",
      "P",
      "R X949",
      "K Klast",
      "R GO ON.",
      "R AND THEN?",
  }));
  EXPECT_TRUE(check.findings.empty()) << joined(described(check));
  EXPECT_FALSE(check.hasErrors());
  // K records in a row open one group together: MY MOTHER and MY MOM are group 1, BYE is group 2
  // and Klast group 3, which makes four keys in three groups.
  EXPECT_EQ(check.figures.groups, 3);
  EXPECT_EQ(check.figures.keys, 4);
  // The quit reply X949 and the two replies of the fallback count like the two of group 1.
  EXPECT_EQ(check.figures.replies, 5);
  EXPECT_EQ(check.figures.topics, 1);
  // Only group 1 counts here; the BYE group carries a P record and the last group is the fallback.
  EXPECT_EQ(check.figures.memorableGroups, 1);
  EXPECT_EQ(check.keyLines, (std::vector<int>{2, 3, 8, 11}));
  EXPECT_EQ(check.groupLines, (std::vector<int>{0, 2, 8, 11}));
}

// Each fixture ends in a sound fallback unless the fault is about it; the
// finding named must be there, on its line, with its severity.
TEST(KbCheckTest, EachFaultIsFoundOnItsLine) {
  // Messages show keys with a space on either side. With both spaces this key of 39 letters would
  // take 41 characters, and its case expects the finding that it is not padded.
  const std::string longKey = "K " + std::string(39, 'A');
  // line counts from 1 within lines. words is only a piece of the message, so the text around it
  // may change without breaking a case.
  struct Case {
    std::vector<std::string> lines;
    int line;
    KbSeverity severity;
    std::string words;
  };
  const std::vector<Case> cases = {
      {{"K A", "k lower", "R 1", "K Klast", "R GO ON."}, 2, KbSeverity::Error, "invalid record"},
      {{"K A", "", "R 1", "K Klast", "R GO ON."}, 2, KbSeverity::Error, "invalid record"},
      {{"R EARLY", "K A", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "reply before the first key"},
      {{"M EARLY", "K A", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "M record before the first key"},
      {{"S EARLY", "K A", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "S record before the first key"},
      {{"K A", "R 1"}, 1, KbSeverity::Error, "not \" Klast \""},
      {{"K A", "R 1", "K Klast"}, 3, KbSeverity::Error, "has no replies"},
      {{"K Klast", "R 1", "K A", "R 2"}, 1, KbSeverity::Error, "before the last key"},
      {{"K mother", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "not in capitals"},
      {{longKey, "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "not padded"},
      {{"K SELF-HARM", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "holds '-'"},
      {{"K HELLO, YOU", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "holds ','"},
      {{"K I", "R 1", "K I AM", "R 2", "K Klast", "R GO ON."}, 3, KbSeverity::Error,
       "\" I AM \" can never answer: the key \" I \" on line 1"},
      {{"K AM", "K I AM", "R 1", "K Klast", "R GO ON."}, 2, KbSeverity::Error, "can never answer"},
      {{"K A", "R 1", "K A", "R 2", "K Klast", "R GO ON."}, 3, KbSeverity::Error,
       "duplicate of the key \" A \" on line 1"},
      {{"K A", "R ONE * AND _", "M IT", "K Klast", "R GO ON."}, 2, KbSeverity::Error, "more than one * or _"},
      {{"K BYE", "R X949", "R GOODBYE THEN.", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "quit reply X949"},
      {{"K A", "M 1234567890123456789012345", "R 1 *", "K Klast", "R GO ON."}, 2, KbSeverity::Warning,
       "cut at 25 characters"},
      {{"K A", "S 12345678901234567890123456", "R 1", "K Klast", "R GO ON."}, 2, KbSeverity::Warning,
       "cut at 25 characters"},
      {{"K A", "R WHY *?", "K Klast", "R GO ON."}, 1, KbSeverity::Warning, "no M record"},
      {{"K A", "R 1", "K Klast", "R GO ON *."}, 3, KbSeverity::Warning, "the fallback has templates"},
      {{"C", "K A", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "C record before the first key"},
      {{"K A", "R 1", "K B", "C", "R 2", "K Klast", "R GO ON."}, 3, KbSeverity::Error,
       "care group of the key \" B \" stands after the ordinary group of the key \" A \" on line 1"},
      {{"K A", "R 1", "K B", "F", "R 2", "K Klast", "R GO ON."}, 3, KbSeverity::Error,
       "follow-up group of the key \" B \" stands after"},
      // A harmless sense before the care keys it holds is fine; a key beside it that holds none is not.
      {{"K BEAT ME AT CHESS", "K CHESS", "R 1", "K BEAT ME", "C", "R 2", "K Klast", "R GO ON."}, 4,
       KbSeverity::Error, "care group of the key \" BEAT ME \" stands after"},
      {{"K A", "C", "S DANGER", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "has a topic name"},
      {{"K A", "C", "R X949", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "holds the quit reply X949"},
      {{"K A", "C", "R 1", "K Klast", "C", "R GO ON."}, 4, KbSeverity::Error, "the fallback's group is marked"},
      {{"K NO", "F", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Warning, "but no care group"},
      {{"T", "K A", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error, "T record before the first key"},
      {{"K A", "C", "T", "R 1", "K Klast", "R GO ON."}, 1, KbSeverity::Error,
       "care group of the key \" A \" is marked tender too"},
      {{"K DIE", "C", "R 1", "K NO", "F", "T", "R 2", "K Klast", "R GO ON."}, 4, KbSeverity::Error,
       "follow-up group of the key \" NO \" is marked tender too"},
      {{"K A", "R 1", "K Klast", "T", "R GO ON."}, 3, KbSeverity::Error, "the fallback's group is marked tender"},
      {{"K A", "R SAME.", "R 1", "K B", "R 2", "R SAME.", "K Klast", "R GO ON."}, 6, KbSeverity::Warning,
       "reply \" SAME. \" stands also in the group of the key \" A \" on line 1"},
  };
  for (const Case& c : cases) {
    const KbCheck check = checkKnowledgeBase(crlf(c.lines));
    const std::vector<std::string> found = described(check);
    const std::string prefix =
        std::to_string(c.line) + (c.severity == KbSeverity::Error ? " error: " : " warning: ");
    // Other findings may stand beside the expected one, since one fault can break several rules.
    // The search for the prefix looks at position 0 only; otherwise "1 error: " would also be
    // found inside "11 error: ".
    const bool present = std::any_of(found.begin(), found.end(), [&](const std::string& f) {
      return f.rfind(prefix, 0) == 0 && f.find(c.words) != std::string::npos;
    });
    EXPECT_TRUE(present) << joined(c.lines) << "expected " << prefix << c.words << "\ngot:\n" << joined(found);
    // For a warning case this demands that there is no error at all, so such a fixture must be
    // sound in every other respect.
    EXPECT_EQ(check.hasErrors(), c.severity == KbSeverity::Error) << joined(c.lines) << joined(found);
  }
}

// A longer key that holds a care key takes that harmless sense away from care
// when it stands first, so its group may come before the care groups.
TEST(KbCheckTest, AHarmlessSenseMayStandBeforeTheCareKeysItHolds) {
  // The only key of the first group holds BEAT ME whole. With a second key CHESS beside it, the
  // same order is an error in the cases above.
  const KbCheck narrowed = checkKnowledgeBase(
      crlf({"K BEAT ME AT CHESS", "R WHO WON THE NEXT GAME?", "K BEAT ME", "C", "R 1", "K Klast", "R GO ON."}));
  EXPECT_TRUE(narrowed.findings.empty()) << joined(described(narrowed));
}

// Follow-up keys count only on the turn after a care reply, so ordinary keys
// may repeat or contain them; among themselves they shadow as usual. An
// ordinary group may be tender.
TEST(KbCheckTest, FollowUpKeysShadowNoOrdinaryKey) {
  const KbCheck clean = checkKnowledgeBase(crlf({"K WANT TO DIE", "C", "R PLEASE CALL A CRISIS LINE.", "K NO", "F",
                                                 "R IT IS HARD TO TELL.", "K NO ONE", "K NO", "T", "R 3", "K Klast",
                                                 "R GO ON."}));
  EXPECT_TRUE(clean.findings.empty()) << joined(described(clean));
  EXPECT_EQ(clean.figures.careGroups, 1);
  EXPECT_EQ(clean.figures.followUpGroups, 1);
  EXPECT_EQ(clean.figures.tenderGroups, 1);

  // Both keys belong to one group here, and the longer one is still reported: a line with NO ONE
  // in it also contains NO, which stands first.
  const KbCheck shadowed = checkKnowledgeBase(
      crlf({"K DIE", "C", "R 1", "K NO", "K NO ONE", "F", "R 2", "K Klast", "R GO ON."}));
  const std::vector<std::string> found = described(shadowed);
  // Stops the test when the count is wrong, as found[0] below needs an entry.
  ASSERT_EQ(found.size(), 1u) << joined(found);
  EXPECT_EQ(found[0].rfind("5 error: key \" NO ONE \" can never answer", 0), 0u) << found[0];
}

TEST(KbCheckTest, AKeyThatCanNeverMatchShadowsNothing) {
  const KbCheck check = checkKnowledgeBase(crlf({"K mother", "R 1", "K MY mother", "R 2", "K Klast", "R GO ON."}));
  for (const std::string& f : described(check)) EXPECT_EQ(f.find("can never answer"), std::string::npos) << f;
}

TEST(KbCheckTest, MoreThan420GroupsIsAWarningWhereGroup421Begins) {
  std::vector<std::string> lines;
  for (int g = 1; g <= 421; ++g) {
    // Keys are compared as whole words, so KEY1 does not shadow KEY10 and the numbered keys bring
    // no findings of their own.
    lines.push_back("K KEY" + std::to_string(g));
    lines.push_back("R REPLY " + std::to_string(g) + ".");  // each its own: no reply shared
  }
  lines.push_back("K Klast");
  lines.push_back("R GO ON.");
  const KbCheck check = checkKnowledgeBase(crlf(lines));
  // The 421 numbered groups and the fallback. The group past the limit is warned about once, not
  // again for number 422.
  EXPECT_EQ(check.figures.groups, 422);
  ASSERT_EQ(check.findings.size(), 1u) << joined(described(check));
  EXPECT_EQ(check.findings[0].lineNumber, 841);
  EXPECT_EQ(check.findings[0].severity, KbSeverity::Warning);
  EXPECT_FALSE(check.hasErrors());
  EXPECT_NE(check.findings[0].message.find("older readers of the format stop at 420 groups"), std::string::npos);
}

TEST(KbCheckTest, FindingsComeInLineOrderAndTheReportNamesTheFile) {
  const KbCheck check = checkKnowledgeBase(crlf({"K I", "R 1", "K I AM", "R 2", "x bad"}));
  std::ostringstream out;
  writeCheckReport(check, "kb/ZORVA.DAT", out);
  const std::string report = out.str();
  // Position 0 means that the report opens with this finding, with no heading before it.
  EXPECT_EQ(report.find("kb/ZORVA.DAT:3: error: key \" I AM \" can never answer"), 0u) << report;
  EXPECT_LT(report.find("kb/ZORVA.DAT:3:"), report.find("kb/ZORVA.DAT:5: error: invalid record")) << report;
  // The figures are printed even when there are errors. The number of errors is left out of the
  // text searched for, so further errors in this fixture do not matter.
  EXPECT_NE(report.find("errors, 0 warnings\ngroups 2 (older readers stop at 420), keys 2, replies 2, topics 0, "
                        "memorable groups 2\n"),
            std::string::npos)
      << report;
}

TEST(KbCheckTest, NoKeyAtAllIsAnError) {
  const KbCheck check = checkKnowledgeBase(crlf({"# nothing here"}));
  ASSERT_EQ(check.findings.size(), 1u);
  EXPECT_EQ(check.findings[0].lineNumber, 0);
  EXPECT_TRUE(check.hasErrors());
}

}  // namespace
}  // namespace zorva
