#pragma once
#include <string>

namespace hopland {

// A number as the call records of the dump write it: whole numbers without
// a decimal point ("250"), others with as few digits as keep the value.
std::string call_number(double value);

}  // namespace hopland
