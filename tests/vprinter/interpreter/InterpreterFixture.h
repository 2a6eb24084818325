/*
 * Wires an interpreter to a recorder, so a test can feed job bytes and then inspect the logged
 * effects or the page still in progress.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/vprinter/interpreter/TJobBytes.h"
#include "tests/vprinter/interpreter/TRecordingEffects.h"
#include "vprinter/interp/TJobInterpreter.h"

class InterpreterTest : public ::testing::Test {
protected:
    void Feed(const TJobBytes& job) { interpreter.Feed(job.Bytes()); }
    bool Logged(const std::string& line) const {
        return std::find(effects.log.begin(), effects.log.end(), line) != effects.log.end();
    }
    bool LoggedPrefix(const std::string& prefix) const {
        return std::any_of(effects.log.begin(), effects.log.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    /* Must stay declared before the interpreter, which is constructed with a reference to it. */
    TRecordingEffects effects;
    TJobInterpreter interpreter{effects};
};
