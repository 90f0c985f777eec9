#pragma once

#include <string>

#include <theora/theoraenc.h>

#include "engine/render/bitmap.h"

/// Packs pictures of one size, whose sides are multiples of 16, into an Ogg Theora file.
class VideoEncoder {
public:
    VideoEncoder(engine::Vec2Int size, int framesPerSecond);
    VideoEncoder(const VideoEncoder&) = delete;
    ~VideoEncoder();

    void Add(const engine::Bitmap& picture, bool isLast);
    const std::string& Bytes() const { return _bytes; }

private:
    void Write(ogg_packet& packet);

    th_enc_ctx* _encoder;
    ogg_stream_state _stream;
    std::string _bytes;
};
