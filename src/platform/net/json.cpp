/*
 * Extracts the string members of a top-level JSON object, passing over members of other types.
 */
#include "platform/net/json.h"

#include <nlohmann/json.hpp>

namespace tw {

std::map<std::string, std::string> json_string_fields(std::string_view text) {
    std::map<std::string, std::string> fields;
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Malformed text parses to a discarded value, which is no object either.
    if (!document.is_object()) return fields;
    for (const auto& member : document.items()) {
        if (member.value().is_string()) fields.emplace(member.key(), member.value().get<std::string>());
    }
    return fields;
}

}  // namespace tw
