// The sound library's module reader: DUMB's quick readers over the bytes in memory. The run through the
// song that the other readers make has no bound and finds only the length and seek points by time; music
// here starts at an order and ends through the loop callback, so neither is needed.
#include "libraries/bass/module_reader.h"

#include <module_header.h>
namespace bass {

DUH* ReadModule(const std::vector<uint8_t>& bytes) {
  if (ModuleStartsWithoutTempo(bytes.data(), bytes.size())) return nullptr;
  DUH* (*readers[])(DUMBFILE*) = {dumb_read_it_quick, dumb_read_xm_quick, dumb_read_s3m_quick, dumb_read_mod_quick};
  for (auto reader : readers) {
    DUMBFILE* file = dumbfile_open_memory(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    if (!file) return nullptr;
    DUH* duh = reader(file);
    dumbfile_close(file);
    if (duh) return duh;
  }
  return nullptr;
}

}  // namespace bass
