/*
 * Puts the path into what() as "file: message" and keeps it for file().
 */
#include "art_error.hpp"

namespace hopland::artc {

ArtError::ArtError(const std::filesystem::path& file, const std::string& message)
    : std::runtime_error(file.string() + ": " + message), file_(file) {}

}  // namespace hopland::artc
