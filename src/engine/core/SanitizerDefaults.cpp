// Defaults for the address sanitizer of test builds; the environment's ASAN_OPTIONS still override them.
//
// The sanitizer follows each thread's dynamic thread-local storage by guessing a block's bounds from the words before
// it. The guess misreads blocks of the graphics driver that the process loads at run time, and the leak check at exit
// then crashes on the bounds it made up ("Tracer caught signal 11"), in some runs and not others, since it hangs on
// where the heap lies. Unfollowed, those blocks are still found through each thread's own table of them, so leaks are
// still reported.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLOAMRUN_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef GLOAMRUN_ADDRESS_SANITIZER
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
