#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tw {

/// The steps at which work on a file can fail. Replacing a file takes those from `make_folder` to `sync_folder`.
enum class DiskStep { read, keep_aside, make_folder, create_temporary, write, sync_file, rename, sync_folder, remove };

/// The operating system's files, with every change made all or nothing. Paths are full paths.
class Disk {
public:
    /// Tests and benchmarks may switch off the waits for the drive. Nothing else changes.
    bool sync = true;
    /// Asked before each step, when set; true makes that step fail as a faulty drive would.
    std::function<bool(DiskStep, std::string_view path)> inject_fault;

    /// Fails for anything but a regular file of at most `limit` bytes.
    std::error_code read(const std::string& path, std::size_t limit, std::string& content) const;
    /// Whenever the program or the machine stops, the file is the old one or the new one. Makes missing folders.
    std::error_code replace(const std::string& path, std::string_view content) const;
    /// Renames a file. Like the two removals, it succeeds when there is no such file.
    std::error_code keep_aside(const std::string& path, const std::string& new_path) const;
    std::error_code remove(const std::string& path) const;
    std::error_code remove_folder(const std::string& path) const;
    std::error_code make_folder(const std::string& path) const;

    static bool exists(const std::string& path);
    /// The bare names in a folder, without the temporary files that an interrupted `replace` leaves behind.
    static std::vector<std::string> list(const std::string& folder);

private:
    bool is_faulty(DiskStep step, const std::string& path) const;
    /// Runs one step. The call answers whether it succeeded, and leaves the reason in `errno` if not.
    std::error_code attempt(DiskStep step, const std::string& path, const std::function<bool()>& call) const;
    std::error_code write_temporary(const std::string& path, const std::string& temporary,
                                    std::string_view content) const;
    std::error_code sync_folder_of(const std::string& path) const;
};

}  // namespace tw
