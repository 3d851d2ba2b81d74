// Built into the tests only under ThreadSanitizer (cmake -DSORVAN_TSAN=ON).
//
// Qt starts a child process vfork-style: clone(CLONE_VM | CLONE_VFORK), the child sharing the parent's
// memory until it runs the program. The sanitizer's clone interceptor takes every clone for a fork and,
// since the parent has other threads, switches its records of the child's thread off for good; sharing
// the parent's memory, the child switches off the parent's thread that way. Every later hand-over of that
// thread is then lost to the sanitizer and reported as races. A clone that shares memory goes straight to
// the C library here; any other still passes through the interceptor.
#include <cstdarg>
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

namespace {

using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

CloneFunction CLibraryClone() {
    static const CloneFunction clone = [] {
        void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<CloneFunction>(dlsym(library, "clone")) : nullptr;
    }();
    return clone;
}

CloneFunction InterceptedClone() {
    static const CloneFunction clone = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
    return clone;
}

} // namespace

extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) {
    va_list rest;
    va_start(rest, argument);
    pid_t* parentTid = va_arg(rest, pid_t*);
    void* tls = va_arg(rest, void*);
    pid_t* childTid = va_arg(rest, pid_t*);
    va_end(rest);
    const CloneFunction chosen = (flags & CLONE_VM) && CLibraryClone() ? CLibraryClone() : InterceptedClone();
    return chosen(function, stack, flags, argument, parentTid, tls, childTid);
}
