/*
 * Picks the one job a command line asks for and returns its exit code. The tests run in order of
 * precedence: help, the Tiled types export, the object tileset, room checks, the headless run, and
 * last the window. So --help beside other valid options prints the usage and does nothing else.
 */
#include "app/launcher.hpp"

#include <iostream>
#include <stdexcept>

#include "app/command_line.hpp"
#include "app/game_assembly.hpp"
#include "app/headless_runner.hpp"
#include "app/object_tileset.hpp"
#include "app/room_checker.hpp"
#include "app/tiled_types.hpp"
#include "app/window_runner.hpp"

namespace hopland {

int launch(int argc, char** argv) {
  CommandLine cl;
  try {
    // argv[0] is left out of the parsing; it is passed on later for finding the data folder.
    cl = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "hopland: " << e.what() << '\n' << usage();
    return 2;
  }
  if (cl.help) {
    std::cout << usage();
    return 0;
  }
  if (cl.export_tiled_types) {
    std::string error;
    if (export_tiled_types(make_type_registry(), *cl.export_tiled_types, &error)) return 0;
    std::cerr << "hopland: " << error << '\n';
    return 2;
  }
  if (cl.export_tiled_objects || cl.tiled_object_pictures)
    return export_tiled_objects(cl, argv[0], std::cerr);
  if (cl.check_rooms || !cl.check_room_files.empty())
    return run_room_checks(cl, argv[0], std::cout);
  if (cl.headless) return run_headless(cl, argv[0]);
  return run_windowed(cl, argv[0]);
}

}  // namespace hopland
