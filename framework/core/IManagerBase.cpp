/*
 * Keeps one process-wide list of teardown entries, each keyed by an address the service passes in.
 * Registering first drops an older entry with the same key, so a service has one entry at most and
 * the newest sits at the back.
 */
#include "framework/core/IManagerBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace fw {
namespace {
struct Teardown {
    const void* service;
    std::function<void()> fn;
    std::function<void()> quit;
};
std::vector<Teardown>& teardowns() {
    // Never destroyed: services may be torn down from other static destructors at exit.
    static auto* list = new std::vector<Teardown>();
    return *list;
}
}  // namespace

void IManagerBase::registerTeardown(const void* service, std::function<void()> teardown, std::function<void()> onAppQuit) {
    forgetTeardown(service);
    teardowns().push_back({service, std::move(teardown), std::move(onAppQuit)});
}

void IManagerBase::appQuitAll() {
    // Loops over a copy, because a quit hook that registers or forgets an entry would invalidate
    // iterators into the live list.
    auto list = teardowns();
    for (auto& t : list)
        if (t.quit) t.quit();
}

void IManagerBase::forgetTeardown(const void* service) {
    auto& v = teardowns();
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->service == service) {
            v.erase(it);
            return;
        }
}

void IManagerBase::terminateAll() {
    // A teardown may forget itself; take the list first.
    auto list = std::move(teardowns());
    teardowns().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) it->fn();
}

std::string shortTypeName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && d) ? std::string(d.get()) : std::string(mangled);
    // Drop namespaces and template arguments: "fw::JobScheduler" -> "JobScheduler".
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    // Template arguments must be gone by now: "fw::Box<fw::Item>" gives "Box", while cutting at
    // the last "::" first would leave "Item>".
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace fw
