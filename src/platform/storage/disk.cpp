/*
 * Reads, replaces and removes files, and reports failures as error codes. replace() writes a
 * temporary file, flushes it, renames it over the old one and flushes the folder, so that readers
 * find either the old content or the new, not a mixture. Steps run through attempt() can be made
 * to fail by `inject_fault`, and attempt() also picks up errno. The flushes are skipped when
 * `sync` is off.
 */
#include "platform/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace tw {
namespace {

namespace fs = std::filesystem;

// list() leaves out names with this ending, so that a temporary file left by a crash is not taken
// for one of the game's own.
constexpr std::string_view temporary_suffix = ".tmp";

std::error_code last_error() {
    return {errno, std::generic_category()};
}

/// A file that is open for the length of a scope.
class Descriptor {
public:
    Descriptor() = default;
    // Not copyable, because two copies would close the same number.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }

    // For one call per object: a second would overwrite the first number without closing it.
    // O_CLOEXEC keeps the file from passing to programs that the process starts.
    bool open(const std::string& path, int flags) {
        number_ = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
        return number_ >= 0;
    }
    int number() const { return number_; }

private:
    int number_ = -1;
};

// A single write may take only part of the content, so the rest is offered again: of 10000 bytes
// with 8192 taken, 1808 remain. A call broken off by a signal is repeated.
bool write_all(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// "saves/a" gives "saves", and a bare "a" gives ".". Both "/" and "." give themselves, which is
// where make_folder() stops climbing.
std::string folder_of(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

/// Beside the file, for a rename to replace it, and short whatever the file's own name is, so that every file that
/// can be read can also be replaced. The process's number keeps two running games out of each other's temporary files,
/// and the count two saves that one process makes at the same moment.
std::string temporary_beside(const std::string& path) {
    static std::atomic<unsigned> count = 0;
    return folder_of(path) + '/' + std::to_string(::getpid()) + '.' + std::to_string(count++) +
           std::string(temporary_suffix);
}

}  // namespace

std::error_code Disk::read(const std::string& path, std::size_t limit, std::string& content) const {
    // Opening without blocking means that a pipe in a file's place cannot hang the game.
    Descriptor file;
    if (const auto error = attempt(DiskStep::read, path, [&] { return file.open(path, O_RDONLY | O_NONBLOCK); })) {
        return error;
    }
    struct stat status {};
    // Asks about the open file and not the path, so the file that is checked is the one that is
    // read. Folders and devices are refused.
    if (::fstat(file.number(), &status) != 0) return last_error();
    if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::invalid_argument);

    content.clear();
    std::array<char, 8192> block;
    // At exactly `limit` bytes the loop reads once more to find the end. With a limit of 8192, a
    // file of 8192 bytes succeeds and one of 8193 fails. On failure `content` keeps what was read
    // so far.
    while (content.size() <= limit) {
        const ssize_t count = ::read(file.number(), block.data(), block.size());
        if (count == 0) return {};
        if (count < 0 && errno != EINTR) return last_error();
        if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
    }
    return std::make_error_code(std::errc::file_too_large);
}

std::error_code Disk::replace(const std::string& path, std::string_view content) const {
    if (const auto error = make_folder(folder_of(path))) return error;

    const std::string temporary = temporary_beside(path);
    // By the time this returns the temporary file is closed, and flushed if `sync` is on. Flushing
    // before the rename matters: otherwise a power cut could leave the new name on incomplete
    // content.
    std::error_code error = write_temporary(path, temporary, content);
    if (!error) error = attempt(DiskStep::rename, path, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; });
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself lasts through a power cut only once the folder is flushed. An error from
    // here means that the new content is already in place but may not last.
    return sync_folder_of(path);
}

std::error_code Disk::keep_aside(const std::string& path, const std::string& new_path) const {
    // A file that does not exist needs no keeping, so ENOENT counts as success. A file already at
    // `new_path` is replaced.
    return attempt(DiskStep::keep_aside, path,
                   [&] { return ::rename(path.c_str(), new_path.c_str()) == 0 || errno == ENOENT; });
}

std::error_code Disk::remove(const std::string& path) const {
    const auto error = attempt(DiskStep::remove, path, [&] { return std::remove(path.c_str()) == 0; });
    // A file that is already gone is as good as removed.
    if (error == std::errc::no_such_file_or_directory) return {};
    return error ? error : sync_folder_of(path);
}

std::error_code Disk::remove_folder(const std::string& path) const {
    if (!exists(path)) return {};
    // Checked by hand, because remove_all() reports through its own error code and not through
    // errno, which attempt() reads.
    if (is_faulty(DiskStep::remove, path)) return std::make_error_code(std::errc::io_error);
    std::error_code error;
    fs::remove_all(path, error);
    return error ? error : sync_folder_of(path);
}

// Creates the missing parents first, from the top down, and flushes the parent of each new folder.
// EEXIST is accepted because another process may create the folder after the check.
std::error_code Disk::make_folder(const std::string& path) const {
    if (exists(path)) return {};
    const std::string parent = folder_of(path);
    if (parent != path) {
        if (const auto error = make_folder(parent)) return error;
    }
    const auto error =
        attempt(DiskStep::make_folder, path, [&] { return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST; });
    return error ? error : sync_folder_of(path);
}

// Looks at the entry itself and does not follow links, so a link that leads nowhere exists too.
bool Disk::exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// A folder that is missing or cannot be read gives an empty list, and an error on the way gives
// the names found until then. The order is whatever the file system yields.
std::vector<std::string> Disk::list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (!name.ends_with(temporary_suffix)) names.push_back(std::move(name));
    }
    return names;
}

bool Disk::is_faulty(DiskStep step, const std::string& path) const {
    return inject_fault && inject_fault(step, path);
}

std::error_code Disk::attempt(DiskStep step, const std::string& path, const std::function<bool()>& call) const {
    // An injected fault takes the place of the call, so the disk is left as if the step had not
    // run.
    if (is_faulty(step, path)) return std::make_error_code(std::errc::io_error);
    return call() ? std::error_code{} : last_error();
}

std::error_code Disk::write_temporary(const std::string& path, const std::string& temporary,
                                      std::string_view content) const {
    Descriptor file;
    // The faults are asked about under the final path, not the temporary one. O_TRUNC empties a
    // leftover of the same name, and O_NOFOLLOW refuses a link in its place.
    std::error_code error = attempt(DiskStep::create_temporary, path,
                                    [&] { return file.open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW); });
    if (!error) error = attempt(DiskStep::write, path, [&] { return write_all(file, content); });
    if (!error) error = attempt(DiskStep::sync_file, path, [&] { return !sync || ::fsync(file.number()) == 0; });
    return error;
}

std::error_code Disk::sync_folder_of(const std::string& path) const {
    // Declared outside the call, so that it is closed only after attempt() has read errno, which
    // closing could change.
    Descriptor folder;
    return attempt(DiskStep::sync_folder, path, [&] {
        if (!sync) return true;
        // Some file systems cannot flush a folder, and say so with EINVAL.
        return folder.open(folder_of(path), O_RDONLY | O_DIRECTORY) &&
               (::fsync(folder.number()) == 0 || errno == EINVAL);
    });
}

}  // namespace tw
