#include "app/launcher.hpp"

#include <iostream>

namespace hopland {

int launch(int argc, char** argv) {
  std::cerr << "hopland: starting up\n";
  return 0;
}

}  // namespace hopland
