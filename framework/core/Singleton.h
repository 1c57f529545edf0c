#pragma once
// A service that is a plain object. Create() makes it once and initialises it; Instance()
// never creates. Terminate() shuts it down and forgets it (the object itself is kept until the
// next Terminate, so a listener that terminates the bus during its dispatch is safe).
#include <memory>

#include "framework/core/IManagerBase.h"

namespace fw {

template <class T>
class Singleton : public IManagerBase {
public:
    static T* Create() {
        if (!ms_instance) {
            _owner = std::make_unique<T>();
            ms_instance = _owner.get();
            // The base rule, not a service's own Init: a service may use that name for
            // an unrelated start-up of its own.
            ms_instance->Singleton<T>::initOnce();
        }
        return ms_instance;
    }
    static T* Instance() { return ms_instance; }
    bool Initialized() const { return _Initialized; }
    void Init() override { initOnce(); }
    static void Terminate() {
        if (ms_instance && ms_instance->_Initialized) ms_instance->OnTerminate();
        if (ms_instance) ms_instance->_Initialized = false;
        ms_instance = nullptr;
        _retired = std::move(_owner);
        forgetTeardown(&ms_instance);
    }

    int GetHideFlag() override { return 1; }
    bool DestoryOnLoad() override { return true; }

private:
    void initOnce() {
        if (_Initialized) return;
        _Initialized = true;
        static_cast<IManagerBase*>(this)->OnInit();
        registerTeardown(&ms_instance, [] { Terminate(); });
    }

    static inline T* ms_instance = nullptr;
    static inline std::unique_ptr<T> _owner;
    static inline std::unique_ptr<T> _retired;
    bool _Initialized = false;
};

}  // namespace fw
