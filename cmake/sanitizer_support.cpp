// Linked into every program of a sanitized build.

// SDL unloads the graphics driver with the last window, and the driver's own tables would then be reported as
// leaks of a module without a name. While the driver stays loaded they are simply still in use.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

// The leak checker guesses where a loaded library's thread-local storage lies, and crashes on a wrong guess.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "intercept_tls_get_addr=0";
}

// Caches that the font matcher and the desktop bus fill once a process and keep until it ends, by design.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
