/*
 * Unpacks an Ogg Theora film held in memory into packets, then decodes them forward on demand. The
 * constructor feeds the three header packets to Theora and builds the decoder from them; Frame
 * feeds the frame packets behind them and turns the decoded planes into pixels. Both take packets
 * through the one read position in Stream, so the packets reach the decoder in file order and none
 * is fed twice.
 */
#include "engine/video/video_decoder.h"

#include <theora/theoradec.h>

#include "engine/core/value.h"

namespace engine {
namespace {

constexpr size_t headerCount = 3;

using Packet = std::vector<unsigned char>;

/// The packets of the file's first stream.
std::vector<Packet> Unpack(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(bytes, ogg_sync_buffer(&sync, std::ssize(bytes)));
    ogg_sync_wrote(&sync, std::ssize(bytes));

    std::vector<Packet> packets;
    // The first page's serial number chooses the stream. Pages with another number, such as those
    // of a sound track, are refused by ogg_stream_pagein and so leave no packets.
    if (ogg_page page; ogg_sync_pageout(&sync, &page) == 1) {
        ogg_stream_state stream;
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        do {
            ogg_stream_pagein(&stream, &page);
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
                // The bytes still belong to libogg's buffer, which the next page may overwrite, so
                // they are copied.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        } while (ogg_sync_pageout(&sync, &page) == 1);
        ogg_stream_clear(&stream);
    }
    ogg_sync_clear(&sync);
    return packets;
}

/// BT.601 with studio range, in 256ths.
Pixel ToPixel(int luma, int blue, int red) {
    // The added 128 is one half in 256ths, so the shift rounds to the nearest. Luma 16 gives 128
    // >> 8 = 0, and luma 235 gives 65390 >> 8 = 255.
    const int grey = 298 * (luma - 16) + 128;
    const auto channel = [grey](int tint) {
        return static_cast<uint8_t>(std::clamp((grey + tint) >> 8, 0, 255));
    };
    // Chroma is stored around 128, so a sample of 128 adds no tint and leaves a grey.
    blue -= 128;
    red -= 128;
    return {channel(409 * red), channel(-100 * blue - 208 * red), channel(516 * blue), 255};
}

}  // namespace

struct VideoDecoder::Stream {
    std::vector<Packet> packets;
    size_t next = 0;
    th_info info{};
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder{nullptr, th_decode_free};

    // Hands out the next packet without copying it: the result points into `packets`. The caller
    // must make sure that one is left. Theora knows the first header by the b_o_s mark, which only
    // packet 0 gets.
    ogg_packet Take() {
        ogg_packet packet{};
        packet.packet = packets[next].data();
        packet.bytes = std::ssize(packets[next]);
        packet.b_o_s = next++ == 0;
        return packet;
    }
};

VideoDecoder::VideoDecoder(std::string_view bytes) : _stream(std::make_unique<Stream>()) {
    Stream& stream = *_stream;
    stream.packets = Unpack(bytes);
    th_comment comment{};
    th_setup_info* setup = nullptr;
    // More packets than headers means at least one frame, so the upper bound of the clamp in Frame
    // is never below 0.
    bool isSound = stream.packets.size() > headerCount;
    while (isSound && stream.next < headerCount) {
        ogg_packet header = stream.Take();
        // A header gives a positive result; 0 means that picture data came too early, and a
        // negative one is an error.
        isSound = th_decode_headerin(&stream.info, &comment, &setup, &header) > 0;
    }
    // Frame halves the chroma coordinates in both directions, which fits 4:2:0 alone.
    if (isSound && stream.info.pixel_fmt == TH_PF_420) {
        stream.decoder.reset(th_decode_alloc(&stream.info, setup));
    }
    // The setup serves only to allocate the decoder. It is freed ahead of the throw, so that a
    // failure does not leak it; null is allowed.
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!stream.decoder) {
        throw DataError("it is no Theora film with 4:2:0 colour");
    }
}

// Defined here because unique_ptr needs the complete Stream to delete it.
VideoDecoder::~VideoDecoder() = default;

Vec2Int VideoDecoder::Size() const {
    return {_stream->info.pic_width, _stream->info.pic_height};
}

float VideoDecoder::FramesPerSecond() const {
    return static_cast<float>(_stream->info.fps_numerator) /
           static_cast<float>(_stream->info.fps_denominator);
}

int VideoDecoder::FrameCount() const {
    return static_cast<int>(_stream->packets.size() - headerCount);
}

Bitmap VideoDecoder::Frame(int index) {
    Stream& stream = *_stream;
    // `next` is one past the last packet taken. For index 0 it goes from 3 to 4; for index 5 it
    // stops at 9. An index already passed runs the loop no more.
    while (stream.next <= headerCount + std::clamp(index, 0, FrameCount() - 1)) {
        const ogg_packet packet = stream.Take();
        // A damaged packet leaves the picture before it.
        th_decode_packetin(stream.decoder.get(), &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream.decoder.get(), planes);
    const auto row = [&planes](int plane, int y) { return planes[plane].data + y * planes[plane].stride; };

    Bitmap picture(Size());
    // Theora codes whole blocks of 16 pixels, so the visible picture is a window in a larger
    // frame. Columns 4 and 5 of rows 6 and 7 share the chroma sample at column 2 of row 3.
    const Vec2Int corner(stream.info.pic_x, stream.info.pic_y);
    Pixel* out = picture.Pixels().data();
    for (int y = corner.y, bottom = y + picture.Height(); y < bottom; ++y) {
        const unsigned char *luma = row(0, y), *blue = row(1, y / 2), *red = row(2, y / 2);
        for (int x = corner.x, right = x + picture.Width(); x < right; ++x) {
            *out++ = ToPixel(luma[x], blue[x / 2], red[x / 2]);
        }
    }
    return picture;
}

}  // namespace engine
