// ThreadSanitizer builds only. libgomp is not instrumented, so ThreadSanitizer cannot see the ordering that the
// OpenMP constructs give: each thread's share of a parallel region after the code before the region, the code
// after the region after every share, and one critical section of a name after the other. Without that every
// object shared with the parallel loop looks raced. These wrappers of the libgomp entry points that the
// program's dynamic loop and named critical sections compile to tell ThreadSanitizer about exactly those
// orderings and nothing more, then call the real libgomp.
#include <dlfcn.h>

extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);

namespace {

template <typename Function> Function real(char const* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The region's body and its two synchronisation points: the fork, which every thread acquires before its share
// of the work, and the join, which every thread releases after it and the caller acquires at the end.
struct Region {
    void (*body)(void*);
    void* data;
    char fork;
    char join;
};

void runShare(void* argument) {
    Region* const region = static_cast<Region*>(argument);
    __tsan_acquire(&region->fork);
    region->body(region->data);
    __tsan_release(&region->join);
}

// Runs a region through start(region).
template <typename Start> void fork(void (*body)(void*), void* data, Start start) {
    Region region{body, data, 0, 0};
    __tsan_release(&region.fork);
    start(region);
    __tsan_acquire(&region.join);
}

} // namespace

extern "C" {

// A loop over an unsigned index: a plain region whose body takes its iterations.
void GOMP_parallel(void (*body)(void*), void* data, unsigned threads, unsigned flags) {
    static auto const parallel = real<void (*)(void (*)(void*), void*, unsigned, unsigned)>("GOMP_parallel");
    fork(body, data, [&](Region& region) { parallel(runShare, &region, threads, flags); });
}

// A loop over a signed index: the region fused with its dynamic schedule.
void GOMP_parallel_loop_nonmonotonic_dynamic(void (*body)(void*), void* data, unsigned threads, long start,
                                             long end, long step, long chunk, unsigned flags) {
    static auto const loop = real<void (*)(void (*)(void*), void*, unsigned, long, long, long, long, unsigned)>(
        "GOMP_parallel_loop_nonmonotonic_dynamic");
    fork(body, data, [&](Region& region) { loop(runShare, &region, threads, start, end, step, chunk, flags); });
}

void GOMP_critical_name_start(void** name) {
    static auto const start = real<void (*)(void**)>("GOMP_critical_name_start");
    start(name);
    __tsan_acquire(name);
}

void GOMP_critical_name_end(void** name) {
    static auto const end = real<void (*)(void**)>("GOMP_critical_name_end");
    __tsan_release(name);
    end(name);
}

} // extern "C"
