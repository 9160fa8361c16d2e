// Linked into every program of the `sanitize` preset, so that none of them needs anything set in its environment.

// The graphics driver is unloaded with its last window, and whatever its globals still point at then looks lost.
// Keeping libraries loaded shows that memory as what it is, and so no leak has to be suppressed.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
