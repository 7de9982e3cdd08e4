// Linked into every program of a sanitized build. SDL unloads the graphics driver with the last window, and
// the driver's own tables would then be reported as leaks of a module without a name, which no suppression
// could tell from ours. While the driver stays loaded they are simply still in use.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
