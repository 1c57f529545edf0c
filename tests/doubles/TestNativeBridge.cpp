/*
 * Each call is recorded before the current code is posted as a video's answer.
 */
#include "tests/doubles/TestNativeBridge.h"

namespace fw {

void TestNativeBridge::callStatic(const std::string& method, const std::string& arg) {
    _calls.emplace_back(method, arg);
    if (method == "ShowRewardVideo") postVideoAnswer(_answer);
}

}  // namespace fw
