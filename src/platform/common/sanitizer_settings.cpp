// Keeps the leak checker's reports to leaks of our own. It is compiled in, rather than set in the
// environment, so that it holds however a program is started.

#ifdef QUINDLE_SANITIZE

// Graphics drivers keep memory in their globals, which would count as leaked once they are
// unloaded.
extern "C" int dlclose(void*) { return 0; }

// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The sanitizer guesses where a loaded driver's thread-local storage lies, now and then wrongly,
// and the leak checker then crashes at exit. That storage is still scanned, as the loader's memory.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
