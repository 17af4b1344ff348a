// Builds small TAR files for the archive tests and the fuzz seeds: regular files, directories, and archives
// without their end block.
#pragma once
#include <string>
#include <vector>

struct TarMember {
  std::string name;
  std::string data;
  char type = '0';
};

// The archive's bytes; withEndBlock false leaves off the two zero blocks.
std::string BuildTar(const std::vector<TarMember>& members, bool withEndBlock = true);
// Writes bytes to a new file in a folder of the process under the temporary folder, which goes when the
// process ends, and returns its path.
std::string WriteTempFile(const std::string& name, const std::string& bytes);
