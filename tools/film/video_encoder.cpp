#include "video_encoder.h"

#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

constexpr int quality = 58;  ///< Of 63.

}  // namespace

VideoEncoder::VideoEncoder(Vec2Int size, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = size.x;
    info.frame_height = info.pic_height = size.y;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = quality;
    _encoder = th_encode_alloc(&info);
    if (!_encoder) {
        throw std::runtime_error("the encoder refuses this size");
    }
    int fastest = 0;
    th_encode_ctl(_encoder, TH_ENCCTL_GET_SPLEVEL_MAX, &fastest, sizeof fastest);
    th_encode_ctl(_encoder, TH_ENCCTL_SET_SPLEVEL, &fastest, sizeof fastest);

    ogg_stream_init(&_stream, 1);
    th_comment comment{};
    for (ogg_packet header; th_encode_flushheader(_encoder, &comment, &header) > 0;) {
        Write(header);
    }
}

VideoEncoder::~VideoEncoder() {
    ogg_stream_clear(&_stream);
    th_encode_free(_encoder);
}

void VideoEncoder::Add(const Bitmap& picture, bool isLast) {
    const int width = picture.Width();
    const int height = picture.Height();
    std::vector<unsigned char> luma, blue, red;
    // BT.601 with studio range, in 256ths; the two colours are those of four pixels together.
    for (const Pixel pixel : picture.Pixels()) {
        luma.push_back(16 + ((66 * pixel.r + 129 * pixel.g + 25 * pixel.b + 128) >> 8));
    }
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const auto sum = [&](uint8_t Pixel::*channel) {
                return picture.At(x, y).*channel + picture.At(x + 1, y).*channel +
                       picture.At(x, y + 1).*channel + picture.At(x + 1, y + 1).*channel;
            };
            const int r = sum(&Pixel::r), g = sum(&Pixel::g), b = sum(&Pixel::b);
            blue.push_back(128 + ((-38 * r - 74 * g + 112 * b + 512) >> 10));
            red.push_back(128 + ((112 * r - 94 * g - 18 * b + 512) >> 10));
        }
    }
    th_ycbcr_buffer planes{{width, height, width, luma.data()},
                           {width / 2, height / 2, width / 2, blue.data()},
                           {width / 2, height / 2, width / 2, red.data()}};
    if (th_encode_ycbcr_in(_encoder, planes) != 0) {
        throw std::runtime_error("the encoder refuses a picture");
    }
    for (ogg_packet packet; th_encode_packetout(_encoder, isLast, &packet) > 0;) {
        Write(packet);
    }
}

void VideoEncoder::Write(ogg_packet& packet) {
    ogg_stream_packetin(&_stream, &packet);
    for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
        _bytes.append(page.header, page.header + page.header_len);
        _bytes.append(page.body, page.body + page.body_len);
    }
}
