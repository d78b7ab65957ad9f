#include "platform/number_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <version>

namespace hopland {

namespace portable_number_text {

namespace {

// A positive finite double's decimal digits (no trailing zeros) and the
// exponent of the first: value ~ d.ddd x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

bool reads_back(const std::string& digits, int exponent, double value) {
  std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
  return std::strtod(text.c_str(), nullptr) == value;
}

// Adds +1 or -1 to the last digit; the result keeps the digit count or is
// dropped (a carry into a new digit, or a borrow out of the first, makes a
// number of another length, which another round looks at).
std::optional<std::string> step_last_digit(std::string digits, int step) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    int d = digits[i] - '0' + step;
    if (d >= 0 && d <= 9) {
      digits[i] = static_cast<char>('0' + d);
      if (digits[0] == '0') return std::nullopt;
      return digits;
    }
    digits[i] = step > 0 ? '0' : '9';
  }
  return std::nullopt;
}

// The fewest digits that read back as the value; of those, the nearest to
// it. printf rounds correctly to a given count, so the nearest candidate of
// each length is known; where the value sits just above a power of two its
// interval is lopsided and the one a step away on the wide side may read
// back when the nearest does not.
Decimal shortest(double value) {
  char buffer[64];
  for (int count = 1; count <= 17; ++count) {
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, value);
    Decimal d;
    d.digits += buffer[0];
    const char* p = buffer + 1;
    if (*p == '.')
      for (++p; *p != 'e'; ++p) d.digits += *p;
    d.exponent = std::atoi(p + 1);
    if (reads_back(d.digits, d.exponent, value)) {
      while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
      return d;
    }
    for (int step : {-1, 1}) {
      if (auto other = step_last_digit(d.digits, step);
          other && reads_back(*other, d.exponent, value)) {
        d.digits = *other;
        while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
        return d;
      }
    }
  }
  std::snprintf(buffer, sizeof buffer, "%.16e",
                value);  // never reached: 17 digits always read back
  return Decimal{std::string(1, buffer[0]), 0};
}

std::string exponent_form(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int e = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (e < 10) text += '0';
  return text + std::to_string(e);
}

std::string plain_form(const Decimal& d, double value) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) {
    // A whole number: every digit before the point is written, so the
    // exact value is as short as the rounded one and nearer.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  if (d.exponent >= 0)
    return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
  return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

std::string text_of(double value) {
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const double magnitude = std::fabs(value);
  const Decimal d = shortest(magnitude);
  std::string plain = plain_form(d, magnitude), exponent = exponent_form(d);
  return sign + (plain.size() <= exponent.size() ? plain : exponent);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool starts_with_word(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p == last || (*p | 0x20) != *word) return false;
  return true;
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, double value) {
  const std::string text = text_of(value);
  if (static_cast<std::size_t>(last - first) < text.size())
    return {last, std::errc::value_too_large};
  std::copy(text.begin(), text.end(), first);
  return {first + text.size(), std::errc()};
}

// The grammar of from_chars's general format: an optional '-', then "inf",
// "infinity", "nan" or "nan(chars)" in any case, or digits with an optional
// point and an optional exponent. What matches is then read by strtod.
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  if (starts_with_word(p, last, "inf")) {
    p += starts_with_word(p, last, "infinity") ? 8 : 3;
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return {p, std::errc()};
  }
  if (starts_with_word(p, last, "nan")) {
    p += 3;
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (is_digit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_'))
        ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    value = negative ? -std::nan("") : std::nan("");
    return {p, std::errc()};
  }
  bool any_digit = false, nonzero = false;
  for (; p != last && is_digit(*p); ++p) any_digit = true, nonzero |= *p != '0';
  if (p != last && *p == '.')
    for (++p; p != last && is_digit(*p); ++p) any_digit = true, nonzero |= *p != '0';
  if (!any_digit) return {first, std::errc::invalid_argument};
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && is_digit(*q)) {
      while (q != last && is_digit(*q)) ++q;
      p = q;
    }
  }
  const std::string text(first, p);
  const double read = std::strtod(text.c_str(), nullptr);
  if (std::isinf(read) || (read == 0 && nonzero)) return {p, std::errc::result_out_of_range};
  value = read;
  return {p, std::errc()};
}

}  // namespace portable_number_text

// libstdc++ has had floating-point <charconv> since 11; the browser's libc++ not yet.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::to_chars_result double_to_chars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
std::from_chars_result double_from_chars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#else
std::to_chars_result double_to_chars(char* first, char* last, double value) {
  return portable_number_text::to_chars(first, last, value);
}
std::from_chars_result double_from_chars(const char* first, const char* last, double& value) {
  return portable_number_text::from_chars(first, last, value);
}
#endif

std::optional<double> read_double(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = double_from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string double_text(double value) {
  char buffer[32];
  const auto [end, error] = double_to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace hopland
