#pragma once
#include <stdexcept>
#include <string>

namespace hopland {

// A room layout that cannot be built: the message names the file, the object
// and what is wrong.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hopland
