/*
 * Turns frames into bytes and back over a byte stream, and packs the result, link error and data
 * of a reply into a payload. A frame is a header with magic, version, type, sequence number and
 * length, then the payload, then a CRC over both; 16-bit numbers go low byte first. Writing
 * encodes the whole frame before the stream is touched. Reading checks in stages and hands the
 * payload over only once the CRC matches. No state is kept between calls.
 */
#include "platform/wire/TWireCodec.h"

#include "platform/wire/TWireProtocol.h"

uint16_t TWireCodec::Crc16(const uint8_t* data, size_t count) {
    // CRC-16/CCITT-FALSE: polynomial 0x1021, initial value 0xFFFF, no reflection.
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < count; ++i) {
        // Each byte enters at the top of the register and is shifted through bit by bit. A
        // register of 0x8000 shifts to 0, and the XOR then leaves 0x1021.
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) != 0 ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<uint16_t>(crc << 1);
        }
    }
    return crc;
}

std::vector<uint8_t> TWireCodec::Encode(const TWireFrame& frame) {
    // Empty stands for refused, which is unambiguous because even a frame without payload has a
    // header and a CRC. Both write functions turn it into Error without sending anything.
    if (frame.payload.size() > WireMaxPayload) {
        return {};
    }
    std::vector<uint8_t> out;
    out.reserve(WireHeaderSize + frame.payload.size() + WireCrcSize);
    const auto length = static_cast<uint16_t>(frame.payload.size());
    out.push_back(WireMagic0);
    out.push_back(WireMagic1);
    out.push_back(WireFrameVersion);
    out.push_back(frame.type);
    // Sequence number 0x1234 goes out as 0x34, then 0x12.
    out.push_back(static_cast<uint8_t>(frame.seq & 0xFF));
    out.push_back(static_cast<uint8_t>(frame.seq >> 8));
    out.push_back(static_cast<uint8_t>(length & 0xFF));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.insert(out.end(), frame.payload.begin(), frame.payload.end());
    // Must be taken before the CRC's own bytes are appended, since it covers all that is in out.
    const uint16_t crc = Crc16(out.data(), out.size());
    out.push_back(static_cast<uint8_t>(crc & 0xFF));
    out.push_back(static_cast<uint8_t>(crc >> 8));
    return out;
}

TStreamResult TWireCodec::Write(TByteStream& stream, const TWireFrame& frame, int timeoutMs) {
    std::vector<uint8_t> bytes = Encode(frame);
    if (bytes.empty()) {
        return TStreamResult::Error;
    }
    return stream.WriteAll(bytes.data(), bytes.size(), timeoutMs);
}

TStreamResult TWireCodec::WritePassing(TByteStream& stream, const TWireFrame& frame, int fd,
                                       int timeoutMs) {
    std::vector<uint8_t> bytes = Encode(frame);
    if (bytes.empty()) {
        return TStreamResult::Error;
    }
    return stream.WriteAllPassing(bytes.data(), bytes.size(), fd, timeoutMs);
}

namespace {

TFrameRead FromStream(TStreamResult r) {
    switch (r) {
        case TStreamResult::Ok:
            return TFrameRead::Ok;
        case TStreamResult::Timeout:
            // Read deals with silence before the first byte itself, so a timeout that gets here
            // has cut a frame short.
            return TFrameRead::Truncated;
        case TStreamResult::Closed:
            return TFrameRead::Closed;
        case TStreamResult::Error:
            break;
    }
    return TFrameRead::IoError;
}

}  // namespace

TFrameRead TWireCodec::Read(TByteStream& stream, TWireFrame& frame, int firstByteMs, int restMs) {
    uint8_t header[WireHeaderSize];
    size_t got = 0;
    // The first byte is awaited alone, with its own bound: silence here only means that nothing
    // was sent.
    TStreamResult r = stream.ReadExact(header, 1, firstByteMs, &got);
    if (r == TStreamResult::Timeout) {
        return TFrameRead::Idle;
    }
    if (r != TStreamResult::Ok) {
        return FromStream(r);
    }
    r = stream.ReadExact(header + 1, WireHeaderSize - 1, restMs);
    if (r != TStreamResult::Ok) {
        return FromStream(r);
    }
    // Checked before the length is used, because in noise those bytes mean nothing.
    if (header[0] != WireMagic0 || header[1] != WireMagic1 || header[2] != WireFrameVersion) {
        return TFrameRead::BadFrame;
    }
    // From here on type and seq are overwritten even if a later check fails; the payload changes
    // only on Ok.
    frame.type = header[3];
    frame.seq = static_cast<uint16_t>(header[4] | (header[5] << 8));
    const size_t length = static_cast<size_t>(header[6] | (header[7] << 8));
    // Refused before a buffer is made or more bytes are awaited, so the rest of such a frame stays
    // unread in the stream.
    if (length > WireMaxPayload) {
        return TFrameRead::TooLong;
    }
    std::vector<uint8_t> body(length + WireCrcSize);
    r = stream.ReadExact(body.data(), body.size(), restMs);
    if (r != TStreamResult::Ok) {
        return FromStream(r);
    }
    std::vector<uint8_t> all(header, header + WireHeaderSize);
    all.insert(all.end(), body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length));
    const uint16_t crc = Crc16(all.data(), all.size());
    // The CRC follows the payload directly: with a length of 5 it is in body[5] and body[6].
    const auto sent = static_cast<uint16_t>(body[length] | (body[length + 1] << 8));
    if (crc != sent) {
        return TFrameRead::BadCrc;
    }
    body.resize(length);
    frame.payload = std::move(body);
    return TFrameRead::Ok;
}

void TWireCodec::Drain(TByteStream& stream) {
    uint8_t scratch[512];
    // The limit ends the loop even if the peer keeps sending: 64 rounds of up to 512 bytes drop at
    // most 32768.
    for (int round = 0; round < 64; ++round) {
        size_t n = stream.Pending();
        if (n == 0) {
            return;
        }
        if (n > sizeof(scratch)) {
            n = sizeof(scratch);
        }
        // Pending reported these bytes as already there, so no waiting time is needed.
        if (stream.ReadExact(scratch, n, 0) != TStreamResult::Ok) {
            return;
        }
    }
}

std::vector<uint8_t> TWireCodec::ReplyPayload(uint16_t result, uint8_t linkError,
                                              const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    out.reserve(3 + data.size());
    out.push_back(static_cast<uint8_t>(result & 0xFF));
    out.push_back(static_cast<uint8_t>(result >> 8));
    out.push_back(linkError);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

bool TWireCodec::ParseReply(const std::vector<uint8_t>& payload, uint16_t& result,
                            uint8_t& linkError, std::vector<uint8_t>& data) {
    // Three bytes, the result and the link error, are the shortest reply and give empty data. On
    // false the outputs stay as they were.
    if (payload.size() < 3) {
        return false;
    }
    result = static_cast<uint16_t>(payload[0] | (payload[1] << 8));
    linkError = payload[2];
    data.assign(payload.begin() + 3, payload.end());
    return true;
}
