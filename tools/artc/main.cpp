// artc: the art compiler.
//   artc SHEET_DIR OUT_DIR
//       compiles data/art/<sheet>/ into OUT_DIR/<sheet>.json and its pages
//   artc --contact-sheet OUT_DIR [--compositions FILE] COMPILED.json...
//       renders every sprite of the compiled sheets onto PNG contact sheets
#include <iostream>
#include <string>
#include <vector>

#include "atlas_writer.hpp"
#include "contact_sheet.hpp"
#include "sheet_source.hpp"

namespace {

int usage() {
  std::cerr << "usage: artc SHEET_DIR OUT_DIR\n"
               "       artc --contact-sheet OUT_DIR [--compositions FILE] COMPILED_SHEET.json...\n";
  return 2;
}

// Returns 0 for an empty list, so a caller can pass the result straight on as the exit code;
// errors give 1, apart from the 2 of usage().
int report(const std::vector<std::string>& errors) {
  for (const auto& e : errors) std::cerr << "error: " << e << "\n";
  return errors.empty() ? 0 : 1;
}

int compile(const std::filesystem::path& dir, const std::filesystem::path& out) {
  std::vector<std::string> errors;
  const auto sheet = hopland::artc::load_sheet(dir, errors);
  // A fault in one sprite leaves the others loaded, but nothing is compiled from a partly read
  // sheet: the collected errors are printed together and compile_sheet() is not reached.
  if (!errors.empty()) return report(errors);
  const auto stats = hopland::artc::compile_sheet(sheet, out, errors);
  if (!errors.empty()) return report(errors);
  std::cout << "artc: " << sheet.name << ": " << stats.sprites << " sprites, " << stats.frames
            << " frames (" << stats.unique_frames << " distinct), " << stats.pages << " page"
            << (stats.pages == 1 ? "" : "s") << ", " << stats.page_pixels / 1000 << " kpixels\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (!args.empty() && args[0] == "--contact-sheet") {
      if (args.size() < 3) return usage();
      std::filesystem::path out = args[1], compositions;
      std::vector<std::filesystem::path> compiled;
      for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--compositions" && i + 1 < args.size()) {
          // The extra increment steps past the file name, so it is not also taken as a compiled
          // sheet.
          compositions = args[++i];
        } else {
          compiled.emplace_back(args[i]);
        }
      }
      std::vector<std::string> errors;
      hopland::artc::write_contact_sheets(compiled, compositions, out, errors);
      return report(errors);
    }
    // The size test comes first, so args[0] is read only when it exists; the dash test keeps a
    // mistyped option from being used as a folder.
    if (args.size() != 2 || args[0].starts_with("-")) return usage();
    return compile(args[0], args[1]);
  } catch (const std::exception& e) {
    // Faults that are thrown instead of collected in a list end up here and give the same exit
    // code as collected ones.
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
}
