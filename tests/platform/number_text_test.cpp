/*
 * Reads a table of texts with std::from_chars and with the portable reader, then compares the
 * characters used, the error code and the value. A text that the library reads without error goes
 * a second round, in which the value is written by both writers and the results compared. Some of
 * the texts come from the library's own writer and the rest are typed by hand, so well-formed and
 * broken input pass through the same checks.
 */
#include "platform/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace hopland {
namespace {

// The portable version must write and read exactly as the library does, or a
// save or a session written in one build would read differently in the other.
std::string library_text(double v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
  return std::string(buffer, result.ptr);
}

std::string portable_text(double v) {
  char buffer[64];
  const auto result = portable_number_text::to_chars(buffer, buffer + sizeof buffer, v);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(buffer, result.ptr);
}

struct Reading {
  std::ptrdiff_t used;
  std::errc error;
  double value;
};

Reading read_with_library(const std::string& text) {
  // from_chars leaves the value alone when it fails, so a 7 that survives shows that nothing was
  // stored. Both readers start from the same 7, which makes the values comparable for failed reads
  // too.
  double v = 7;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  return {r.ptr - text.data(), r.ec, v};
}

Reading read_portably(const std::string& text) {
  double v = 7;
  const auto r = portable_number_text::from_chars(text.data(), text.data() + text.size(), v);
  return {r.ptr - text.data(), r.ec, v};
}

bool same_double(double a, double b) {
  // Two NaNs match when their signs do, whatever their payload bits; the byte comparison below
  // would be stricter.
  if (std::isnan(a)) return std::isnan(b) && std::signbit(a) == std::signbit(b);
  // Comparing bytes tells 0.0 from -0.0, which == would treat as equal.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(NumberText, PortableVersionMatchesTheLibrary) {
  const double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();
  // This is the double just below 2^60, namely 2^60 - 128, where the spacing between doubles
  // changes from 128 to 256.
  const double kPowerOfTwoAbove = std::nextafter(std::ldexp(1.0, 60), 0.0);
  const std::vector<std::string> texts = {
      // numbers the game writes, and the edges of the plain and exponent forms
      library_text(0), library_text(-0.0), library_text(1), library_text(-37), library_text(123456),
      library_text(1e21), library_text(1e22), library_text(123456789012345680000.0),
      library_text(9007199254740993.0), library_text(kSmallestSubnormal), library_text(2.0 / 3),
      library_text(0.1), library_text(0.001), library_text(1e-7), library_text(-1234.5678),
      library_text(std::numeric_limits<double>::max()), library_text(kPowerOfTwoAbove),
      library_text(std::numeric_limits<double>::infinity()),
      // texts a hand-edited save or script may hold
      "+1", " 1", "1e", "1.", ".5", "nan(x)", "-nan", "Infinity", "0x1p3", "1e400", "-1e400",
      "1e-400", "2e-324", "12.000000", "1e+", "1..2", "-", "", ".e5", "00012"};
  for (const std::string& text : texts) {
    SCOPED_TRACE("'" + text + "'");
    const Reading library = read_with_library(text), portable = read_portably(text);
    EXPECT_EQ(portable.used, library.used);
    EXPECT_EQ(portable.error, library.error);
    EXPECT_TRUE(same_double(portable.value, library.value))
        << portable.value << " vs " << library.value;
    if (library.error == std::errc()) {
      EXPECT_EQ(portable_text(library.value), library_text(library.value));
    }
  }
}

}  // namespace
}  // namespace hopland
