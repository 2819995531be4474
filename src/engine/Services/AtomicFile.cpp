/*
 * Replaces, reads and renames whole files through POSIX calls. Write fills and flushes a temporary
 * file beside the target, then renames it over the target. RemoveLeftovers recognises the names
 * Write makes, and MoveAside tries numbered names until a rename that replaces nothing succeeds.
 * Errors are built from errno, so it has to be read before another call can change it.
 */
#include "engine/Services/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// write() may take only part of the buffer: if 4096 of 10000 bytes go through, the next pass
// offers the other 5904. EINTR means nothing was written, so the same range is tried again. Empty
// content succeeds without a call.
bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ErrnoText("cannot open folder " + folder.string());
    int rc = ::fsync(fd);
    // close() may overwrite errno, and the check below and ErrnoText both need the value fsync()
    // left.
    int saved = errno;
    ::close(fd);
    errno = saved;
    // EINVAL means the file system can't sync a folder, which is taken as success.
    if (rc != 0 && errno != EINVAL) return ErrnoText("cannot flush folder " + folder.string());
    return std::nullopt;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// rename() that fails with EEXIST instead of replacing the target.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // File systems without RENAME_NOREPLACE: link() refuses an existing target just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    return ::unlink(from.c_str());
}

// The temporary name Write uses; mkostemp replaces the six X.
constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

bool IsTemporaryOf(const std::string& name, const std::string& file) {
    // For prefs.json, 10 characters, a match has 21: the name, ".tmp-" and six characters left
    // unchecked because mkostemp picks them.
    return name.size() == file.size() + kTemporarySuffix.size() && name.starts_with(file) &&
           std::string_view(name).substr(file.size(), 5) == kTemporarySuffix.substr(0, 5);
}

}  // namespace

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& path, std::string_view content) {
    std::string temp = path.string() + std::string(kTemporarySuffix);
    // mkostemp writes the chosen name back into temp, and the later steps use it. The file sits in
    // the target's folder because rename() can't cross file systems.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return ErrnoText("cannot create a temporary file next to " + path.string());
    std::optional<std::string> error;
    if (!WriteAll(fd, content)) {
        error = ErrnoText("cannot write " + temp);
    } else if (::fsync(fd) != 0) {
        error = ErrnoText("cannot flush " + temp);
    }
    // close() can report a late write error, so it is checked before the rename; an earlier error
    // is kept as the first cause.
    if (::close(fd) != 0 && !error) error = ErrnoText("cannot close " + temp);
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = ErrnoText("cannot rename " + temp);
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // The path already holds the new content here, so an error from this step only says the rename
    // may not survive a crash.
    return SyncFolder(FolderOf(path));
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& path, size_t maxBytes) {
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        result.status = ReadStatus::Failed;
        result.error = std::strerror(errno);
        return result;
    }
    char buffer[8192];
    for (;;) {
        // With a limit of 10, a file of 10 bytes passes and one of 11 fails. The text held exceeds
        // the limit by at most one buffer.
        if (result.text.size() > maxBytes) {
            result.status = ReadStatus::Failed;
            result.error = "larger than " + std::to_string(maxBytes) + " bytes";
            result.text.clear();
            break;
        }
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadStatus::Failed;
            result.error = std::strerror(errno);
            break;
        }
        if (n == 0) {
            result.status = ReadStatus::Ok;
            break;
        }
        result.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return result;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
    const std::string file = path.filename().string();
    int removed = 0;
    std::error_code ec;
    // With ec, a folder that can't be opened gives an empty range, and the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), ec)) {
        if (!IsTemporaryOf(entry.path().filename().string(), file)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                                           std::string& error) {
    const std::string base = path.string() + std::string(suffix);
    for (int n = 0; n < 10000; ++n) {
        std::filesystem::path target = n == 0 ? base : base + "." + std::to_string(n);
        if (RenameNoReplace(path, target) == 0) {
            SyncFolder(FolderOf(path));
            return target;
        }
        // Only a taken name is worth another try with the next number; other errors would repeat.
        if (errno != EEXIST) {
            error = ErrnoText("cannot rename " + path.string());
            return std::nullopt;
        }
    }
    error = "too many files named " + base + ".*";
    return std::nullopt;
}

}  // namespace engine
