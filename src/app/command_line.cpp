/*
 * Turns the argument list into a CommandLine in one left-to-right pass, where an option either
 * sets a flag or consumes the argument after it. Numbers go through one strict converter, and a
 * malformed number or an unknown option throws std::invalid_argument, so the caller never receives
 * a half-filled result. The check that involves two options waits until the pass is over, which
 * makes their order irrelevant. Nothing here tests that a path exists.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <stdexcept>

namespace hopland {

namespace {

template <class T>
T number(const std::string& flag, const std::string& s) {
  T v{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Both tests are needed: from_chars stops at the first character it cannot use, so "12x" parses
  // as 12 without an error and only the end pointer shows the leftover. Empty text and values too
  // large for T are caught by the error code.
  if (ec != std::errc() || p != s.data() + s.size())
    throw std::invalid_argument(flag + " expects a number, got '" + s + "'");
  return v;
}

}  // namespace

const char* usage() {
  return "usage: hopland [--headless] [--room NAME | --room-file PATH] [--frames N]\n"
         "               [--input FILE] [--save-dir DIR] [--data-dir DIR] [--os "
         "ios|android|other]\n"
         "               [--display WxH] [--seed N] [--dump FILE] [--dump-every K] [--dump-only "
         "TYPE[,TYPE...]]\n"
         "               [--screenshot FRAME:FILE.png]... [--record FILE] [--fullscreen] "
         "[--debug]\n"
         "       hopland --check-room FILE... | --check-rooms   [--data-dir DIR]\n"
         "       hopland --export-tiled-types FILE              [--data-dir DIR]\n"
         "       hopland --export-tiled-objects FILE.tsj        [--data-dir DIR]\n"
         "       hopland --tiled-object-pictures FILE.tsj       [--data-dir DIR]\n";
}

CommandLine parse_command_line(const std::vector<std::string>& args) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the value so that the loop does not read it as an option. The reference a still
    // names the flag afterwards, because it is bound to the element and not to i. The value is
    // taken as it is, even when it starts with a dash.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--headless")
      cl.headless = true;
    else if (a == "--room")
      cl.room = value();
    else if (a == "--room-file")
      cl.room_file = value();
    else if (a == "--frames") {
      cl.frames = number<long>(a, value());
      if (*cl.frames < 0) throw std::invalid_argument("--frames must not be negative");
    } else if (a == "--input")
      cl.input = value();
    else if (a == "--save-dir")
      cl.save_dir = value();
    else if (a == "--data-dir")
      cl.data_dir = value();
    else if (a == "--os") {
      cl.os = os_from_name(value());
      if (!cl.os) throw std::invalid_argument("--os must be ios, android or other");
    } else if (a == "--display") {
      const std::string& v = value();
      const auto x = v.find('x');
      if (x == std::string::npos)
        throw std::invalid_argument("--display expects WxH, such as 1920x1080");
      // For 1920x1080 the x is at index 4, giving 1920 and 1080; a second x, as in 10x20x30,
      // leaves trailing text that number refuses.
      const int w = number<int>(a, v.substr(0, x)), h = number<int>(a, v.substr(x + 1));
      if (w <= 0 || h <= 0) throw std::invalid_argument("--display sizes must be positive");
      cl.display = {w, h};
    } else if (a == "--seed")
      cl.seed = number<std::uint64_t>(a, value());
    else if (a == "--dump")
      cl.dump = value();
    else if (a == "--dump-every") {
      cl.dump_every = number<long>(a, value());
      if (cl.dump_every <= 0) throw std::invalid_argument("--dump-every must be positive");
    } else if (a == "--dump-only")
      cl.dump_only = value();
    else if (a == "--screenshot") {
      const std::string& v = value();
      // Splits at the first colon, so the file name may hold colons itself.
      const auto colon = v.find(':');
      if (colon == std::string::npos)
        throw std::invalid_argument("--screenshot expects FRAME:FILE.png");
      cl.screenshots.push_back({number<long>(a, v.substr(0, colon)), v.substr(colon + 1)});
    } else if (a == "--record")
      cl.record = value();
    else if (a == "--fullscreen")
      cl.fullscreen = true;
    else if (a == "--debug")
      cl.debug = true;
    else if (a == "--check-room") {
      // value() demands the first file; the loop then takes more up to the next argument that
      // starts with a dash, so a wildcard expanded by the shell works.
      cl.check_room_files.emplace_back(value());
      while (i + 1 < args.size() && !args[i + 1].starts_with("-"))
        cl.check_room_files.emplace_back(args[++i]);
    } else if (a == "--check-rooms")
      cl.check_rooms = true;
    else if (a == "--export-tiled-types")
      cl.export_tiled_types = value();
    else if (a == "--export-tiled-objects")
      cl.export_tiled_objects = value();
    else if (a == "--tiled-object-pictures")
      cl.tiled_object_pictures = value();
    else if (a == "--help" || a == "-h")
      cl.help = true;
    else
      throw std::invalid_argument("unknown option '" + a + "'");
  }
  if (cl.room && cl.room_file) throw std::invalid_argument("give --room or --room-file, not both");
  return cl;
}

}  // namespace hopland
