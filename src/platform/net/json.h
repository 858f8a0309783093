#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tw {

/// The members of a JSON object whose values are strings. Text that is not a JSON object has none.
std::map<std::string, std::string> json_string_fields(std::string_view text);

}  // namespace tw
