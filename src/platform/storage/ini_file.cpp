/*
 * Holds INI text as a SimpleIni document and converts values on their way in and out. `parse`
 * turns away text that cannot be an INI file, and `to_text` gives the document back as text.
 * `read_string` takes off the one pair of quotes that `write_string` may have put on, so the two
 * must change together.
 */
#include "platform/storage/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tw {
namespace {

// Quotes protect a value's outer spaces. They are handled here, because SimpleIni's own quoting would also take
// away quotes that belong to the value.
bool is_quoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// A value that has quotes of its own gets a second pair, and reading takes off only that one:
// `"a"` is stored as `""a""`. A lone quote mark is too short to count as quoted and is stored
// bare.
bool needs_quotes(std::string_view value) {
    const auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
    return !value.empty() && (is_blank(value.front()) || is_blank(value.back()) || is_quoted(value));
}

}  // namespace

struct IniFile::Document : CSimpleIniA {};

IniFile::IniFile() : document_(std::make_unique<Document>()) {
    document_->SetUnicode();
    document_->SetSpaces(false);
}

IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;
IniFile::~IniFile() = default;

std::optional<IniFile> IniFile::parse(std::string_view text) {
    IniFile file;
    // Blank text is a valid empty file, so it must return before the test for sections refuses it.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return file;
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    if (file.document_->LoadData(text.data(), text.size()) < 0) return std::nullopt;

    // Keys that stand before any heading belong to a section without a name.
    Document::TNamesDepend sections;
    file.document_->GetAllSections(sections);
    if (std::ranges::all_of(sections, [](const auto& section) { return *section.pItem == '\0'; })) return std::nullopt;
    return file;
}

std::string IniFile::to_text() const {
    std::string text;
    document_->Save(text);
    return text;
}

bool IniFile::has(const std::string& section, const std::string& key) const {
    return document_->GetValue(section.c_str(), key.c_str()) != nullptr;
}

double IniFile::read_real(const std::string& section, const std::string& key, double fallback) const {
    const std::string text = read_string(section, key, "");
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `12abc` stops short of the end and an empty text does not parse, so both give the fallback.
    // `from_chars` accepts `inf` and `nan`, hence the last test.
    return error == std::errc{} && stop == end && std::isfinite(value) ? value : fallback;
}

std::string IniFile::read_string(const std::string& section, const std::string& key, std::string_view fallback) const {
    const char* const stored = document_->GetValue(section.c_str(), key.c_str());
    if (stored == nullptr) return std::string(fallback);
    const std::string_view value = stored;
    return std::string(is_quoted(value) ? value.substr(1, value.size() - 2) : value);
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
    if (!std::isfinite(value)) return;
    std::array<char, 400> digits{};  // Enough for any double without an exponent.
    // The last byte is held back, so the zero that fills it still ends the text for `SetValue`.
    std::to_chars(digits.data(), digits.data() + digits.size() - 1, value, std::chars_format::fixed);
    document_->SetValue(section.c_str(), key.c_str(), digits.data());
}

void IniFile::write_string(const std::string& section, const std::string& key, std::string_view value) {
    std::string line(value);
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
    // Tested after the line breaks are replaced, since one at the end is an outer space by now:
    // `a` and a line break are stored as `"a "`.
    if (needs_quotes(line)) line = '"' + line + '"';
    document_->SetValue(section.c_str(), key.c_str(), line.c_str());
}

void IniFile::erase(const std::string& section, const std::string& key) {
    document_->Delete(section.c_str(), key.c_str());
}

}  // namespace tw
