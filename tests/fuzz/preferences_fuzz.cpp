// The preference store reading any file: no crash, and a damaged file is kept aside while the
// store goes on with what it could read.
#include "fuzz_support.h"

#include "platform/prefs/preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  rs::PreferenceStore store(fuzz::WriteInput(rs::PreferenceStore::kDefaultFileName, data, size));
  store.SetInt("mmvibratrion", store.GetInt("mmvibratrion", 1));
  return 0;
}
