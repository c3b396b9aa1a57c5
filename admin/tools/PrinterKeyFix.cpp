// PrinterKeyFix: the PDF output of this platform keeps no printer key to repair.
#include <cstdio>

int main() {
  std::puts("PrinterKeyFix: the PDF output is built into the program and keeps no printer key; nothing to repair.");
  return 0;
}
