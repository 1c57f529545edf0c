#pragma once
// Outer form of every data file: one member holding the enciphered content.
#include <string>

#include "framework/records/RecordFields.h"

struct IJsonData {
    std::string encrypted;

    PALACE_RECORD_FIELDS(IJsonData, encrypted)
};
