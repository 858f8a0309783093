#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/save_area.h"

namespace tw {

/// A save area in a temporary folder of its own, with a back door to its files. It does not wait for the drive.
class ScratchArea {
public:
    ScratchArea() { relaunch(); }
    ScratchArea(const ScratchArea&) = delete;
    ScratchArea& operator=(const ScratchArea&) = delete;
    ~ScratchArea() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    /// Forgets all that is not on the disk, as the next launch would.
    void relaunch() {
        area = SaveArea(root, [this](std::string_view message) { reports.emplace_back(message); });
        area.disk().sync = false;
    }

    std::string contents(const std::string& name) const {
        std::ifstream file(area.full_path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void put(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = area.full_path(name);
        std::filesystem::create_directories(path.parent_path());
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << text;
    }

    const std::string root = make_root();
    std::vector<std::string> reports;
    SaveArea area{root, nullptr};

private:
    static std::string make_root() {
        std::string path = std::filesystem::temp_directory_path() / "tumblewick-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        return path;
    }
};

}  // namespace tw
