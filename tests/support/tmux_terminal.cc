/*
 * Drives a program inside a detached tmux session by running the tmux command line once per
 * operation and reading what it prints. The constructor writes a config and a start script into
 * control_; the script leaves its process id and the program's exit code there as files, which the
 * destructor and exitCode() read later. Input goes out through send-keys, and the screen comes
 * back through capture-pane, as plain text or with escapes that cellsOf() turns into cells. The
 * waits poll the exit file, and for a screen condition the screen too, until they are met or the
 * time is up.
 */
#include "support/tmux_terminal.h"

#include <signal.h>  // kill

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace zorva {

namespace {

// A look at the screen starts a shell and a tmux client, so the waits pause between polls instead
// of spinning.
constexpr std::chrono::milliseconds kPollEvery{100};
constexpr const char* kSession = "zorva";

// One word for the shell, whatever it holds.
std::string shellWord(std::string_view word) {
  // Single quotes make the shell take everything literally except the quote itself, which has to
  // close the string, stand escaped and open it again: it's becomes 'it'\''s'. An empty word
  // becomes '' and so still counts as an argument.
  std::string out = "'";
  for (char c : word) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::vector<std::string> splitRows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  // The line feed that ends the text opens no further row, while empty rows in between are kept,
  // so index i is screen row i + 1.
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

std::string numbered(const std::vector<std::string>& rows) {
  std::string out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows 1 to 9 get a leading space so that their bars line up with those of two-digit rows.
    out += (i < 9 ? " " : "") + std::to_string(i + 1) + "|" + rows[i] + "\n";
  }
  return out;
}

// Applies one SGR sequence ("1;38;5;12") to the attributes of the cells
// that follow it.
void applySgr(const std::string& parameters, TmuxTerminal::Cell& pen) {
  std::vector<int> numbers;
  std::string number;
  // The added ";" closes the last number inside the loop. An empty parameter counts as 0, so a
  // sequence without numbers resets the pen.
  for (char c : parameters + ";") {
    if (c == ';' || c == ':') {
      numbers.push_back(number.empty() ? 0 : std::atoi(number.c_str()));
      number.clear();
    } else {
      number += c;
    }
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const int n = numbers[i];
    if (n == 0) {
      pen = TmuxTerminal::Cell{};
    } else if (n == 1) {
      pen.bold = true;
    } else if (n == 22) {
      pen.bold = false;
    } else if (n == 5) {
      pen.blinking = true;
    } else if (n == 25) {
      pen.blinking = false;
    } else if (n >= 30 && n <= 37) {
      pen.color = n - 30;
    } else if (n >= 90 && n <= 97) {
      // The bright colours follow the eight normal ones: 91 gives 91 - 90 + 8 = 9.
      pen.color = n - 90 + 8;
    } else if (n == 39) {
      pen.color = -1;
    } else if (n >= 40 && n <= 47) {
      pen.background = n - 40;
    } else if (n >= 100 && n <= 107) {
      pen.background = n - 100 + 8;
    } else if (n == 49) {
      pen.background = -1;
    } else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
      (n == 38 ? pen.color : pen.background) = numbers[i + 2];
      // Steps over the 5 and the colour index so that they are not read as attributes of their
      // own: in "1;38;5;12" i goes from 1 to 3 and the 12 is used up.
      i += 2;
    } else if ((n == 38 || n == 48) && i + 1 < numbers.size() && numbers[i + 1] == 2) {
      i += 4;  // a true colour: no test here uses one
    }
  }
}

// The cells of a capture with escapes: the attributes carry on from cell to
// cell, and from row to row, until an escape changes them.
std::vector<std::vector<TmuxTerminal::Cell>> cellsOf(const std::string& capture) {
  // One row exists from the start, so rows.back() is valid before the first line feed.
  std::vector<std::vector<TmuxTerminal::Cell>> rows(1);
  TmuxTerminal::Cell pen;
  for (std::size_t i = 0; i < capture.size();) {
    const auto byte = static_cast<unsigned char>(capture[i]);
    if (byte == '\n') {
      rows.emplace_back();
      ++i;
    } else if (byte == 0x1b && i + 1 < capture.size() && capture[i + 1] == '[') {
      // A control sequence runs up to its first byte from 0x40 to 0x7e. Those ending in "m" change
      // the pen and the others are skipped; one cut off by the end of the capture ends the loop.
      std::size_t end = i + 2;
      while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7e)) ++end;
      if (end < capture.size() && capture[end] == 'm') applySgr(capture.substr(i + 2, end - i - 2), pen);
      i = end + 1;
    } else {
      // The first byte of a UTF-8 character tells its length: 0xc3 starts two bytes, 0xe2 three.
      // Taking them together makes one cell per character instead of one per byte.
      const std::size_t length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
      TmuxTerminal::Cell cell = pen;
      cell.glyph = capture.substr(i, length);
      rows.back().push_back(cell);
      i += length;
    }
  }
  // The line feed after the last row has opened an empty one, which is not on the screen. An empty
  // capture gives no rows at all.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace

bool TmuxTerminal::available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

TmuxTerminal::TmuxTerminal(const std::vector<std::string>& command, const std::string& workingFolder, Size size,
                           const std::vector<std::string>& environment) {
  // A socket in a fresh folder of its own keeps this server apart from
  // every other one, and goes with the folder.
  socket_ = control_.file("tmux.socket");
  control_.write("tmux.conf",
                 "set -g status off\n"
                 "set -g default-shell /bin/sh\n"
                 "set -g history-limit 100\n");
  // The script catches what Ctrl-C and the like send to the whole terminal,
  // so that it outlives the program to record its exit code; the program
  // itself starts with every signal at its default.
  std::string script = "trap : INT TERM HUP QUIT\necho $$ >" + shellWord(control_.file("group")) + "\ncd " +
                       shellWord(workingFolder) + " || exit 1\nexport TERM=xterm-256color\n";
  // The whole setting is quoted, name included, so a value with spaces or quotes reaches the
  // program unchanged.
  for (const std::string& setting : environment) script += "export " + shellWord(setting) + "\n";
  for (const std::string& word : command) script += shellWord(word) + " ";
  // The code is written under another name and then renamed within the folder, so exitCode() finds
  // either no file or a complete one, never one just created and still empty.
  script += "\necho $? >" + shellWord(control_.file("exit.part")) + "\n";
  script += "mv " + shellWord(control_.file("exit.part")) + " " + shellWord(control_.file("exit")) + "\n";
  // exec keeps the process id, so the id in the group file stays that of the pane's process for as
  // long as the session lives.
  script += "exec sleep 86400\n";  // keeps the screen as the program left it
  control_.write("start.sh", script);
  // A detached new-session prints nothing when it works, so whatever comes back is taken as an
  // error message. The config and the script must be on disk by now, because tmux reads them as it
  // starts.
  const std::string said =
      tmux({"-f", control_.file("tmux.conf"), "new-session", "-d", "-s", kSession, "-x",
            std::to_string(size.columns), "-y", std::to_string(size.rows),
            "exec /bin/sh " + shellWord(control_.file("start.sh"))});
  if (!said.empty()) ADD_FAILURE() << "tmux did not start the program: " << said;
}

TmuxTerminal::~TmuxTerminal() {
  // The reply is ignored: after hangUp() the server may have no session left and be gone already.
  tmux({"kill-server"});
  // Whatever of the program is left (a program that does not end when its
  // terminal goes) goes too: the script leads the pane's process group.
  const int group = std::atoi(control_.read("group").c_str());
  // A negative id signals the whole group. A missing or empty group file reads as 0, and the check
  // keeps out 0 and 1, which would signal the test's own group or every process it may reach.
  if (group > 1) kill(-group, SIGKILL);
}

void TmuxTerminal::hangUp() { tmux({"kill-session", "-t", kSession}); }

std::string TmuxTerminal::tmux(const std::vector<std::string>& arguments) const {
  // TMUX is unset so that a test started from inside a tmux session is not tied to that one. Error
  // text is merged into the output, which is how callers learn of a failure; the exit status is
  // not looked at.
  std::string command = "env -u TMUX tmux -u -S " + shellWord(socket_);
  for (const std::string& argument : arguments) command += " " + shellWord(argument);
  command += " 2>&1";
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot run tmux";
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  pclose(pipe);
  return output;
}

// "dan\r" becomes two calls, the literal text "dan" and then the key Enter. With -l a text such as
// "Up" is typed and not looked up as a key name, and "--" lets it begin with a dash.
void TmuxTerminal::type(std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c == '\r') {
      if (!line.empty()) tmux({"send-keys", "-t", kSession, "-l", "--", line});
      line.clear();
      tmux({"send-keys", "-t", kSession, "Enter"});
    } else {
      line += c;
    }
  }
  if (!line.empty()) tmux({"send-keys", "-t", kSession, "-l", "--", line});
}

void TmuxTerminal::keys(const std::vector<std::string>& names) {
  std::vector<std::string> arguments = {"send-keys", "-t", kSession};
  arguments.insert(arguments.end(), names.begin(), names.end());
  tmux(arguments);
}

void TmuxTerminal::resize(Size size) {
  tmux({"resize-window", "-t", kSession, "-x", std::to_string(size.columns), "-y", std::to_string(size.rows)});
}

std::vector<std::string> TmuxTerminal::rows() const { return splitRows(screen()); }

std::string TmuxTerminal::screen() const { return tmux({"capture-pane", "-p", "-t", kSession}); }

std::vector<std::vector<TmuxTerminal::Cell>> TmuxTerminal::cells() const {
  return cellsOf(tmux({"capture-pane", "-p", "-e", "-t", kSession}));
}

TmuxTerminal::Cursor TmuxTerminal::cursor() const {
  std::istringstream in(tmux({"display-message", "-p", "-t", kSession, "#{cursor_x} #{cursor_y}"}));
  Cursor at;
  in >> at.column >> at.row;
  // tmux counts from 0, so its 0 0 is column 1, row 1 here.
  return {at.column + 1, at.row + 1};
}

testing::AssertionResult TmuxTerminal::waitForText(std::string_view text, std::chrono::seconds patience) {
  const std::string wanted(text);
  return waitFor(
      [&](const std::vector<std::string>& rows) {
        // The text has to stand within one row; a phrase that wraps onto the next row is not
        // found.
        for (const std::string& row : rows) {
          if (row.find(wanted) != std::string::npos) return true;
        }
        return false;
      },
      "\"" + wanted + "\"", patience);
}

testing::AssertionResult TmuxTerminal::waitFor(const ScreenTest& test, std::string_view what,
                                               std::chrono::seconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    // Whether the program had ended is taken before the screen, so that the
    // last look sees all it drew.
    const bool ended = exitCode().has_value();
    // The test comes before the check of the time, so even a patience of zero gets one look at the
    // screen.
    if (test(rows())) return testing::AssertionSuccess();
    if (ended || std::chrono::steady_clock::now() >= until) {
      return testing::AssertionFailure() << failure(what, patience);
    }
    std::this_thread::sleep_for(kPollEvery);
  }
}

testing::AssertionResult TmuxTerminal::waitForExit(std::chrono::seconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  // Only the exit file is polled here, so this wait also works after hangUp(), when there is no
  // screen.
  while (!exitCode()) {
    if (std::chrono::steady_clock::now() >= until) {
      return testing::AssertionFailure() << failure("the program's end", patience);
    }
    std::this_thread::sleep_for(kPollEvery);
  }
  return testing::AssertionSuccess();
}

std::optional<int> TmuxTerminal::exitCode() const {
  if (!control_.exists("exit")) return std::nullopt;
  const std::string code = control_.read("exit");
  if (code.empty()) return std::nullopt;
  // The shell reports a program killed by a signal as 128 plus its number, so SIGKILL shows as
  // 137.
  return std::atoi(code.c_str());
}

std::string TmuxTerminal::failure(std::string_view what, std::chrono::seconds patience) const {
  std::string message = std::string(what);
  if (const auto code = exitCode()) {
    message += " did not come: the program ended with exit code " + std::to_string(*code);
  } else {
    message += " did not come within " + std::to_string(patience.count()) + " s";
  }
  // Cursor and screen are read anew for the message, so they can be slightly later than what the
  // failed test saw.
  const Cursor at = cursor();
  message += "; the screen (cursor at column " + std::to_string(at.column) + ", row " + std::to_string(at.row) +
             "):\n" + numbered(rows());
  return message;
}

}  // namespace zorva
