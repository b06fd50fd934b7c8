/*
 * Keeps a whole file system in one sorted map from full path to node; there is no tree, so a
 * folder's contents are found by how their paths begin. A file operation first passes enter, which
 * logs it, runs a change that is due and may answer with a planned error. Then resolve follows
 * links to turn the path into a map key, except for an append, whose open file holds its node
 * already. The scene setters and the result lookups skip both steps, so they leave no call in the
 * log and follow no link.
 */
#include "common/memory_files.h"

#include <algorithm>
#include <cerrno>

#include "common/file_paths.h"

namespace zorva {

namespace {

constexpr int kLinkHops = 40;  // as many as Linux follows before ELOOP

bool matches(const std::string& path, const std::string& pathEnd) { return path.ends_with(pathEnd); }

}  // namespace

// The root must exist from the start: put stops climbing before it, and folderError looks it up
// for names directly under it.
MemoryFiles::MemoryFiles() { nodes_["/"] = std::make_shared<Node>(Node{FileKind::Folder, {}, 0755, {}, 0}); }

// Shares the node rather than looking it up by name, so appends still reach it after a rename or
// removal. It refers back to the MemoryFiles, which must outlive it. The path is the one given to
// createNew, and faults on appends go on matching that one after a rename.
class MemoryFiles::OpenFile final : public AppendFile {
 public:
  OpenFile(MemoryFiles& files, std::shared_ptr<Node> node, std::string path)
      : files_(files), node_(std::move(node)), path_(std::move(path)) {}
  int append(std::string_view bytes) override { return files_.appendTo(*node_, path_, bytes); }

 private:
  MemoryFiles& files_;
  std::shared_ptr<Node> node_;
  std::string path_;
};

// The call is logged before anything can fail, so failed calls are in the log too. At most one due
// change runs per call, the earliest registered that matches; faults are looked at after it, so a
// change may plan a fault for the very call it precedes.
int MemoryFiles::enter(Op op, const std::string& path, unsigned mode) {
  calls_.push_back(Call{op, path, mode});
  for (auto it = changes_.begin(); it != changes_.end(); ++it) {
    if (it->op == op && matches(path, it->pathEnd)) {
      // Taken out of the list before it runs: the change may call back into this object, which
      // could otherwise run it again or invalidate the iterator.
      const Change change = std::move(it->change);
      changes_.erase(it);
      change(*this, path);
      break;
    }
  }
  for (Fault& fault : faults_) {
    // A spent fault stays in the list with times at 0 and is passed over. With times 2, two
    // matching calls fail and the third goes on to later faults.
    if (fault.times > 0 && fault.op == op && matches(path, fault.pathEnd)) {
      --fault.times;
      return fault.error;
    }
  }
  return 0;
}

// Gives a map key. A missing last name is no error, since createNew and makeFolder need the key of
// a name not there yet; callers check the node themselves.
std::string MemoryFiles::resolve(const std::string& path, bool followLast, int& error) const {
  error = 0;
  std::string pending = normalPath(isAbsolutePath(path) ? path : joinPath("/", path));
  int hops = 0;
  for (;;) {
    // Walk the names; the first link met is replaced by its target.
    std::string done = "/";
    // Starts after the leading slash; for "/" alone the loop does not run and the root is
    // returned.
    std::size_t start = 1;
    bool replaced = false;
    while (start < pending.size()) {
      std::size_t end = pending.find('/', start);
      if (end == std::string::npos) end = pending.size();
      const std::string here = joinPath(done, pending.substr(start, end - start));
      const bool last = end == pending.size();
      const std::shared_ptr<Node> node = at(here);
      if (!node) {
        if (!last) error = ENOENT;
        return here;
      }
      if (node->kind == FileKind::Link && (!last || followLast)) {
        // Counted over the whole walk, not per name: the 41st link gives ELOOP, which is what ends
        // a circle of links.
        if (++hops > kLinkHops) {
          error = ELOOP;
          return here;
        }
        const std::string target = isAbsolutePath(node->target) ? node->target : joinPath(done, node->target);
        // The walk starts again from the root, as the target may itself pass through links. With
        // /a/l leading to "b", the path /a/l/f becomes /a/b/f.
        pending = normalPath(last ? target : joinPath(target, pending.substr(end + 1)));
        replaced = true;
        break;
      }
      if (!last && node->kind != FileKind::Folder) {
        error = ENOTDIR;
        return here;
      }
      done = here;
      start = end + 1;
    }
    if (!replaced) return done;
  }
}

int MemoryFiles::folderError(const std::string& resolved) const {
  const std::shared_ptr<Node> folder = at(folderOf(resolved));
  if (!folder) return ENOENT;
  return folder->kind == FileKind::Folder ? 0 : ENOTDIR;
}

std::shared_ptr<MemoryFiles::Node> MemoryFiles::at(const std::string& resolved) const {
  const auto it = nodes_.find(resolved);
  return it == nodes_.end() ? nullptr : it->second;
}

// Room is one budget for all files, checked before any byte is added, so a refused append changes
// nothing. With room 10, appending 6 bytes leaves 4; 5 more then fail with ENOSPC and the 4
// remain.
int MemoryFiles::appendTo(Node& node, const std::string& path, std::string_view bytes) {
  if (const int error = enter(Op::Append, path)) return error;
  if (room_ >= 0) {
    if (static_cast<std::int64_t>(bytes.size()) > room_) return ENOSPC;
    room_ -= static_cast<std::int64_t>(bytes.size());
  }
  node.bytes.append(bytes);
  node.changed = now_;
  return 0;
}

FileRead MemoryFiles::read(const std::string& path, std::size_t limit) {
  FileRead result;
  if ((result.openError = enter(Op::Read, path))) return result;
  const std::string resolved = resolve(path, true, result.openError);
  if (result.openError) return result;
  const std::shared_ptr<Node> node = at(resolved);
  // A link that leads nowhere ends here too: resolve gives the missing target's key without an
  // error.
  if (!node) {
    result.openError = ENOENT;
    return result;
  }
  switch (node->kind) {
    // A folder can be opened but not read, so the error goes into readError and openError stays 0.
    case FileKind::Folder: result.readError = EISDIR; return result;
    case FileKind::Other: result.bytes.assign(limit, '\0'); return result;
    default: break;
  }
  result.bytes = node->bytes.substr(0, limit);
  for (const auto& [pathEnd, bytes] : cuts_) {
    // Compared after limit is applied: a cut at 10 does not touch a read limited to 5 or a file of
    // 8 bytes. When several cuts match, the shortest wins.
    if (matches(path, pathEnd) && bytes < result.bytes.size()) {
      result.bytes.resize(bytes);
      result.readError = EIO;
    }
  }
  return result;
}

FileStatus MemoryFiles::status(const std::string& path, Links links) {
  FileStatus status;
  if ((status.error = enter(Op::Status, path))) return status;
  int error = 0;
  const std::string resolved = resolve(path, links == Links::Follow, error);
  // ENOENT and ENOTDIR mean there is nothing at the path, so they show as Missing with error 0; a
  // circle of links is reported.
  if (error == ELOOP) status.error = error;
  const std::shared_ptr<Node> node = error ? nullptr : at(resolved);
  if (!node) return status;
  status.kind = node->kind;
  status.size = static_cast<std::int64_t>(node->kind == FileKind::Link ? node->target.size() : node->bytes.size());
  status.mode = node->mode;
  status.ageSeconds = now_ - node->changed;
  return status;
}

std::unique_ptr<AppendFile> MemoryFiles::createNew(const std::string& path, unsigned mode, int& error) {
  if ((error = enter(Op::CreateNew, path, mode))) return nullptr;
  // The last name's link is not followed, so even one leading nowhere is found as a node and gives
  // EEXIST.
  const std::string resolved = resolve(path, false, error);
  if (!error) error = folderError(resolved);
  if (!error && at(resolved)) error = EEXIST;
  if (error) return nullptr;
  auto node = std::make_shared<Node>();
  // With the umask 022, a mode of 0666 becomes 0644.
  node->mode = mode & ~umask_;
  node->changed = now_;
  nodes_[resolved] = node;
  return std::make_unique<OpenFile>(*this, node, path);
}

int MemoryFiles::renameOver(const std::string& from, const std::string& to) {
  // Logged and matched as one string, so a pathEnd that is a plain file name is compared with the
  // end of to, not of from.
  if (const int error = enter(Op::RenameOver, from + " -> " + to)) return error;
  int error = 0;
  const std::string source = resolve(from, false, error);
  if (error) return error;
  const std::string target = resolve(to, false, error);
  if (error) return error;
  const std::shared_ptr<Node> moving = at(source);
  if (!moving) return ENOENT;
  if ((error = folderError(target))) return error;
  const std::shared_ptr<Node> replaced = at(target);
  if (replaced && replaced->kind == FileKind::Folder && moving->kind != FileKind::Folder) return EISDIR;
  // Erased before the target is set: when both are the same key, the other order would lose the
  // file. The pointer moving keeps the node alive in between.
  nodes_.erase(source);
  nodes_[target] = moving;
  return 0;
}

int MemoryFiles::remove(const std::string& path) {
  if (const int error = enter(Op::Remove, path)) return error;
  int error = 0;
  const std::string resolved = resolve(path, false, error);
  if (error) return error;
  const std::shared_ptr<Node> node = at(resolved);
  if (!node) return ENOENT;
  if (node->kind == FileKind::Folder) return EISDIR;
  nodes_.erase(resolved);
  return 0;
}

std::vector<std::string> MemoryFiles::list(const std::string& folder, int& error) {
  if ((error = enter(Op::List, folder))) return {};
  const std::string resolved = resolve(folder, true, error);
  if (error) return {};
  const std::shared_ptr<Node> node = at(resolved);
  if (!node) error = ENOENT;
  else if (node->kind != FileKind::Folder) error = ENOTDIR;
  return error ? std::vector<std::string>{} : namesIn(resolved);
}

int MemoryFiles::makeFolder(const std::string& path, unsigned mode) {
  if (const int error = enter(Op::MakeFolder, path, mode)) return error;
  int error = 0;
  const std::string resolved = resolve(path, false, error);
  if (error || (error = folderError(resolved))) return error;
  if (at(resolved)) return EEXIST;
  Node node;
  node.kind = FileKind::Folder;
  node.mode = mode & ~umask_;
  node.changed = now_;
  nodes_[resolved] = std::make_shared<Node>(node);
  return 0;
}

// Takes modes as given, without the umask. The name gets a fresh node, so a file still open under
// it goes on appending to the old one, unseen by bytesAt.
void MemoryFiles::put(const std::string& path, Node node) {
  const std::string full = normalPath(path);
  for (std::string folder = folderOf(full); folder != "/" && !folder.empty(); folder = folderOf(folder)) {
    if (nodes_.count(folder) == 0) {
      auto made = std::make_shared<Node>();
      made->kind = FileKind::Folder;
      made->mode = kPrivateFolderMode;
      nodes_[folder] = made;
    }
  }
  node.changed = now_;
  nodes_[full] = std::make_shared<Node>(std::move(node));
}

void MemoryFiles::putFile(const std::string& path, std::string bytes, unsigned mode) {
  put(path, Node{FileKind::Plain, std::move(bytes), mode, {}, 0});
}

void MemoryFiles::putFolder(const std::string& path, unsigned mode) {
  put(path, Node{FileKind::Folder, {}, mode, {}, 0});
}

void MemoryFiles::putLink(const std::string& path, std::string target) {
  put(path, Node{FileKind::Link, {}, 0777, std::move(target), 0});
}

void MemoryFiles::putOther(const std::string& path) { put(path, Node{FileKind::Other, {}, 0666, {}, 0}); }

void MemoryFiles::failNext(Op op, std::string pathEnd, int error, int times) {
  faults_.push_back(Fault{op, std::move(pathEnd), error, times});
}

// Unlike a fault, a cut is not used up: it holds for later reads until the same pathEnd is given
// another length.
void MemoryFiles::cutReads(std::string pathEnd, std::size_t bytes) { cuts_[std::move(pathEnd)] = bytes; }

void MemoryFiles::beforeNext(Op op, std::string pathEnd, Change change) {
  changes_.push_back(DueChange{op, std::move(pathEnd), std::move(change)});
}

FileKind MemoryFiles::kindAt(const std::string& path) const {
  const std::shared_ptr<Node> node = at(normalPath(path));
  return node ? node->kind : FileKind::Missing;
}

std::string MemoryFiles::bytesAt(const std::string& path) const {
  const std::shared_ptr<Node> node = at(normalPath(path));
  return node && node->kind == FileKind::Plain ? node->bytes : "";
}

unsigned MemoryFiles::modeAt(const std::string& path) const {
  const std::shared_ptr<Node> node = at(normalPath(path));
  return node ? node->mode : 0;
}

std::string MemoryFiles::linkAt(const std::string& path) const {
  const std::shared_ptr<Node> node = at(normalPath(path));
  return node && node->kind == FileKind::Link ? node->target : "";
}

// Keys sharing a prefix lie side by side in the map, so the scan stops at the first that differs.
// For /a, the key /a/b gives "b", /a/b/c is skipped as deeper, and /ab fails the prefix "/a/".
std::vector<std::string> MemoryFiles::namesIn(const std::string& folder) const {
  const std::string prefix = folder == "/" ? "/" : normalPath(folder) + "/";
  std::vector<std::string> names;
  for (auto it = nodes_.lower_bound(prefix); it != nodes_.end() && it->first.starts_with(prefix); ++it) {
    const std::string rest = it->first.substr(prefix.size());
    // For the root the prefix is its own key, which leaves an empty rest.
    if (!rest.empty() && rest.find('/') == std::string::npos) names.push_back(rest);
  }
  return names;
}

}  // namespace zorva
