#pragma once
#include <string>

namespace hopland {

// Opens an address in the machine's browser or store, through the platform.
// False, with the reason in *error, when the platform could not.
bool open_url_with_platform(const std::string& url, std::string* error);

}  // namespace hopland
