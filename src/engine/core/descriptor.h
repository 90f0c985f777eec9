#pragma once

#include <unistd.h>

namespace engine {

/// Owns an open file or socket, or the -1 of one that could not be opened.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    operator int() const { return _number; }

private:
    int _number;
};

}  // namespace engine
