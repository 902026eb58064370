// SPDX-License-Identifier: GPL-3.0-or-later
// Qt 6.4's PulseAudio engine ends its connection to the sound server
// (pa_context_disconnect and pa_context_unref, as the program ends or when
// the server went away) without the lock of the threaded main loop that
// serves the connection. The loop's thread may be reading a message on that
// connection just then: a volume changed on the desktop, another program's
// sound starting, the answer to a stream just closed. It then reads from
// memory being freed under it, and the program crashes as it ends.
//
// The module defines both functions itself, and the two that tell which loop
// serves which connection. Qt Multimedia and libpulse are loaded with the
// module, and the dynamic linker binds their calls to the module's
// definitions first. These take the loop's lock, as libpulse asks of a caller
// outside the loop's thread, and call libpulse's own. Nothing outside the
// module links libpulse, so no other calls are bound to them.
#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <dlfcn.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

template <typename Function> Function* libpulse(const char* name)
{
    // The next definition after the module's own: libpulse's.
    return reinterpret_cast<Function*>(dlvsym(RTLD_NEXT, name, "PULSE_0"));
}

// Which threaded loop serves which connection. Qt 6.4 runs two, each with a
// connection of its own: one that lists the devices and one for the streams.
class Loops
{
    using ApiLoop = std::pair<pa_mainloop_api*, pa_threaded_mainloop*>;
    using ContextLoop = std::pair<pa_context*, pa_threaded_mainloop*>;

public:
    // Never destroyed: Qt's connections end in exit handlers, some of which
    // run after those of the module's own statics.
    static Loops& instance()
    {
        static Loops* const loops = new Loops;
        return *loops;
    }

    void addApi(pa_mainloop_api* api, pa_threaded_mainloop* loop)
    {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_apis, [&](const ApiLoop& entry) { return entry.first == api; });
        m_apis.emplace_back(api, loop);
    }

    void addContext(pa_context* context, pa_mainloop_api* api)
    {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_contexts, [&](const ContextLoop& entry) { return entry.first == context; });
        const auto found = std::ranges::find(m_apis, api, &ApiLoop::first);
        if (found != m_apis.end())
            m_contexts.emplace_back(context, found->second);
    }

    pa_threaded_mainloop* loopOf(pa_context* context)
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = std::ranges::find(m_contexts, context, &ContextLoop::first);
        return found != m_contexts.end() ? found->second : nullptr;
    }

    void remove(pa_threaded_mainloop* loop)
    {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_apis, [&](const auto& entry) { return entry.second == loop; });
        std::erase_if(m_contexts, [&](const auto& entry) { return entry.second == loop; });
    }

private:
    std::mutex m_mutex;
    std::vector<ApiLoop> m_apis;
    std::vector<ContextLoop> m_contexts;
};

// Runs call() holding the lock of the context's loop, unless this is the
// loop's own thread, whose callbacks hold it already.
template <typename Call> void underLoopLock(pa_context* context, Call call)
{
    pa_threaded_mainloop* loop = Loops::instance().loopOf(context);
    const bool lock = loop && !pa_threaded_mainloop_in_thread(loop);
    if (lock)
        pa_threaded_mainloop_lock(loop);
    call();
    if (lock)
        pa_threaded_mainloop_unlock(loop);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) pa_mainloop_api*
pa_threaded_mainloop_get_api(pa_threaded_mainloop* m)
{
    static const auto getApi =
        libpulse<pa_mainloop_api*(pa_threaded_mainloop*)>("pa_threaded_mainloop_get_api");
    pa_mainloop_api* api = getApi ? getApi(m) : nullptr;
    if (api)
        Loops::instance().addApi(api, m);
    return api;
}

__attribute__((visibility("default"))) pa_context* pa_context_new(pa_mainloop_api* mainloop,
                                                                  const char* name)
{
    static const auto create =
        libpulse<pa_context*(pa_mainloop_api*, const char*)>("pa_context_new");
    pa_context* context = create ? create(mainloop, name) : nullptr;
    if (context)
        Loops::instance().addContext(context, mainloop);
    return context;
}

__attribute__((visibility("default"))) void pa_threaded_mainloop_free(pa_threaded_mainloop* m)
{
    static const auto release = libpulse<void(pa_threaded_mainloop*)>("pa_threaded_mainloop_free");
    Loops::instance().remove(m);
    if (release)
        release(m);
}

__attribute__((visibility("default"))) void pa_context_disconnect(pa_context* c)
{
    static const auto disconnect = libpulse<void(pa_context*)>("pa_context_disconnect");
    if (disconnect)
        underLoopLock(c, [&] { disconnect(c); });
}

__attribute__((visibility("default"))) void pa_context_unref(pa_context* c)
{
    static const auto unref = libpulse<void(pa_context*)>("pa_context_unref");
    if (unref)
        underLoopLock(c, [&] { unref(c); });
}

} // extern "C"
