#include "support/tmux_terminal.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

namespace zorva {

namespace {

constexpr std::chrono::milliseconds kPollEvery{100};
constexpr const char* kSession = "zorva";

// One word for the shell, whatever it holds.
std::string shellWord(std::string_view word) {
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
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

std::string numbered(const std::vector<std::string>& rows) {
  std::string out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out += (i < 9 ? " " : "") + std::to_string(i + 1) + "|" + rows[i] + "\n";
  }
  return out;
}

}  // namespace

bool TmuxTerminal::available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

TmuxTerminal::TmuxTerminal(const std::vector<std::string>& command, const std::string& workingFolder, Size size,
                           const std::vector<std::string>& environment) {
  // The folder's random name keeps this server apart from every other one.
  socket_ = "zorva-" + std::filesystem::path(control_.path()).filename().string();
  control_.write("tmux.conf",
                 "set -g status off\n"
                 "set -g default-shell /bin/sh\n"
                 "set -g history-limit 100\n");
  std::string script = "cd " + shellWord(workingFolder) + " || exit 1\nexport TERM=xterm-256color\n";
  for (const std::string& setting : environment) script += "export " + shellWord(setting) + "\n";
  for (const std::string& word : command) script += shellWord(word) + " ";
  script += "\necho $? >" + shellWord(control_.file("exit.part")) + "\n";
  script += "mv " + shellWord(control_.file("exit.part")) + " " + shellWord(control_.file("exit")) + "\n";
  script += "exec sleep 86400\n";  // keeps the screen as the program left it
  control_.write("start.sh", script);
  const std::string said =
      tmux({"-f", control_.file("tmux.conf"), "new-session", "-d", "-s", kSession, "-x",
            std::to_string(size.columns), "-y", std::to_string(size.rows),
            "exec /bin/sh " + shellWord(control_.file("start.sh"))});
  if (!said.empty()) ADD_FAILURE() << "tmux did not start the program: " << said;
}

TmuxTerminal::~TmuxTerminal() { tmux({"kill-server"}); }

std::string TmuxTerminal::tmux(const std::vector<std::string>& arguments) const {
  std::string command = "env -u TMUX tmux -u -L " + shellWord(socket_);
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

std::string TmuxTerminal::screenWithAttributes() const {
  return tmux({"capture-pane", "-p", "-e", "-t", kSession});
}

TmuxTerminal::Cursor TmuxTerminal::cursor() const {
  std::istringstream in(tmux({"display-message", "-p", "-t", kSession, "#{cursor_x} #{cursor_y}"}));
  Cursor at;
  in >> at.column >> at.row;
  return {at.column + 1, at.row + 1};
}

testing::AssertionResult TmuxTerminal::waitForText(std::string_view text, std::chrono::seconds patience) {
  const std::string wanted(text);
  return waitFor(
      [&](const std::vector<std::string>& rows) {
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
    if (test(rows())) return testing::AssertionSuccess();
    if (ended || std::chrono::steady_clock::now() >= until) {
      return testing::AssertionFailure() << failure(what, patience);
    }
    std::this_thread::sleep_for(kPollEvery);
  }
}

testing::AssertionResult TmuxTerminal::waitForExit(std::chrono::seconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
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
  return std::atoi(code.c_str());
}

std::string TmuxTerminal::failure(std::string_view what, std::chrono::seconds patience) const {
  std::string message = std::string(what);
  if (const auto code = exitCode()) {
    message += " did not come: the program ended with exit code " + std::to_string(*code);
  } else {
    message += " did not come within " + std::to_string(patience.count()) + " s";
  }
  const Cursor at = cursor();
  message += "; the screen (cursor at column " + std::to_string(at.column) + ", row " + std::to_string(at.row) +
             "):\n" + numbered(rows());
  return message;
}

}  // namespace zorva
