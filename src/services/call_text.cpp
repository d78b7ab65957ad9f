/*
 * Picks one of two number formats: 250 becomes "250", while 0.5, infinities and NaN take the
 * general form.
 */
#include "services/call_text.hpp"

#include <cmath>
#include <cstdio>

namespace hopland {

std::string call_number(double value) {
  char buf[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%.17g", value);
  return buf;
}

}  // namespace hopland
