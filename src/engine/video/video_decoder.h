#pragma once

#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

/// The pictures of an Ogg Theora film with 4:2:0 colour. It needs no display.
class VideoDecoder {
public:
    /// Throws DataError where the bytes are no such film.
    explicit VideoDecoder(std::string_view bytes);
    ~VideoDecoder();

    Vec2Int Size() const;
    float FramesPerSecond() const;
    int FrameCount() const;
    /// Decodes every frame up to this one. It never goes back: an earlier index gives the latest picture.
    Bitmap Frame(int index);

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

}  // namespace engine
