#pragma once
// A service that is a component on a node of its own. Create() finds the one already placed in
// the world or makes a node named after the class; the node survives scene loads unless the
// service says otherwise (DestoryOnLoad). Instance() never creates and is null once the
// service's node has been destroyed.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "framework/core/IManagerBase.h"

namespace fw {

template <class T>
class AllSceneSingleton : public eng::Component, public IManagerBase {
public:
    static T* Create() {
        _instance = findInWorld();
        _alive = _instance ? std::weak_ptr<char>(_instance->aliveToken()) : std::weak_ptr<char>{};
        if (_instance) return _instance;  // placed in a scene: initialised on its own first frame
        eng::Node* node = eng::Node::create(shortTypeName(typeid(T).name()));
        T* created = node->addComponent<T>();  // the creation rule sets _instance
        setInstance(created);
        if (created->DestoryOnLoad()) node->markPersistent();
        created->hideFlag = created->GetHideFlag();
        created->Init();
        return created;
    }
    static T* Instance() { return _alive.expired() ? nullptr : _instance; }
    bool Initialized() const { return _Initialized; }

    // Runs OnInit() once per service object.
    void Init() final {
        if (_Initialized) return;
        _Initialized = true;
        static_cast<IManagerBase*>(this)->OnInit();
        registerTeardown(&_instance, [] { Terminate(); }, [] {
            if (T* t = Instance()) t->OnAppQuit();
        });
    }
    // Shuts the service down; its node stays.
    static void Terminate() {
        if (T* t = Instance()) {
            if (t->_Initialized) t->OnTerminate();
            t->_Initialized = false;
        }
        _instance = nullptr;
        _alive.reset();
        forgetTeardown(&_instance);
    }

    int GetHideFlag() override { return 1; }
    bool DestoryOnLoad() override { return true; }
    virtual void OnAppQuit() {}

    int hideFlag = 0;  // what GetHideFlag() gave at creation; we have no scene-tree listing

protected:
    // Hooks for services (the engine hooks below are taken by the singleton rules).
    virtual void onServiceCreated() {}
    virtual void onServiceFirstFrame() {}
    virtual void onServiceDestroyed() {}
    // SceneSingleton variants shut down when their node goes.
    virtual bool terminatesOnDestroy() const { return false; }

    void onCreated() final {
        if (!Instance()) setInstance(static_cast<T*>(this));
        onServiceCreated();
    }
    void onFirstShown() final {
        if (T* t = Instance()) {
            t->Init();
        } else {
            eng::Log::debug(describe() + "not Init, please Check");
        }
        onServiceFirstFrame();
    }
    void onDestroyed() final {
        onServiceDestroyed();
        if (terminatesOnDestroy() && _Initialized) {
            OnTerminate();
            _Initialized = false;
        }
        if (_instance == static_cast<T*>(this)) {
            _instance = nullptr;
            _alive.reset();
            forgetTeardown(&_instance);
        }
    }

private:
    static void setInstance(T* t) {
        _instance = t;
        _alive = t ? std::weak_ptr<char>(t->aliveToken()) : std::weak_ptr<char>{};
    }
    std::string describe() const {
        return (node() ? node()->name() : std::string("?")) + " (" + shortTypeName(typeid(T).name()) + ")";
    }
    static T* findIn(eng::Node* n) {
        if (n->destroyRequested()) return nullptr;
        if (T* t = n->getComponent<T>()) return t;
        for (int i = 0; i < n->childCount(); ++i)
            if (T* t = findIn(n->child(i))) return t;
        return nullptr;
    }
    static T* findInWorld() {
        for (auto& r : eng::World::get().roots())
            if (T* t = findIn(r.get())) return t;
        return nullptr;
    }

    static inline T* _instance = nullptr;
    static inline std::weak_ptr<char> _alive;
    bool _Initialized = false;
};

}  // namespace fw
