// libFuzzer target for the archive walk: the first input byte chooses the kind (by the
// name's ending), the rest is the archive file. A walk must end with a status, list at
// most one entry per byte, and leave no file open. Build and run: tools/fuzz-vq9av.sh.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/dos/dos.h"
#include "vq9av/archives.h"

namespace {

const char* const kNames[] = {"F.ARC", "F.PAK", "F.LZH", "F.ZIP", "F.ZOO", "F.ARJ"};

const std::string& scratchFolder() {
  static const std::string folder = [] {
    // Under TMPDIR when it is set: libFuzzer ends without running exit handlers, so the
    // script that runs it gives it a folder of its own and removes that afterwards.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp ? tmp : "/tmp") + "/vq9av-fuzz-XXXXXX";
    return std::string(mkdtemp(pattern.data()));
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string name = kNames[data[0] % 6];
  std::ofstream(scratchFolder() + "/" + name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  platform::DriveMap drives;
  drives.map(2, scratchFolder());
  platform::Dos dos(drives);
  vq9av::Archives archives(dos);
  int status = 0;
  archives.ARCFIRST("C:\\" + name, "*.*", status);
  std::size_t listed = 0;
  while (status == 0) {
    std::string field(12, ' ');
    std::int16_t length = 0;
    std::int32_t a = 0, b = 0;
    std::int16_t m = 0, d = 0, y = 0;
    std::string method;
    archives.ARCNAME(field, length);
    archives.ARCSIZES(a, b);
    archives.ARCDATE(m, d, y);
    archives.ARCTIME(m, d, y);
    archives.ARCCRC(a);
    archives.ARCMETHOD(method);
    if (length <= 0 || method.size() != 8 || field.size() != 12) std::abort();
    if (++listed > size + 1) std::abort();  // a walk that does not move on
    archives.ARCNEXT(status);
  }
  archives.ARCCLOSE();
  return 0;
}
