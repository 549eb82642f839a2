// Keeps the leak checker's reports to leaks of our own. It is compiled in, rather than set in the
// environment, so that it holds however a program is started.

#ifdef QUINDLE_SANITIZE

// Graphics drivers keep memory in their globals, which would count as leaked once they are
// unloaded.
extern "C" int dlclose(void*) { return 0; }

// SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
