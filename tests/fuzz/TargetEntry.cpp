// libFuzzer's start-up call of every fuzz target.
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::prepareProcess();
  fuzzsupport::setUpTarget();
  return 0;
}
