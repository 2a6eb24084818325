/*
 * Tells the two printer models apart and turns each into a display name or a short key, and a key
 * back into a model.
 */
#pragma once

#include <string>

enum class TPrinterModel { T500, T510 };

inline const char* PrinterModelName(TPrinterModel model) {
    return model == TPrinterModel::T500 ? "Corvel Photo T500" : "Corvel Photo T510";
}

// The spelling of --model and of the state file.
inline const char* PrinterModelKey(TPrinterModel model) {
    return model == TPrinterModel::T500 ? "t500" : "t510";
}

// The match is exact, case included; for an unknown key the result is false and model keeps its
// value.
inline bool ParsePrinterModel(const std::string& key, TPrinterModel& model) {
    if (key == "t500") {
        model = TPrinterModel::T500;
        return true;
    }
    if (key == "t510") {
        model = TPrinterModel::T510;
        return true;
    }
    return false;
}
