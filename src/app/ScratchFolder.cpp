/*
 * Makes a folder of its own with mkdtemp and removes it, contents and all, on destruction; failed
 * removal is ignored.
 */
#include "app/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace spindrop {

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) throw std::runtime_error("no temporary folder: " + error.message());
  std::string pattern = (base / "spindrop-XXXXXX").string();
  // The call overwrites the six X in place, so pattern must be writable and afterwards holds the
  // real path.
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error("cannot make a folder in " + base.string() + ": " +
                             std::strerror(errno));
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace spindrop
