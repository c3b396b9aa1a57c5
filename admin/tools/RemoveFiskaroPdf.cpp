// RemoveFiskaroPdf: no PDF printer is installed on this platform, so there is nothing to remove.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main() {
  char path[PATH_MAX];
  if (::readlink("/proc/self/exe", path, sizeof path - 1) < 0) {
    std::printf("%s\n", std::strerror(errno));
    return 2;
  }
  std::puts("RemoveFiskaroPdf: no PDF printer is installed (the PDF output is built into the program); nothing is removed.");
  return 0;
}
