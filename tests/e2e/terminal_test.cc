// The real program in a real terminal (tmux): what the terminal layer draws,
// which keys it hears, how it ends and what it gives back. These tests wait
// for the program in real time; they are kept few.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <cstring>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/tmux_terminal.h"

namespace zorva {
namespace {

using Rows = std::vector<std::string>;

const std::string kProgram = ZORVA_BINARY_DIR "/qmxzorva";
const std::string kData = ZORVA_SOURCE_DIR "/data";

std::string repeated(const std::string& glyph, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += glyph;
  return out;
}

const std::string kRule = repeated("─", 80);

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) {
      out.push_back(text.substr(from));
      break;
    }
    out.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return out;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxTerminal::available()) GTEST_SKIP() << "tmux is not installed";
  }

  // From the start through the loading sequence to the ready prompt. Past
  // August 2000 one start in three first tells that the version is getting
  // old: a key goes on.
  static void watchSplash(TmuxTerminal& term) {
    const std::regex percentage(" [0-9]{1,2}\\.[0-9]%$");
    const std::string ageNotice = "Press any key to start current version...";
    bool loading = false;
    auto loadingOrNotice = [&](const Rows& rows) {
      loading = rows.size() == 25 && std::regex_search(rows[23], percentage);
      return loading || (rows.size() > 6 && rows[6] == ageNotice);
    };
    ASSERT_TRUE(term.waitFor(loadingOrNotice, "a loading percentage on row 24"));
    if (!loading) {
      term.keys({"Space"});
      ASSERT_TRUE(term.waitFor([&](const Rows& rows) { return loadingOrNotice(rows) && loading; },
                               "a loading percentage on row 24 after the notice"));
    }
    ASSERT_TRUE(term.waitForText("Ready to begin session. Press Q to quit or any other key to continue..."));
    const Rows rows = term.rows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_TRUE(rows[0].starts_with("Running QMX-ZORVA version 3.86 by Arlon Venn.")) << rows[0];
    EXPECT_EQ(rows[1], "") << "the dots are erased";
    EXPECT_TRUE(rows[23].ends_with("   100%")) << rows[23];
    // The frame: box-drawing glyphs, not the letters of a line-drawing set.
    EXPECT_EQ(rows[3], "     ┌" + repeated("─", 65) + "┐");
    EXPECT_EQ(rows[20], "     └" + repeated("─", 65) + "┘");
    for (int row = 5; row <= 20; ++row) {
      EXPECT_TRUE(rows[row - 1].starts_with("     │")) << "row " << row << ": " << rows[row - 1];
      EXPECT_TRUE(rows[row - 1].ends_with("│")) << "row " << row << ": " << rows[row - 1];
    }
    EXPECT_TRUE(contains(term.screen(), "█")) << "the banners' blocks";
  }

  // The patient waits at an empty prompt: the cursor after " > " on a row
  // that holds nothing else, below the row that shows the line typed last
  // (when there is one).
  static TmuxTerminal::ScreenTest atEmptyPrompt(TmuxTerminal& term, const std::string& after = "") {
    return [&term, after](const Rows& rows) {
      const TmuxTerminal::Cursor at = term.cursor();
      if (at.column != 4 || at.row < 1 || at.row > static_cast<int>(rows.size()) || rows[at.row - 1] != " >")
        return false;
      if (after.empty()) return true;
      for (int row = at.row - 1; row >= 1; --row) {
        if (rows[row - 1] == " > " + after) return true;
      }
      return false;
    };
  }

  // The patient types a line (shorter than a row) and Enter once it shows.
  static void typeLine(TmuxTerminal& term, const std::string& line) {
    term.type(line);
    ASSERT_TRUE(term.waitForText(" > " + line));
    term.keys({"Enter"});
  }

  // The name prompt, typed out whole on row 1 of a screen that is otherwise
  // blank. The prompt is drawn from many ("HOW SHALL I CALL YOU:" names no
  // NAME): every one of them ends with a colon.
  static bool namePromptShown(const Rows& rows) {
    if (rows.empty() || !rows[0].ends_with(":")) return false;
    for (std::size_t row = 1; row < rows.size(); ++row)
      if (rows[row].find_first_not_of(' ') != std::string::npos) return false;
    return true;
  }

  // The name at its prompt: up to the first prompt of the conversation,
  // between its rules.
  static void giveName(TmuxTerminal& term, const std::string& name) {
    term.type(name + "\r");
    ASSERT_TRUE(term.waitFor(atEmptyPrompt(term), "the first prompt of the conversation"));
    const Rows rows = term.rows();
    EXPECT_EQ(rows[23], kRule) << "the lower rule";
    const int upperRule = term.cursor().row - 1;
    EXPECT_GE(upperRule, 3);
    EXPECT_EQ(rows[upperRule - 1], kRule) << "the upper rule, row " << upperRule;
  }

  // From the start to the first prompt of the conversation.
  static void beginConversation(TmuxTerminal& term, const std::string& name) {
    watchSplash(term);
    if (HasFatalFailure()) return;
    term.keys({"Enter"});
    ASSERT_TRUE(term.waitFor(namePromptShown, "the name prompt"));
    giveName(term, name);
  }

  // Says goodbye until the quit menu shows (the data file answers these with
  // the quit marker; a screen, too short or a long-talk remark, may answer
  // first, so there is another to try), then quits with Q and a key. The
  // lines typed are added to typed.
  static void sayGoodbyeAndQuit(TmuxTerminal& term, std::vector<std::string>& typed) {
    const std::vector<std::string> leaving = {"i think i have to go now, goodbye", "sorry, but i must go now",
                                              "i want to leave this room now"};
    bool menu = false;
    for (const std::string& line : leaving) {
      typeLine(term, line);
      if (HasFatalFailure()) return;
      typed.push_back(line);
      const auto menuOrPrompt = atEmptyPrompt(term, line);
      ASSERT_TRUE(term.waitFor(
          [&](const Rows& now) {
            menu = now.size() == 25 && now[24] == repeated(" ", 25) + "Quit / Continue / New patient";
            return menu || menuOrPrompt(now);
          },
          "the quit menu or the next prompt"));
      if (menu) break;
    }
    ASSERT_TRUE(menu) << term.screen();
    term.keys({"q"});
    ASSERT_TRUE(term.waitForText("Press any key to terminate Zorva..."));
    term.keys({"x"});
  }

  // A conversation is private: the history folder and its files are for
  // their owner alone.
  void expectPrivateHistory() const {
    const std::pair<std::string, mode_t> modes[] = {
        {"HISTORY", 0700}, {"HISTORY/ZORVHST.DAT", 0600}, {"HISTORY/LOG00001.LOG", 0600}};
    for (const auto& [name, mode] : modes) {
      struct stat status {};
      ASSERT_EQ(stat(work.file(name).c_str(), &status), 0) << name;
      EXPECT_EQ(status.st_mode & 07777, mode) << name;
    }
  }

  TempFolder work;
};

TEST_F(TerminalTest, ANewPatientTalksAndQuits) {
  TmuxTerminal term({kProgram, kData}, work.path());
  watchSplash(term);
  if (HasFatalFailure()) return;
  term.keys({"Enter"});
  ASSERT_TRUE(term.waitFor(namePromptShown, "the name prompt"));
  const std::string prompt = term.rows()[0];

  // The window made smaller and large again: a notice, then all of it back.
  term.resize({70, 20});
  ASSERT_TRUE(term.waitForText("Please make this terminal at least 80x25 (now 70x20)."));
  term.resize({80, 25});
  ASSERT_TRUE(term.waitFor([&](const Rows& rows) { return !rows.empty() && rows[0] == prompt; },
                           "the name prompt again"));
  EXPECT_EQ(term.cursor().column, static_cast<int>(prompt.size()) + 2) << "the cursor at the name field";

  giveName(term, "dan");
  if (HasFatalFailure()) return;

  const std::string first = "i feel sad about my mother and my work";
  typeLine(term, first);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(term.waitFor(atEmptyPrompt(term, first), "the prompt of the second turn"));
  Rows rows = term.rows();
  EXPECT_TRUE(rows[0].starts_with("Zorva V3.86 (c) Arlon Venn 2000. Date: ")) << rows[0];
  EXPECT_TRUE(rows[0].ends_with("Total Quotes: 2.")) << rows[0];
  EXPECT_TRUE(rows[1].starts_with("Patient: Dan.")) << rows[1];

  std::vector<std::string> typed;
  sayGoodbyeAndQuit(term, typed);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(term.waitForExit());
  EXPECT_EQ(term.exitCode(), 0);
  expectPrivateHistory();

  const std::vector<std::string> log = lines(work.read("HISTORY/LOG00001.LOG"));
  ASSERT_GE(log.size(), 12u) << work.read("HISTORY/LOG00001.LOG");
  EXPECT_EQ(log[0], "QMX-Zorva V3.86 log file #1.");
  EXPECT_TRUE(log[1].starts_with("Starting time: ")) << log[1];
  EXPECT_EQ(log[2], "");
  EXPECT_EQ(log[3], "Patient: DAN.");
  EXPECT_EQ(log[4], "");
  EXPECT_TRUE(log[5].starts_with("Zorva: ")) << "the greeting: " << log[5];
  // What the patient typed, each under the patient's name, in order.
  std::vector<std::string> patientLines;
  for (const std::string& line : log) {
    if (line.starts_with("Dan  : ")) patientLines.push_back(line.substr(7));
  }
  typed.insert(typed.begin(), first);
  EXPECT_EQ(patientLines, typed);
  // The quit question, the decision, the goodbye, the ending.
  const std::size_t n = log.size();
  EXPECT_EQ(log[n - 6].substr(0, 7), "Dan  : ");
  EXPECT_TRUE(log[n - 5].starts_with("Zorva: ")) << log[n - 5];
  EXPECT_EQ(log[n - 4], "Dan decided to quit.");
  EXPECT_TRUE(log[n - 3].starts_with("Zorva: ")) << log[n - 3];
  EXPECT_EQ(log[n - 2], "");
  EXPECT_TRUE(std::regex_match(log[n - 1], std::regex("Conversation ended at: [0-9]{1,2}:[0-9]{2}:[0-9]{2}\\.")))
      << log[n - 1];
}

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The process whose parent is the given one (a number as text), from /proc.
// Other processes come and go meanwhile: one that ends while its entry is
// read is passed over.
std::string childOf(const std::string& parent) {
  const int parentId = std::atoi(parent.c_str());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat;
    try {
      stat = readWhole(entry.path().string() + "/stat");
    } catch (const std::ios_base::failure&) {
      continue;
    }
    // pid (name) state ppid ...: the name may hold spaces, not ")".
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    int ppid = 0;
    if (rest >> state >> ppid && ppid == parentId) return name;
  }
  return "";
}

// The words of `stty -a` on the screen, after a program has ended.
std::vector<std::string> words(const std::string& screen) {
  std::vector<std::string> out;
  std::istringstream in(screen);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// The terminal's modes are a shell's again: lines edited and echoed, Ctrl-S
// and Ctrl-Q for the flow, Enter as a line feed.
void expectShellModes(const std::string& screen) {
  const std::vector<std::string> modes = words(screen);
  for (const std::string mode : {"icanon", "echo", "isig", "ixon", "icrnl", "opost"}) {
    EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end()) << mode << "\n" << screen;
    EXPECT_EQ(std::find(modes.begin(), modes.end(), "-" + mode), modes.end()) << mode << "\n" << screen;
  }
}

// Every line of a log ends in CR LF: nothing was cut in the middle.
void expectWholeLines(const std::string& log) {
  ASSERT_FALSE(log.empty());
  EXPECT_TRUE(log.ends_with("\r\n")) << log;
  for (std::size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', at + 1))
    EXPECT_TRUE(at > 0 && log[at - 1] == '\r') << "a bare line feed at byte " << at << "\n" << log;
}

TEST_F(TerminalTest, CtrlCAndCtrlBackslashEndTheProgramKeepingTheLogAndGiveTheTerminalBack) {
  const struct {
    const char* key;
    int signal;
  } ways[] = {{"C-c", SIGINT}, {"C-\\", SIGQUIT}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.key);
    TempFolder folder;
    // A shell around the program: its screen before, the program's core
    // size limit while it runs, and the terminal's modes after.
    TmuxTerminal term({"/bin/sh", "-c",
                       "trap : INT QUIT; echo the shell was here; echo $$ >shell.pid; \"$0\" \"$1\"; code=$?; "
                       "stty -a; exit $code",
                       kProgram, kData},
                      folder.path());
    beginConversation(term, "eve");
    if (HasFatalFailure()) return;
    const std::string said = "i am worried about my father and my sister";
    typeLine(term, said);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(term.waitFor(atEmptyPrompt(term, said), "the prompt of the second turn"));
    term.type("and this line is never finished");
    ASSERT_TRUE(term.waitForText(" > and this line is never finished"));

    // A crash would leave no core file with the conversation in it.
    const std::string limits = readWhole("/proc/" + childOf(folder.read("shell.pid")) + "/limits");
    EXPECT_TRUE(std::regex_search(limits, std::regex("Max core file size +0 +0 "))) << limits;

    term.keys({way.key});
    ASSERT_TRUE(term.waitForExit());
    EXPECT_EQ(term.exitCode(), 128 + way.signal);

    // The shell's own screen is back, with nothing of the program's on it.
    const Rows rows = term.rows();
    const std::string screen = term.screen();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], "the shell was here") << screen;
    EXPECT_FALSE(contains(screen, "─")) << screen;
    EXPECT_FALSE(contains(screen, " > ")) << screen;
    expectShellModes(screen);

    // The log holds every line said or typed, and no ending: the
    // conversation did not end, the program did.
    const std::string text = folder.read("HISTORY/LOG00001.LOG");
    expectWholeLines(text);
    const std::vector<std::string> log = lines(text);
    ASSERT_GE(log.size(), 8u) << text;
    EXPECT_EQ(log[0], "QMX-Zorva V3.86 log file #1.");
    EXPECT_EQ(log[3], "Patient: EVE.");
    EXPECT_TRUE(log[5].starts_with("Zorva: ")) << "the greeting: " << log[5];
    const std::size_t n = log.size();
    EXPECT_EQ(log[n - 2], "Eve  : " + said);
    EXPECT_TRUE(log[n - 1].starts_with("Zorva: ")) << "the answer: " << log[n - 1];
  }
}

TEST_F(TerminalTest, TheFileSizeLimitEndsTheProgramOnAWholeLogLine) {
  // 512 bytes: the log reaches the limit within a few turns.
  TmuxTerminal term({"/bin/sh", "-c", "ulimit -f 1; \"$0\" \"$1\"; code=$?; stty -a; exit $code", kProgram, kData},
                    work.path());
  beginConversation(term, "eve");
  if (HasFatalFailure()) return;
  const std::string said = "i am worried about my father and my sister and all of my work";
  for (int turn = 0; turn < 12 && !term.exitCode(); ++turn) {
    term.type(said + "\r");
    ASSERT_TRUE(term.waitFor([&](const Rows& rows) { return term.exitCode() || atEmptyPrompt(term, said)(rows); },
                             "the next prompt or the end"));
    // The answer is logged before it is typed out: the prompt comes after.
  }
  ASSERT_TRUE(term.waitForExit());
  // As on a full disk: the run-time error of a failed write, not the signal.
  EXPECT_EQ(term.exitCode(), 101);
  EXPECT_TRUE(contains(term.screen(), "Runtime error 101 at writing LOG00001.LOG in " + work.file("HISTORY") + "."))
      << term.screen();
  expectShellModes(term.screen());
  const std::string text = work.read("HISTORY/LOG00001.LOG");
  EXPECT_LE(text.size(), 512u);
  expectWholeLines(text);
}

// The sound library's default device written to a FIFO: with nobody
// reading it, opening the device blocks; with a reader that stops, so do the
// writes. Neither may hold the screen or the end.
TEST_F(TerminalTest, ASoundDeviceThatBlocksHoldsNeitherTheScreenNorTheEnd) {
  ASSERT_EQ(mkfifo(work.file("sound.fifo").c_str(), 0600), 0);
  work.write(".asoundrc", "pcm.!default { type file; slave.pcm \"null\"; file \"" + work.file("sound.fifo") + "\" }\n");
  const std::vector<std::string> home = {"HOME=" + work.path()};
  {
    SCOPED_TRACE("nobody reads the device");
    TmuxTerminal term({kProgram, kData}, work.path(), {}, home);
    ASSERT_TRUE(term.waitFor(
        [](const Rows& rows) {
          return !rows.empty() && (rows[0].starts_with("Loading QMX-ZORVA version 3.86") ||
                                   rows[0] == "This version of QMX-Zorva is getting old.");
        },
        "the splash or the age notice", std::chrono::seconds(5)));
    watchSplash(term);
    if (HasFatalFailure()) return;
    term.keys({"q"});
    ASSERT_TRUE(term.waitForExit(std::chrono::seconds(1)));
    EXPECT_EQ(term.exitCode(), 0);
  }
  SCOPED_TRACE("the reader stops in mid-conversation");
  TmuxTerminal term({"/bin/sh", "-c", "cat sound.fifo >/dev/null & echo $! >reader.pid; \"$0\" \"$1\"; code=$?; stty -a; exit $code",
                     kProgram, kData},
                    work.path(), {}, home);
  beginConversation(term, "dan");
  if (HasFatalFailure()) return;
  const std::string first = "i feel sad about my mother and my work";
  typeLine(term, first);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(term.waitFor(atEmptyPrompt(term, first), "the prompt of the second turn"));
  const int reader = std::atoi(work.read("reader.pid").c_str());
  ASSERT_GT(reader, 1);
  kill(reader, SIGSTOP);
  // The clicks of the next answer fill the FIFO; the answer comes all the same.
  const std::string second = "my father never listens to me when i talk";
  typeLine(term, second);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(term.waitFor(atEmptyPrompt(term, second), "the prompt of the third turn"));
  std::vector<std::string> typed;
  sayGoodbyeAndQuit(term, typed);
  // The screen rolls up for 0.85 s; a device stuck in a write is not
  // waited for.
  const bool ended = term.waitForExit(std::chrono::seconds(1));
  kill(reader, SIGKILL);
  ASSERT_TRUE(ended);
  EXPECT_EQ(term.exitCode(), 0);
  expectShellModes(term.screen());
}

// Every signal that would end the program gives the terminal back as it
// found it: those that ask for an end keep the log and exit with 128 + the
// signal, a crash dies of its signal after the terminal is restored. Each
// comes while Zorva types out her answer; all run side by side.
TEST_F(TerminalTest, EverySignalThatEndsTheProgramGivesTheTerminalBack) {
  const struct {
    int signal;
    bool crash;
  } cases[] = {
      {SIGUSR1, false},   {SIGUSR2, false}, {SIGALRM, false}, {SIGVTALRM, false}, {SIGPROF, false},
      {SIGIO, false},     {SIGPWR, false},  {SIGSTKFLT, false}, {SIGXCPU, false}, {SIGTERM, false},
      {SIGRTMIN, false},  {SIGRTMAX, false}, {SIGSEGV, true},  {SIGABRT, true},   {SIGBUS, true},
      {SIGFPE, true},     {SIGILL, true},   {SIGTRAP, true},  {SIGSYS, true},
  };
  // The terminal's modes before and after, and how the program ended, as
  // its parent sees it: "exit N" or "signal N".
  const std::string script =
      "stty -g >before; echo $$ >shell.pid; exec perl -e '"
      "system @ARGV; my $w = $?; system \"stty -g >after\"; open my $f, \">\", \"status\";"
      "print $f (($w & 127) ? \"signal \" . ($w & 127) : \"exit \" . ($w >> 8))' \"$0\" \"$1\" -n";
  struct Run {
    TempFolder folder;
    std::unique_ptr<TmuxTerminal> term;
  };
  std::vector<std::unique_ptr<Run>> runs;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    runs.push_back(std::make_unique<Run>());
    runs.back()->term =
        std::make_unique<TmuxTerminal>(std::vector<std::string>{"/bin/sh", "-c", script, kProgram, kData},
                                       runs.back()->folder.path());
  }
  // Each step is taken on every run before the next, so that they all go
  // on at once: past the splash (and the age notice some starts show), the
  // name, a line, then the signal once the answer shows.
  const std::string ageNotice = "Press any key to start current version...";
  const std::string ready = "Ready to begin session.";
  auto shows = [](const Rows& rows, const std::string& text) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return contains(row, text); });
  };
  for (auto& run : runs) {
    ASSERT_TRUE(run->term->waitFor([&](const Rows& rows) { return shows(rows, ready) || shows(rows, ageNotice); },
                                   "the ready prompt or the age notice"));
    if (!shows(run->term->rows(), ready)) run->term->keys({"Space"});
  }
  for (auto& run : runs) {
    ASSERT_TRUE(run->term->waitForText(ready));
    run->term->keys({"Enter"});
  }
  for (auto& run : runs) {
    ASSERT_TRUE(run->term->waitFor(namePromptShown, "the name prompt"));
    run->term->type("dan\r");
  }
  const std::string said = "i feel sad about my mother and my work";
  for (auto& run : runs) {
    ASSERT_TRUE(run->term->waitFor(atEmptyPrompt(*run->term), "the first prompt of the conversation"));
    run->term->type(said + "\r");
  }
  // The answer is being typed: a row below the patient's line has letters.
  auto answering = [&](const Rows& rows) {
    const auto line = std::find(rows.begin(), rows.end(), " > " + said);
    return line != rows.end() && line + 1 != rows.end() && line[1].size() > 1 && line[1] != " >";
  };
  for (std::size_t i = 0; i < runs.size(); ++i) {
    ASSERT_TRUE(runs[i]->term->waitFor(answering, "the answer being typed"));
    const int program = std::atoi(childOf(runs[i]->folder.read("shell.pid")).c_str());
    ASSERT_GT(program, 1);
    kill(program, cases[i].signal);
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const int sig = cases[i].signal;
    SCOPED_TRACE(std::string(strsignal(sig)) + " (" + std::to_string(sig) + ")");
    Run& run = *runs[i];
    ASSERT_TRUE(run.term->waitForExit());
    EXPECT_EQ(run.folder.read("status"), (cases[i].crash ? "signal " : "exit ") +
                                             std::to_string(cases[i].crash ? sig : 128 + sig));
    EXPECT_EQ(run.folder.read("after"), run.folder.read("before"));
    EXPECT_FALSE(contains(run.term->screen(), "─")) << run.term->screen();
    const std::string log = run.folder.read("HISTORY/LOG00001.LOG");
    expectWholeLines(log);
    EXPECT_TRUE(log.starts_with("QMX-Zorva V3.86 log file #1.\r\n")) << log;
    EXPECT_TRUE(contains(log, "\r\nDan  : " + said + "\r\n")) << log;
  }
}

TEST_F(TerminalTest, EscapeSequencesTheProgramDoesNotKnowTypeNothing) {
  // The library knows ESC [ M as its mouse key where the terminal's
  // description says so (screen), and leaves it to the program elsewhere.
  for (const char* type : {"xterm-256color", "screen"}) {
    SCOPED_TRACE(type);
    TempFolder folder;
    TmuxTerminal term({kProgram, kData}, folder.path(), {}, {std::string("TERM=") + type});
    beginConversation(term, "dan");
    if (HasFatalFailure()) return;
    // A title request, a long CSI, a device-control string, an application
    // string, a CSI longer than the decoder keeps, X10 and SGR mouse
    // reports: none of it is a key.
    term.type("\x1b]0;PWNED\x07");
    term.type("\x1b[99999;;;;;;;;;;;;;;;;;;;;;;;;1X");
    term.type("\x1bPq#0;2;0;0;0#0~~@@\x1b\\");
    term.type("\x1b_Gi=1;OK\x1b\\");
    term.type("\x1b[" + std::string(300, '1') + "X");
    term.type("\x1b[M !!\x1b[M`5(");
    term.type("\x1b[<0;10;5M");
    typeLine(term, "hello there");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(term.waitFor(atEmptyPrompt(term, "hello there"), "the next prompt"));
    term.keys({"C-c"});
    ASSERT_TRUE(term.waitForExit());
    const std::vector<std::string> log = lines(folder.read("HISTORY/LOG00001.LOG"));
    EXPECT_NE(std::find(log.begin(), log.end(), "Dan  : hello there"), log.end())
        << folder.read("HISTORY/LOG00001.LOG");
  }
}

TEST_F(TerminalTest, ATerminalThatGoesAwayEndsTheProgramAsAHangUp) {
  TmuxTerminal term({kProgram, kData}, work.path());
  watchSplash(term);
  if (HasFatalFailure()) return;
  term.keys({"Enter"});
  ASSERT_TRUE(term.waitFor(namePromptShown, "the name prompt"));

  // No hang-up signal comes through; the program must not go on reading a
  // terminal that is no more.
  term.hangUp();
  ASSERT_TRUE(term.waitForExit());
  EXPECT_EQ(term.exitCode(), 128 + SIGHUP);
  const std::vector<std::string> log = lines(work.read("HISTORY/LOG00001.LOG"));
  ASSERT_EQ(log.size(), 2u) << work.read("HISTORY/LOG00001.LOG");
  EXPECT_EQ(log[0], "QMX-Zorva V3.86 log file #1.");
}

TEST_F(TerminalTest, TheSplashHasItsGlyphsAndColoursWhereTheLocaleKnowsNoUnicode) {
  // Many a login has no locale at all; the terminal still speaks UTF-8.
  TmuxTerminal term({"/bin/sh", "-c", "echo the shell was here; exec \"$0\" \"$1\"", kProgram, kData}, work.path(),
                    {}, {"LC_ALL=C", "LANG=C"});
  watchSplash(term);  // the frame's glyphs
  if (HasFatalFailure()) return;
  const auto cells = term.cells();
  ASSERT_EQ(cells.size(), 25u);
  auto cell = [&](int column, int row) {
    const auto& line = cells[row - 1];
    return column <= static_cast<int>(line.size()) ? line[column - 1] : TmuxTerminal::Cell{};
  };
  // The terminal's colours: 6 cyan, 10 to 15 bright green, yellow, blue,
  // magenta, cyan and white.
  EXPECT_EQ(cell(1, 1).glyph, "R");
  EXPECT_EQ(cell(1, 1).color, 15) << "Running, white";
  EXPECT_EQ(cell(6, 4).glyph, "┌");
  EXPECT_EQ(cell(6, 4).color, 14) << "the frame, light cyan";
  EXPECT_EQ(cell(6, 4).background, 0) << "on black";
  EXPECT_EQ(cell(72, 21).glyph, "┘");
  EXPECT_EQ(cell(72, 21).color, 14);
  EXPECT_EQ(cell(8, 20).glyph, "U");
  EXPECT_EQ(cell(8, 20).color, 10) << "URL:, light green";
  EXPECT_EQ(cell(13, 20).color, 11) << "the address, yellow";
  int blocks = 0;
  for (int row = 6; row <= 17; ++row) {
    for (int column = 7; column <= 71; ++column) {
      const TmuxTerminal::Cell c = cell(column, row);
      if (c.glyph == "█" || c.glyph == "▀" || c.glyph == "▄" || c.glyph == "▌" || c.glyph == "▐") {
        ++blocks;
        EXPECT_EQ(c.color, 12) << "the banners, light blue: column " << column << ", row " << row;
      }
    }
  }
  EXPECT_GT(blocks, 100);
  EXPECT_EQ(cell(1, 24).glyph, "R");
  EXPECT_EQ(cell(1, 24).color, 14) << "the ready prompt, light cyan";
  EXPECT_TRUE(cell(1, 24).blinking) << "and blinking";
  EXPECT_EQ(cell(76, 24).glyph, "1");
  EXPECT_EQ(cell(76, 24).color, 6) << "100%, cyan";
  EXPECT_FALSE(cell(76, 24).blinking);

  term.keys({"q"});
  ASSERT_TRUE(term.waitForExit());
  EXPECT_EQ(term.exitCode(), 0);
  const Rows rows = term.rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "the shell was here") << term.screen();
  EXPECT_FALSE(contains(term.screen(), "█")) << term.screen();
}

// A terminal whose description asks for delays (vt100: "$<5>") gets them
// as padding, never as text; NO_COLOR draws as on a monochrome terminal,
// bright colours as bold and the rest in the terminal's own colour.
TEST_F(TerminalTest, EveryTerminalGetsACleanScreen) {
  const struct {
    const char* setting;
  } cases[] = {{"TERM=vt100"}, {"NO_COLOR=1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    TempFolder folder;
    TmuxTerminal term({kProgram, kData}, folder.path(), {}, {c.setting});
    beginConversation(term, "eve");
    if (HasFatalFailure()) return;
    const std::string said = "i am worried about my father";
    typeLine(term, said);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(term.waitFor(atEmptyPrompt(term, said), "the prompt of the second turn"));
    EXPECT_FALSE(contains(term.screen(), "$<")) << term.screen();
    bool coloured = false;
    int bold = 0;
    int plain = 0;
    for (const auto& row : term.cells()) {
      for (const TmuxTerminal::Cell& cell : row) {
        if (cell.glyph == " ") continue;
        coloured = coloured || cell.color != -1 || cell.background > 0;
        ++(cell.bold ? bold : plain);
      }
    }
    EXPECT_FALSE(coloured) << term.screen();
    EXPECT_GT(bold, 0) << "the bright text";
    EXPECT_GT(plain, 0) << "the rest";
    term.keys({"C-c"});
    ASSERT_TRUE(term.waitForExit());
    EXPECT_EQ(term.exitCode(), 128 + SIGINT);
  }
}

TEST_F(TerminalTest, ATerminalTooSmallIsRefusedWithTheSizeItNeeds) {
  // tmux does not grow its window when the program asks it to.
  TmuxTerminal term({kProgram, kData}, work.path(), {80, 24});
  ASSERT_TRUE(term.waitForExit());
  EXPECT_EQ(term.exitCode(), 1);
  const Rows rows = term.rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(contains(rows[0], "80x25")) << rows[0];
  EXPECT_TRUE(contains(rows[0], "80x24")) << rows[0];
  EXPECT_EQ(rows.size() > 1 ? rows[1] : "", "") << "one line that fits the terminal\n" << term.screen();
  EXPECT_FALSE(work.exists("HISTORY")) << "nothing started";
}

TEST_F(TerminalTest, AMissingDataFileIsNamedOnStandardErrorAfterTheScreen) {
  // From an empty folder with no folder named: a development build has no
  // installed folder to fall back on.
  TmuxTerminal term({"/bin/sh", "-c", "echo the shell was here; \"$0\" 2>errors; code=$?; cat errors; exit $code",
                     kProgram},
                    work.path());
  ASSERT_TRUE(term.waitForExit());
  EXPECT_EQ(term.exitCode(), 2);
  EXPECT_EQ(work.read("errors"), "Runtime error 002 at ZORVA.DAT in " + work.path() +
                                     ".\nNo such file or directory"
                                     "\nName the folder that holds ZORVA.DAT on the command line: qmxzorva "
                                     "FOLDER (qmxzorva -h tells more).\n");
  // The shell's screen is back, the lines after it.
  const Rows rows = term.rows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "the shell was here") << term.screen();
  EXPECT_TRUE(rows[1].starts_with("Runtime error 002 at ZORVA.DAT in ")) << term.screen();
}

TEST_F(TerminalTest, ATerminalWithoutCursorAddressingIsRefusedPlainly) {
  for (const char* type : {"dumb", "no-such-terminal"}) {
    TmuxTerminal term({"/bin/sh", "-c", "echo the shell was here; exec \"$0\" \"$1\"", kProgram, kData},
                      work.path(), {}, {std::string("TERM=") + type});
    ASSERT_TRUE(term.waitForExit()) << type;
    EXPECT_EQ(term.exitCode(), 1) << type;
    // The shell's line, the refusal, and nothing of a screen.
    Rows rows = term.rows();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    ASSERT_EQ(rows.size(), 2u) << type << "\n" << term.screen();
    EXPECT_EQ(rows[0], "the shell was here") << type;
    EXPECT_TRUE(contains(rows[1], "QMX-Zorva")) << type << ": " << rows[1];
    EXPECT_TRUE(contains(rows[1], type)) << type << ": " << rows[1];
    EXPECT_FALSE(work.exists("HISTORY")) << type << ": nothing started";
  }
}

// The package as a user gets it: the program started by name from an empty
// folder by a new user finds its knowledge base in the installed folder and
// keeps the conversation in the user's data folder, writing nothing where it
// was started. Runs once the package is installed, with
// ZORVA_INSTALLED_PROGRAM naming the program.
TEST_F(TerminalTest, TheInstalledProgramStartsByNameFromAnEmptyFolder) {
  const char* installed = std::getenv("ZORVA_INSTALLED_PROGRAM");
  if (installed == nullptr) GTEST_SKIP() << "no installed program named in ZORVA_INSTALLED_PROGRAM";
  const char* path = std::getenv("PATH");
  TempFolder home;
  // Debian keeps games in /usr/games, which not every PATH has.
  TmuxTerminal term({installed}, work.path(), {},
                    {std::string("PATH=") + (path ? path : "") + ":/usr/games", "HOME=" + home.path(),
                     "XDG_DATA_HOME="});
  beginConversation(term, "ann");
  if (HasFatalFailure()) return;
  std::vector<std::string> typed;
  sayGoodbyeAndQuit(term, typed);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(term.waitForExit());
  EXPECT_EQ(term.exitCode(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(work.path())) << "nothing is written where the game was started";
  const std::string history = ".local/share/qmxzorva/HISTORY";
  EXPECT_EQ(lines(home.read(history + "/LOG00001.LOG"))[0], "QMX-Zorva V3.86 log file #1.");
  const std::pair<std::string, mode_t> modes[] = {{".local", 0700},
                                                  {".local/share", 0700},
                                                  {".local/share/qmxzorva", 0700},
                                                  {history, 0700},
                                                  {history + "/ZORVHST.DAT", 0600},
                                                  {history + "/LOG00001.LOG", 0600}};
  for (const auto& [name, mode] : modes) {
    struct stat status {};
    ASSERT_EQ(stat(home.file(name).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_mode & 07777, mode) << name;
  }
}

}  // namespace
}  // namespace zorva
