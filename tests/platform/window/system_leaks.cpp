// Sanitizer builds: the display libraries (D-Bus, the Mesa driver and its LLVM) keep one-time
// allocations until the process ends, and the driver is unloaded when SDL video stops, so the
// leak checker cannot even name where they came from. They are not ours; the checker is off for
// the programs that open windows (their headless tests were checked clean with it on).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
