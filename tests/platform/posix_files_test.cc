/*
 * Runs the same steps on the disk and on the in-memory file system and compares what they return
 * as text, so that the fake can stand in for the disk elsewhere. A step sees only a Ground: it
 * sets its scene by names under root() and then acts through files(). Each step gets fresh
 * grounds, so nothing carries over from one to the next. Further tests check creation modes on
 * both, and on the disk alone the removal of stale temporaries and an append cut short by a limit.
 */
#include "platform/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/memory_files.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

// One file system under test with the means to set a scene in it: the real
// one in a temporary folder, or the in-memory one. The same steps on both
// must give the same results, so that what the tests learn on the fake
// holds on disk.
struct Ground {
  virtual ~Ground() = default;
  virtual Files& files() = 0;
  virtual std::string root() const = 0;
  // The overrides repeat no default for the mode, so a call that leaves it out has to go through
  // Ground.
  virtual void file(const std::string& name, const std::string& bytes, unsigned mode = 0600) = 0;
  // The target is stored as given: a bare "plain" is relative to the link's own folder.
  virtual void link(const std::string& name, const std::string& target) = 0;
  virtual void folder(const std::string& name) = 0;
  virtual void umask(unsigned mask) = 0;
  std::string at(const std::string& name) const { return root() + "/" + name; }
};

struct DiskGround final : Ground {
  // The umask belongs to the whole process, so a known one is set here and the old one kept.
  // Members are built in the order of declaration: temp is made under the earlier mask, and the
  // destructor's body brings that mask back before temp is destroyed.
  DiskGround() : old(::umask(022)) {}
  ~DiskGround() override { ::umask(old); }
  Files& files() override { return real; }
  std::string root() const override { return temp.path(); }
  void file(const std::string& name, const std::string& bytes, unsigned mode) override {
    // The mode is set by a chmod after the write, because chmod is not narrowed by the umask and
    // so gives exactly the bits asked for.
    temp.write(name, bytes);
    ::chmod(at(name).c_str(), mode);
  }
  // The library wants the target first and the link second, the reverse of this method.
  void link(const std::string& name, const std::string& target) override { fs::create_symlink(target, at(name)); }
  void folder(const std::string& name) override { fs::create_directory(at(name)); }
  void umask(unsigned mask) override { ::umask(mask); }

  TempFolder temp;
  PosixFiles real;
  mode_t old;
};

struct MemoryGround final : Ground {
  // The root has to be put in by hand here; on disk the temporary folder is already there.
  MemoryGround() { memory.putFolder(root()); }
  Files& files() override { return memory; }
  std::string root() const override { return "/tmp/ground"; }
  void file(const std::string& name, const std::string& bytes, unsigned mode) override {
    memory.putFile(at(name), bytes, mode);
  }
  void link(const std::string& name, const std::string& target) override { memory.putLink(at(name), target); }
  void folder(const std::string& name) override { memory.putFolder(at(name)); }
  void umask(unsigned mask) override { memory.setUmask(mask); }

  MemoryFiles memory;
};

std::string errorName(int error) { return error == 0 ? "ok" : strerrorname_np(error); }

// There is no default case, so a compiler that checks switches can point out a new kind. The "?"
// is for a value outside the enumeration.
std::string kindName(FileKind kind) {
  switch (kind) {
    case FileKind::Missing: return "missing";
    case FileKind::Plain: return "plain";
    case FileKind::Folder: return "folder";
    case FileKind::Link: return "link";
    case FileKind::Other: return "other";
  }
  return "?";
}

// Bytes and both errors go into one string, so a read that fails after giving some bytes still
// differs from a full one. A clean read of "kept" gives "[kept] open ok read ok".
std::string readOf(Files& files, const std::string& path, std::size_t limit = 100) {
  const FileRead read = files.read(path, limit);
  return "[" + read.bytes + "] open " + errorName(read.openError) + " read " + errorName(read.readError);
}

using Step = std::function<std::string(Ground&)>;

// The same steps on disk and in memory give the same results.
void expectAlike(const char* name, const Step& step) {
  DiskGround disk;
  MemoryGround memory;
  const std::string onDisk = step(disk);
  EXPECT_EQ(step(memory), onDisk) << name;
}

TEST(PosixFilesTest, BehavesAsTheInMemoryOne) {
  const struct {
    const char* name;
    Step step;
  } steps[] = {
      {"creation never opens what is there",
       [](Ground& g) {
         g.file("plain", "kept");
         g.link("dangling", g.at("nowhere"));
         g.link("toPlain", g.at("plain"));
         g.folder("folder");
         std::string out;
         // The dangling link is the telling name: a creation that followed it would make
         // "nowhere", which is why the status at the end looks there.
         for (const char* name : {"plain", "dangling", "toPlain", "folder", "missing/x", "plain/x", "new"}) {
           int error = 0;
           const bool made = g.files().createNew(g.at(name), 0600, error) != nullptr;
           out += std::string(name) + ":" + (made ? "made " : "") + errorName(error) + " ";
         }
         return out + readOf(g.files(), g.at("plain")) + " nowhere " +
                kindName(g.files().status(g.at("nowhere"), Links::DontFollow).kind);
       }},
      {"rename and remove act on a link itself",
       [](Ground& g) {
         g.file("target", "the user's");
         g.file("new", "fresh");
         g.link("link", g.at("target"));
         g.link("other", g.at("target"));
         // The rename replaces the link itself: afterwards "link" reads "fresh" and "target" still
         // reads "the user's".
         std::string out = errorName(g.files().renameOver(g.at("new"), g.at("link"))) + " ";
         out += errorName(g.files().remove(g.at("other"))) + " ";
         out += errorName(g.files().remove(g.at("missing"))) + " ";
         g.folder("folder");
         out += errorName(g.files().remove(g.at("folder"))) + " ";
         out += errorName(g.files().renameOver(g.at("gone"), g.at("x"))) + " ";
         return out + readOf(g.files(), g.at("target")) + readOf(g.files(), g.at("link"));
       }},
      {"reading follows links, within the limit",
       [](Ground& g) {
         g.file("plain", "0123456789");
         g.link("link", "plain");
         // A link that names itself never resolves; on disk, opening it fails with ELOOP.
         g.link("loop", "loop");
         g.folder("folder");
         return readOf(g.files(), g.at("plain"), 4) + readOf(g.files(), g.at("link")) +
                readOf(g.files(), g.at("loop")) + readOf(g.files(), g.at("folder")) +
                readOf(g.files(), g.at("missing")) + readOf(g.files(), g.at("plain/x"));
       }},
      {"status follows a link only when asked",
       [](Ground& g) {
         g.file("plain", "0123");
         g.link("link", "plain");
         g.link("dangling", "nowhere");
         std::string out;
         // Each name is asked both ways, though only "link" and "dangling" can answer differently.
         for (const char* name : {"plain", "link", "dangling", "missing", "plain/x"})
           for (Links links : {Links::Follow, Links::DontFollow}) out += kindName(g.files().status(g.at(name), links).kind) + " ";
         // The followed size is that of "0123", 4. The link's own size on disk would be 5, the
         // length of the name "plain".
         return out + std::to_string(g.files().status(g.at("link"), Links::Follow).size);
       }},
      {"a file stays open when its name goes",
       [](Ground& g) {
         int error = 0;
         std::unique_ptr<AppendFile> file = g.files().createNew(g.at("a"), 0600, error);
         std::string out = errorName(file->append("one\r\n")) + " ";
         out += errorName(g.files().renameOver(g.at("a"), g.at("b"))) + " ";
         // This append goes through the object opened as "a", after the rename: both lines must
         // turn up in "b", and "a" must be missing.
         out += errorName(file->append("two\r\n")) + " ";
         return out + readOf(g.files(), g.at("b")) + readOf(g.files(), g.at("a"));
       }},
      {"folders: made once, listed",
       [](Ground& g) {
         std::string out = errorName(g.files().makeFolder(g.at("f"), 0700)) + " ";
         // The second call finds the folder there, and the third has no parent to make its folder
         // in; neither may pass as a success.
         out += errorName(g.files().makeFolder(g.at("f"), 0700)) + " ";
         out += errorName(g.files().makeFolder(g.at("no/f"), 0700)) + " ";
         g.file("f/x", "");
         g.link("f/y", "nowhere");
         int error = 0;
         std::vector<std::string> names = g.files().list(g.at("f"), error);
         // A folder is listed in no fixed order, so the names are sorted before they are compared.
         std::sort(names.begin(), names.end());
         for (const std::string& name : names) out += name + " ";
         (void)g.files().list(g.at("none"), error);
         return out + errorName(error);
       }},
  };
  for (const auto& step : steps) expectAlike(step.name, step.step);
}

// Files and folders are born private: the mode is given to the call that
// creates them, and the umask narrows it. A rewritten file keeps the mode
// of the one it replaces (narrowed the same way).
TEST(PosixFilesTest, CreationModesUnderTheUmask) {
  const struct {
    unsigned umask;
    // Expected modes after the mask: 0666 becomes 0644 under 022 and 0600 under 077, while 0700
    // and 0600 have no group or other bits for these masks to take.
    unsigned folder, file, ordinary, rewritten;
  } cases[] = {
      {000, 0700, 0600, 0666, 0640},
      {022, 0700, 0600, 0644, 0640},
      {077, 0700, 0600, 0600, 0600},
  };
  for (const auto& c : cases) {
    // The trace shows the mask in decimal: 022 appears as 18 and 077 as 63.
    SCOPED_TRACE(c.umask);
    DiskGround disk;
    MemoryGround memory;
    // The casts give both elements the one type that the braced list needs.
    for (Ground* g : {static_cast<Ground*>(&disk), static_cast<Ground*>(&memory)}) {
      // Written before the mask is changed, so the old file starts as 0640 in each case.
      g->file("shared", "old", 0640);
      g->umask(c.umask);
      int error = 0;
      ASSERT_EQ(g->files().makeFolder(g->at("HISTORY"), kPrivateFolderMode), 0);
      ASSERT_NE(g->files().createNew(g->at("HISTORY/LOG00001.LOG"), kPrivateFileMode, error), nullptr);
      ASSERT_NE(g->files().createNew(g->at("out.wav"), 0666, error), nullptr);
      std::string failed;
      // The private mode passed here is not the one used, because "shared" exists and its 0640 is
      // taken over.
      ASSERT_EQ(replaceFile(g->files(), g->at("shared"), "new", kPrivateFileMode, failed), 0);
      Files& files = g->files();
      auto mode = [&](const char* name) { return files.status(g->at(name), Links::DontFollow).mode; };
      EXPECT_EQ(mode("HISTORY"), c.folder);
      EXPECT_EQ(mode("HISTORY/LOG00001.LOG"), c.file);
      EXPECT_EQ(mode("out.wav"), c.ordinary);
      EXPECT_EQ(mode("shared"), c.rewritten & ~c.umask & 0777);
    }
    // The fake's record shows the modes asked for, at creation.
    std::vector<unsigned> asked;
    // The record holds modes before the umask narrows them, so the list is the same for each mask.
    // Its last entry, 0640, is the temporary that replaced "shared".
    for (const MemoryFiles::Call& call : memory.memory.calls()) {
      if (call.op == MemoryFiles::Op::MakeFolder || call.op == MemoryFiles::Op::CreateNew) asked.push_back(call.mode);
    }
    EXPECT_EQ(asked, (std::vector<unsigned>{0700, 0600, 0666, 0640}));
  }
}

// A temporary a killed run left goes at the next rewrite once it is more
// than an hour old, by the age the real status reads from its time stamp.
TEST(PosixFilesTest, AStaleTemporaryGoesAtTheNextRewrite) {
  TempFolder folder;
  folder.write("ZORVHST.DAT", "LOG00003\r\n");
  folder.write("ZORVHST.0000ABCD.TMP", "killed two hours ago");
  // Whatever its text says, this one has only just been written, so it is far below the hour and
  // must stay.
  folder.write("ZORVHST.0000ABCE.TMP", "killed a minute ago");
  // The utimes call takes the access time and then the modification time; 7200 seconds is twice
  // the hour allowed.
  const struct timeval twoHoursAgo[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
  ASSERT_EQ(utimes(folder.file("ZORVHST.0000ABCD.TMP").c_str(), twoHoursAgo), 0);
  PosixFiles files;
  EXPECT_GE(files.status(folder.file("ZORVHST.0000ABCD.TMP"), Links::DontFollow).ageSeconds, 7200);
  std::string failed;
  ASSERT_EQ(replaceFile(files, folder.file("ZORVHST.DAT"), "LOG00004\r\n", kPrivateFileMode, failed), 0);
  EXPECT_EQ(folder.read("ZORVHST.DAT"), "LOG00004\r\n");
  EXPECT_FALSE(folder.exists("ZORVHST.0000ABCD.TMP"));
  EXPECT_TRUE(folder.exists("ZORVHST.0000ABCE.TMP"));
}

// Past the file-size limit a write is cut short and then fails: the real
// append takes the part that got in back, so the file ends where it ended,
// as the in-memory one's full disk leaves it.
TEST(PosixFilesTest, AnAppendPastTheFileSizeLimitIsTakenBack) {
  // The lines are 12 and 13 bytes long. Limits 0 and 5 stop the first append; at 12 the second
  // gets no byte in, and at 20 it gets 8 in, which must be taken back.
  for (const std::uintmax_t limit : {0u, 5u, 12u, 20u}) {
    SCOPED_TRACE(limit);
    TempFolder folder;
    const std::string path = folder.file("log");
    // The limit is set for a child process, so this one can go on writing files. The child's
    // answer is 1 for no file, 2 for a failed first append, 3 for EFBIG on the second and 4 for
    // any other end.
    const int outcome = runInChild(
        [&] {
          PosixFiles files;
          int error = 0;
          std::unique_ptr<AppendFile> file = files.createNew(path, 0600, error);
          if (!file) return 1;
          if (file->append("first line\r\n") != 0) return 2;
          return file->append("second line\r\n") == EFBIG ? 3 : 4;
        },
        {.fileSize = limit});
    const int expected = limit < 12 ? 2 : limit < 25 ? 3 : 4;
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(folder.read("log"), limit < 12 ? "" : "first line\r\n");
  }
}

}  // namespace
}  // namespace zorva
