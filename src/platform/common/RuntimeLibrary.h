#pragma once

#include <string>
#include <string_view>

namespace spindrop {

// A shared library opened at run time instead of linked, so that a run which
// never needs it does not load it (and the libraries it brings) at every
// start. Its functions are looked up by name into the caller's table; the
// library stays loaded for the rest of the process.
class RuntimeLibrary {
 public:
  // The table of functions, filled from its library the first time it is asked
  // for and kept from then on; null for good, after one warning, when the
  // library or one of the functions is missing. The table names its library
  // (kFileName), says what the run does without it (kWithout), and looks its
  // functions up in FindIn(RuntimeLibrary&).
  template <class Functions>
  static const Functions* Table() {
    static const Functions* table = []() -> const Functions* {
      static Functions functions;
      RuntimeLibrary library(Functions::kFileName);
      functions.FindIn(library);
      return library.Usable(Functions::kWithout) ? &functions : nullptr;
    }();
    return table;
  }

  // Opens the library by its versioned file name ("libnotify.so.4").
  explicit RuntimeLibrary(std::string fileName);

  // Looks the function up; a missing one leaves it null and the library unusable.
  template <class Function>
  void Find(const char* name, Function& function) {
    function = reinterpret_cast<Function>(Address(name));
  }

  // True when the library opened and every function was found; otherwise one
  // warning line says which library, why, and what the run does `without` it.
  bool Usable(std::string_view without) const;

 private:
  void* Address(const char* name);

  std::string fileName_;
  void* handle_ = nullptr;
  // The first thing that went wrong, in the loader's words.
  std::string failure_;
};

}  // namespace spindrop
