#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/playfield.h"
#include "platform/storage/save_area.h"

namespace tw {

/// Reads one section of a save file. Whatever the file holds, each value comes out fit to be used as it is.
class SectionReader {
public:
    SectionReader(const IniFile& file, std::string name) : file_(file), name_(std::move(name)) {}
    SectionReader(IniFile&& file, std::string name) = delete;

    bool has(const std::string& key) const { return file_.has(name_, key); }
    std::string text(const std::string& key, std::string_view fallback) const {
        return file_.read_string(name_, key, fallback);
    }
    double real(const std::string& key, double fallback) const { return file_.read_real(name_, key, fallback); }
    bool flag(const std::string& key, bool fallback) const { return real(key, fallback) > 0.5; }

    /// An amount, kept within its range.
    double level(const std::string& key, double low, double high, double fallback) const {
        return std::clamp(real(key, fallback), low, high);
    }

    /// A count: never negative, and far enough from the end of `int` for the game to go on adding to it.
    int count(const std::string& key, int fallback) const { return static_cast<int>(level(key, 0, 1e9, fallback)); }

    /// An entry of a table that runs from `first` to `last`. Anything else reads as the fallback.
    int entry(const std::string& key, int first, int last, int fallback) const {
        const double value = real(key, fallback);
        return value >= first && value <= last && value == std::floor(value) ? static_cast<int>(value) : fallback;
    }

    /// A place in a world room, from the keys prefix + "_x" and "_y", kept where the player can reach it.
    Vec2 place(const std::string& prefix, Vec2 fallback) const {
        return playfield.clamp({real(prefix + "_x", fallback.x), real(prefix + "_y", fallback.y)});
    }

private:
    const IniFile& file_;
    std::string name_;
};

/// Writes into one section of a save file.
class SectionWriter {
public:
    SectionWriter(IniFile& file, std::string name) : file_(file), name_(std::move(name)) {}

    void text(const std::string& key, std::string_view value) const { file_.write_string(name_, key, value); }
    void number(const std::string& key, double value) const { file_.write_real(name_, key, value); }
    void place(const std::string& prefix, Vec2 value) const {
        number(prefix + "_x", value.x);
        number(prefix + "_y", value.y);
    }

private:
    IniFile& file_;
    std::string name_;
};

}  // namespace tw
