#pragma once
// A waiting screen shown while the language changes; everything it does is in its template.
#include "framework/base/IView.h"

class InGameLoading : public fw::IView {
public:
    const char* typeName() const override { return "InGameLoading"; }
};
