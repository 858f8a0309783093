/*
 * Keeps INI files on the disk and remembers in `files_` what the disk does not have yet. A change
 * goes into that map first, then `flush` tries to store every unsaved entry, so a refused one
 * waits there for the next `flush`. `try_read`, `exists` and `list` let an unsaved entry overrule
 * the disk. An unsaved entry without text stands for a removal still to be done.
 */
#include "platform/storage/save_area.h"

#include <set>
#include <utility>

namespace tw {
namespace {

/// Fifty times the largest real save. Anything bigger would only slow every save down.
constexpr std::size_t size_limit = std::size_t{256} * 1024;

std::string first_unused(const std::string& stem, const std::string& suffix) {
    for (int number = 0;; ++number) {
        std::string path = stem;
        path.append(std::to_string(number)).append(suffix);
        if (!Disk::exists(path)) return path;
    }
}

bool means_missing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

}  // namespace

SaveArea::SaveArea(std::string root, Reporter report) : root_(std::move(root)), report_(std::move(report)) {}

IniFile SaveArea::read(const std::string& name) {
    std::optional<IniFile> file = try_read(name);
    return file ? std::move(*file) : IniFile{};
}

std::optional<IniFile> SaveArea::try_read(const std::string& name) {
    File& file = files_[name];
    if (file.unsaved) return IniFile::parse(file.text.value_or(""));

    std::string text;
    const std::error_code error = disk_.read(full_path(name), size_limit, text);
    if (means_missing(error)) {
        file = {};
        return IniFile{};
    }
    if (std::optional<IniFile> parsed = error ? std::nullopt : IniFile::parse(text)) {
        file.text = std::move(text);
        return parsed;
    }

    // The mark stays even if a later read succeeds, for by then the game may be running on defaults.
    if (!std::exchange(file.unreadable, true)) report("read", name, error ? error.message() : "Not a save file");
    // Without earlier good content the caller gets nothing, and the mark makes `store` keep the
    // bad file aside before it writes.
    if (!file.text) return std::nullopt;
    // It went bad while the game ran, so its last good content can stand in for it and later take its place.
    file.unsaved = true;
    return IniFile::parse(*file.text);
}

void SaveArea::update(const std::string& name, const std::function<void(IniFile&)>& change) {
    IniFile content = read(name);
    change(content);
    std::string text = content.to_text();
    // No text compares as empty, so a missing file that `change` leaves empty is not created. The
    // written form is what counts: a file holding `a = 1` is saved once as `a=1` even if `change`
    // does nothing.
    if (File& file = files_[name]; text != file.text.value_or("")) {
        file.text = std::move(text);
        file.unsaved = true;
    }
    flush();
}

void SaveArea::rewrite(const std::string& name, const std::function<void(IniFile&)>& change) {
    update(name, [&](IniFile& content) {
        // The old content is dropped only after `update` has read it, because that read is what
        // marks an unreadable file to be kept aside.
        content = IniFile();
        change(content);
    });
}

void SaveArea::remove(const std::string& name) {
    mark_removed(name);
    flush();
}

void SaveArea::remove_folder(const std::string& folder) {
    const std::string prefix = folder + '/';
    // Pending writes are forgotten too, or `flush` would bring files back into the removed folder.
    // The slash in the prefix keeps `saves2/a` from matching `saves`.
    std::erase_if(files_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    if (disk_.remove_folder(full_path(folder))) {
        // What is left goes one file at a time, since the folder may hold new files before that succeeds.
        for (const std::string& left : Disk::list(full_path(folder))) mark_removed(prefix + left);
    }
    flush();
}

bool SaveArea::exists(const std::string& name) const {
    const auto known = files_.find(name);
    if (known != files_.end() && known->second.unsaved) return known->second.text.has_value();
    return Disk::exists(full_path(name));
}

bool SaveArea::is_saved(const std::string& name) const {
    const auto known = files_.find(name);
    return known == files_.end() || !known->second.unsaved;
}

std::vector<std::string> SaveArea::list(const std::string& folder, std::string_view suffix) const {
    const std::string prefix = folder + '/';
    std::set<std::string> names;
    for (std::string& name : Disk::list(full_path(folder))) names.insert(std::move(name));
    for (const auto& [name, file] : files_) {
        if (!file.unsaved || !name.starts_with(prefix)) continue;
        if (file.text) {
            names.insert(name.substr(prefix.size()));
        } else {
            names.erase(name.substr(prefix.size()));
        }
    }
    std::erase_if(names, [&](const std::string& name) { return !name.ends_with(suffix); });
    return {names.begin(), names.end()};
}

std::string SaveArea::full_path(const std::string& name) const {
    return root_ + '/' + name;
}

std::string SaveArea::next_unused_path(const std::string& folder, const std::string& stem, const std::string& suffix) {
    if (const auto error = disk_.make_folder(full_path(folder))) report("create", folder, error.message());
    return first_unused(full_path(folder) + '/' + stem, suffix);
}

void SaveArea::mark_removed(const std::string& name) {
    File& file = files_[name];
    file.text.reset();
    file.unsaved = true;
}

void SaveArea::flush() {
    for (auto& [name, file] : files_) {
        if (!file.unsaved) continue;
        const std::error_code error = store(name, file);
        if (error && !file.failure_reported) report(file.text ? "save" : "remove", name, error.message());
        // Success clears both flags and failure sets both, so repeated refusals stay silent, while
        // a failure that follows a success is reported again.
        file.unsaved = file.failure_reported = static_cast<bool>(error);
    }
    // Drops entries that no longer say anything, such as a finished removal. Erasing inside the
    // loop above would invalidate its iterator.
    std::erase_if(files_, [](const auto& entry) { return entry.second == File{}; });
}

std::error_code SaveArea::store(const std::string& name, File& file) {
    const std::string path = full_path(name);
    if (file.unreadable) {
        // For `env.bin` this takes the first free name of `env.bin.unreadable_0`,
        // `env.bin.unreadable_1` and so on. If the rename fails, nothing is written over the bad
        // file.
        if (const auto error = disk_.keep_aside(path, first_unused(path + ".unreadable_", ""))) return error;
        // Cleared before the write, so that a retry after a failed write does not rename again.
        file.unreadable = false;
    }
    return file.text ? disk_.replace(path, *file.text) : disk_.remove(path);
}

void SaveArea::report(std::string_view what, const std::string& name, std::string_view why) const {
    if (report_)
        report_(std::string("cannot ").append(what).append(" ").append(full_path(name)).append(": ").append(why));
}

}  // namespace tw
