#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/disk.h"
#include "platform/storage/ini_file.h"

namespace tw {

/// The folder that holds everything the game keeps. Names are relative to it, like "saves/env.bin".
///
/// No call fails. A change that the disk refuses is reported once, kept in memory, where reads and listings see it,
/// and tried again with every later change. A file that cannot be read is renamed before anything takes its place.
class SaveArea {
public:
    using Reporter = std::function<void(std::string_view message)>;

    /// The folder is made by the first write.
    SaveArea(std::string root, Reporter report);

    /// A missing or unreadable file reads as empty.
    IniFile read(const std::string& name);
    /// Like `read`, but gives nothing for a file that exists and cannot be read.
    std::optional<IniFile> try_read(const std::string& name);
    /// Reads the file, lets `change` edit it and saves it, unless it came out the same.
    void update(const std::string& name, const std::function<void(IniFile&)>& change);
    /// Like `update`, but `change` starts from an empty file, so nothing of the old content is kept.
    void rewrite(const std::string& name, const std::function<void(IniFile&)>& change);

    void remove(const std::string& name);
    void remove_folder(const std::string& folder);

    bool exists(const std::string& name) const;
    /// Whether the disk has the latest change of a file, which it may have refused and left waiting in memory.
    bool is_saved(const std::string& name) const;
    /// The bare names in a folder that end in `suffix`, sorted.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix) const;

    std::string full_path(const std::string& name) const;
    /// The full path of the first of stem + 0 + suffix, stem + 1 + suffix ... that is free. Makes the folder.
    std::string next_unused_path(const std::string& folder, const std::string& stem, const std::string& suffix);

    /// For tests and benchmarks: `disk().sync = false`, `disk().inject_fault = ...`.
    Disk& disk() { return disk_; }

private:
    /// What is known of a file that has been read or changed in this run.
    struct File {
        std::optional<std::string> text;  ///< Its latest good content; nothing when it has none or was removed.
        bool unsaved = false;             ///< The disk does not have that state yet.
        bool unreadable = false;          ///< What is on the disk must be kept aside before it is replaced.
        bool failure_reported = false;

        bool operator==(const File&) const = default;
    };

    void mark_removed(const std::string& name);
    /// Brings the disk up to date with every unsaved file, as far as it lets us.
    void flush();
    std::error_code store(const std::string& name, File& file);
    void report(std::string_view what, const std::string& name, std::string_view why) const;

    std::string root_;
    Reporter report_;
    Disk disk_;
    std::map<std::string, File> files_;
};

}  // namespace tw
