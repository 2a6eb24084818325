#pragma once

#include <cstdint>
#include <vector>

#include "platform/wire/TByteStream.h"
#include "platform/wire/TWireFrame.h"

enum class TFrameRead {
    Ok,
    Idle,       // nothing arrived within the first-byte bound
    Truncated,  // a frame began but did not complete within its bound
    Closed,
    IoError,
    BadFrame,  // wrong magic or frame version
    TooLong,
    BadCrc,
};

// Encodes and decodes frames: magic, version, type, sequence, length, payload, CRC-16.
class TWireCodec {
public:
    static uint16_t Crc16(const uint8_t* data, size_t count);
    // Empty when the payload is above the limit.
    static std::vector<uint8_t> Encode(const TWireFrame& frame);
    static TStreamResult Write(TByteStream& stream, const TWireFrame& frame, int timeoutMs);
    // The same with an open file handed over beside the frame (TByteStream::WriteAllPassing).
    static TStreamResult WritePassing(TByteStream& stream, const TWireFrame& frame, int fd,
                                      int timeoutMs);
    // Waits up to firstByteMs for a frame to begin, then up to restMs for the rest of it.
    // On BadCrc the frame's type and seq are filled, so the refusal can name the request.
    static TFrameRead Read(TByteStream& stream, TWireFrame& frame, int firstByteMs, int restMs);
    // Drops whatever is waiting to be read, so a garbled stream can start over.
    static void Drain(TByteStream& stream);

    // A response payload: result (16-bit little-endian), link error byte, then the data.
    static std::vector<uint8_t> ReplyPayload(uint16_t result, uint8_t linkError,
                                             const std::vector<uint8_t>& data = {});
    static bool ParseReply(const std::vector<uint8_t>& payload, uint16_t& result,
                           uint8_t& linkError, std::vector<uint8_t>& data);
};
