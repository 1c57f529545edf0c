#pragma once
// Holds one function that takes an argument array.
#include <utility>

#include "framework/events/Args.h"

namespace fw {

class ParamCallback {
public:
    explicit ParamCallback(ArgsCallback cb) : callback(std::move(cb)) {}
    // Calls the function when one is set.
    void invoke(const Args& args) const {
        if (callback) callback(args);
    }
    ArgsCallback callback;
};

}  // namespace fw
