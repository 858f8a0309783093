#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// The contents of one INI file, in memory. Sections and keys stay in the order in which they were first written,
/// and numbers and strings read back exactly as they were written.
class IniFile {
public:
    IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();

    /// Gives nothing for what is plainly not INI text: binary data, or words without a single section.
    static std::optional<IniFile> parse(std::string_view text);
    std::string to_text() const;

    bool has(const std::string& section, const std::string& key) const;

    /// Gives the fallback when the key is missing or its value is not a finite number.
    double read_real(const std::string& section, const std::string& key, double fallback) const;
    std::string read_string(const std::string& section, const std::string& key, std::string_view fallback) const;

    /// A number that is not finite is not written, so the key keeps its last good value.
    void write_real(const std::string& section, const std::string& key, double value);
    /// A value is one line: line breaks in it become spaces.
    void write_string(const std::string& section, const std::string& key, std::string_view value);
    void erase(const std::string& section, const std::string& key);

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

}  // namespace tw
