#pragma once

#include <cstdint>
#include <vector>

#include "commands/TJobSink.h"

// A job buffer that only collects: the append numbered failAt (from 1) fails with failCode,
// and every flush answers flushResult.
class TRecordingSink : public TJobSink {
public:
    using TJobSink::DataSend;
    ResultCode DataSend(const uint8_t* bytes, std::size_t n) override {
        if (++appends == failAt) {
            return failCode;
        }
        data.insert(data.end(), bytes, bytes + n);
        return ResultOk;
    }
    ResultCode FlushSend() override {
        flushedAt.push_back(data.size());
        return flushResult;
    }
    std::vector<uint8_t> data;
    std::vector<std::size_t> flushedAt;
    int appends = 0;
    int failAt = -1;
    ResultCode failCode = ResultLinkError;
    ResultCode flushResult = ResultOk;
};
