#pragma once

#include "workflows/TErrorKindSource.h"

// Lets the result handler read the ErrorKind of a module that stays a plain class (no base, no
// virtual operations), such as TPEEPROMCopy below the console layer.
template <typename TModule>
class TModuleErrorKind : public TErrorKindSource {
public:
    explicit TModuleErrorKind(const TModule& module) : module_(module) {}
    int16_t GetErrorKind() const override { return module_.GetErrorKind(); }

private:
    const TModule& module_;
};
